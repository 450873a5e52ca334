#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {
namespace {

struct Partial {
    double ratio;
    double amp;
    double decay;  // time constant in seconds; 0 keeps the level
};

class Mix {
public:
    explicit Mix(double seconds) : buf_(static_cast<std::size_t>(seconds * SampleRate), 0.0) {}

    // One note: partials above a fundamental, a short raised-cosine attack, exponential decays
    // and a raised-cosine release that ends at exactly zero.
    void Note(double start, double length, double freq, double amp,
              const std::vector<Partial>& partials, double attack = 0.006, double release = 0.04,
              double vibrato = 0.0) {
        const std::size_t first = static_cast<std::size_t>(start * SampleRate);
        const std::size_t count = static_cast<std::size_t>(length * SampleRate);
        for (std::size_t i = 0; i < count && first + i < buf_.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            double env = 1.0;
            if (t < attack) {
                env = 0.5 - 0.5 * std::cos(M_PI * t / attack);
            }
            const double left = length - t;
            if (left < release) {
                env *= 0.5 - 0.5 * std::cos(M_PI * left / release);
            }
            const double bend = vibrato * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.2);
            double v = 0;
            for (const Partial& p : partials) {
                const double level = p.decay > 0 ? std::exp(-t / p.decay) : 1.0;
                v += p.amp * level * std::sin(2 * M_PI * freq * p.ratio * t * (1 + bend));
            }
            buf_[first + i] += amp * env * v;
        }
    }

    // A short puff of filtered noise, for the body of a click.
    void Noise(double start, double length, double amp, double decay, std::uint32_t seed) {
        const std::size_t first = static_cast<std::size_t>(start * SampleRate);
        const std::size_t count = static_cast<std::size_t>(length * SampleRate);
        double low = 0;
        for (std::size_t i = 0; i < count && first + i < buf_.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double white = (static_cast<double>(seed >> 8) / (1u << 24)) * 2 - 1;
            low += 0.35 * (white - low);
            const double t = static_cast<double>(i) / SampleRate;
            const double attack = std::min(1.0, t / 0.001);
            buf_[first + i] += amp * attack * std::exp(-t / decay) * low;
        }
    }

    std::vector<std::int16_t> Finish() const {
        // A 5 ms guard fade at both ends first, then the gain, so the peak lands exactly.
        std::vector<double> v = buf_;
        const std::size_t fade = SampleRate / 200;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::size_t edge = std::min(i, v.size() - 1 - i);
            if (edge < fade) {
                v[i] *= static_cast<double>(edge) / fade;
            }
        }
        double peak = 0;
        for (double x : v) {
            peak = std::max(peak, std::abs(x));
        }
        const double gain = peak > 0 ? PeakLevel * 32767.0 / peak : 0.0;
        std::vector<std::int16_t> out(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            out[i] =
                static_cast<std::int16_t>(std::lround(std::clamp(v[i] * gain, -32767.0, 32767.0)));
        }
        return out;
    }

private:
    std::vector<double> buf_;
};

double Hz(int midiKey) {
    return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0);
}

const std::vector<Partial> Bell = {
    {1.0, 1.0, 0.45}, {2.0, 0.35, 0.22}, {3.01, 0.18, 0.12}, {4.17, 0.1, 0.07}, {5.43, 0.05, 0.05}};
const std::vector<Partial> Soft = {{1.0, 1.0, 0.0}, {2.0, 0.22, 0.0}, {3.0, 0.08, 0.0}};
const std::vector<Partial> Brass = {{1.0, 1.0, 0.0}, {2.0, 0.55, 0.0}, {3.0, 0.35, 0.0},
                                    {4.0, 0.2, 0.0}, {5.0, 0.1, 0.0},  {6.0, 0.05, 0.0}};

// Two low, hollow notes going down: a gentle "no". Each has a partner 30 Hz above it; the two
// beat against each other, which gives the soft buzz.
std::vector<std::int16_t> Error() {
    Mix m(0.42);
    const std::vector<Partial> hollow = {
        {1.0, 1.0, 0.3}, {3.0, 0.3, 0.2}, {5.0, 0.12, 0.12}, {7.0, 0.05, 0.08}};
    const struct {
        double start, length, freq;
    } notes[] = {{0.0, 0.15, 207.65}, {0.19, 0.23, 174.61}};
    for (const auto& n : notes) {
        m.Note(n.start, n.length, n.freq, 1.0, hollow, 0.01, 0.06);
        m.Note(n.start, n.length, n.freq + 30, 0.45, hollow, 0.01, 0.06);
    }
    return m.Finish();
}

std::vector<std::int16_t> Click() {
    Mix m(0.11);
    m.Noise(0.004, 0.1, 0.8, 0.006, 0x1234u);
    m.Note(0.004, 0.1, 1760.0, 0.6, {{1.0, 1.0, 0.012}, {2.7, 0.3, 0.006}}, 0.0015, 0.03);
    return m.Finish();
}

// Two bright bell strokes a fifth apart.
std::vector<std::int16_t> Point() {
    Mix m(0.7);
    m.Note(0.0, 0.7, Hz(88), 0.8, Bell, 0.003, 0.2);
    m.Note(0.075, 0.625, Hz(95), 0.9, Bell, 0.003, 0.2);
    return m.Finish();
}

// A rising major arpeggio on a soft brass tone, closing on a held chord.
std::vector<std::int16_t> NewGame() {
    Mix m(1.0);
    const int keys[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        m.Note(0.12 * i, 0.14, Hz(keys[i]), 0.8, Brass, 0.015, 0.04);
    }
    m.Note(0.36, 0.62, Hz(79), 0.8, Brass, 0.02, 0.25, 0.004);
    m.Note(0.36, 0.62, Hz(76), 0.45, Brass, 0.02, 0.25);
    m.Note(0.36, 0.62, Hz(72), 0.45, Brass, 0.02, 0.25);
    return m.Finish();
}

// A quick sparkling run and a ringing top note.
std::vector<std::int16_t> Record() {
    Mix m(1.25);
    const int keys[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) {
        m.Note(0.065 * i, 0.5, Hz(keys[i]), 0.6, Bell, 0.003, 0.15);
    }
    for (int i = 0; i < 4; ++i) {
        m.Note(0.45 + 0.08 * i, 0.3, Hz(i % 2 ? 93 : 96), 0.35, Bell, 0.003, 0.1);
    }
    m.Note(0.78, 0.47, Hz(96), 0.7, Bell, 0.003, 0.3);
    m.Note(0.78, 0.47, Hz(84), 0.5, Bell, 0.003, 0.3);
    return m.Finish();
}

// A falling phrase that settles low.
std::vector<std::int16_t> GameOver() {
    Mix m(1.45);
    const int keys[] = {67, 64, 60};
    for (int i = 0; i < 3; ++i) {
        m.Note(0.26 * i, 0.3, Hz(keys[i]), 0.8, Soft, 0.02, 0.08, 0.002);
    }
    m.Note(0.78, 0.67, Hz(55), 0.9, Soft, 0.03, 0.4, 0.006);
    m.Note(0.78, 0.67, Hz(43), 0.4, Soft, 0.05, 0.4);
    return m.Finish();
}

// A slow major-seventh arpeggio of bells.
std::vector<std::int16_t> About() {
    Mix m(1.3);
    const int keys[] = {72, 76, 79, 83, 84};
    for (int i = 0; i < 5; ++i) {
        m.Note(0.11 * i, 1.3 - 0.11 * i, Hz(keys[i]), 0.6, Bell, 0.004, 0.35);
    }
    return m.Finish();
}

}  // namespace

std::vector<Sound> MakeSounds() {
    return {
        {"error.wav", Error()},     {"click.wav", Click()},   {"point.wav", Point()},
        {"newgame.wav", NewGame()}, {"record.wav", Record()}, {"gameover.wav", GameOver()},
        {"about.wav", About()},
    };
}

}  // namespace assetgen
