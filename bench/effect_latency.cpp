// How soon an effect is heard: the time from the game's request to the effect's first samples on
// a sound server's monitor, recorded by parec. Measured after a quiet spell, when the output must
// open first; while the music plays on its own stream, when the effects' output must open beside
// it; and with the effects' output already open, which is the floor of the server and recorder.
// Usage: tarvo_effect_latency [runs]   (PULSE_SERVER names a server with a sink "null")
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/effects.h"
#include "audio/gameaudio.h"
#include "audio/soundlibrary.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Level = 8000;

void Put(std::ofstream& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A tenth of a second of square wave, loud from its first sample.
void WriteClick(const std::filesystem::path& file) {
    constexpr int Frames = 4410;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    Put(out, 36 + Frames * 2, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, 44100, 4);
    Put(out, 88200, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, Frames * 2, 4);
    for (int i = 0; i < Frames; ++i) {
        Put(out, static_cast<unsigned>((i / 50) % 2 == 0 ? Level : -Level) & 0xFFFF, 2);
    }
}

// Reads the monitor as it comes and notes when the first loud frame after Arm arrives.
class Monitor {
public:
    Monitor() {
        pipe_ = ::popen(
            "exec parec --device=null.monitor --raw --format=s16le --rate=44100 --channels=2 "
            "--latency-msec=5 2>/dev/null",
            "r");
        thread_ = std::thread([this] { Read(); });
    }
    ~Monitor() {
        stop_ = true;
        ::pclose(pipe_);
        thread_.join();
    }
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    void Arm() {
        heard_ = false;
        armed_ = true;
    }
    // The arrival of the first loud frame since Arm, or nothing within two seconds.
    bool Wait(Clock::time_point& when) {
        const auto giveUp = Clock::now() + 2s;
        while (!heard_ && Clock::now() < giveUp) {
            std::this_thread::sleep_for(1ms);
        }
        when = heardAt_;
        return heard_;
    }
    bool Running() const { return bytes_ > 0; }

private:
    void Read() {
        short samples[256];
        while (!stop_) {
            const std::size_t got = std::fread(samples, sizeof(short), 256, pipe_);
            if (got == 0) {
                return;
            }
            const auto now = Clock::now();
            bytes_ += got;
            if (armed_ && std::any_of(samples, samples + got,
                                      [](short s) { return std::abs(s) > Level / 2; })) {
                heardAt_ = now;
                armed_ = false;
                heard_ = true;
            }
        }
    }

    FILE* pipe_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> armed_{false};
    std::atomic<bool> heard_{false};
    std::atomic<long> bytes_{0};
    Clock::time_point heardAt_;
};

// One organ note held for a minute, far below the click's level.
void WriteQuietTune(const std::filesystem::path& file) {
    const std::string track = std::string("\x00\xB0\x07\x10", 4) + std::string("\x00\xC0\x13", 3) +
                              std::string("\x00\x90\x3C\x10", 4) +
                              std::string("\x83\xE1\x00\x80\x3C\x00", 6) +
                              std::string("\x00\xFF\x2F\x00", 4);
    std::ofstream out(file, std::ios::binary);
    out << "MThd" << std::string("\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 10) << "MTrk";
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.put(static_cast<char>((track.size() >> shift) & 0xFF));
    }
    out << track;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const char* what, const std::vector<double>& ms) {
    std::printf("%s: median %.1f ms, min %.1f, max %.1f (%zu runs)\n", what, Median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    const auto folder =
        std::filesystem::temp_directory_path() / ("tarvo-latency-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    WriteClick(folder / tarvo::EffectsPlayer::FileName(tarvo::Effect::Point));
    tarvo::SoundLibrary sound;
    Monitor monitor;
    while (!monitor.Running()) {
        std::this_thread::sleep_for(10ms);
    }

    std::vector<double> cold;
    std::vector<double> withMusic;
    std::vector<double> warm;
    // One effect, from the request to its first samples on the monitor.
    auto timeEffect = [&monitor](tarvo::GameAudio& audio, std::vector<double>& into) {
        monitor.Arm();
        const auto asked = Clock::now();
        audio.PlayEffect(tarvo::Effect::Point);
        Clock::time_point heard;
        if (monitor.Wait(heard)) {
            into.push_back(std::chrono::duration<double, std::milli>(heard - asked).count());
        }
    };
    {
        tarvo::GameAudio audio(sound, folder, 300ms);
        for (int i = 0; i < runs; ++i) {
            // Past the opening at start, and closed again.
            while (audio.Driver().empty() || audio.OutputOpen()) {
                std::this_thread::sleep_for(10ms);
            }
            std::this_thread::sleep_for(200ms);
            timeEffect(audio, cold);
        }
    }
    {
        WriteQuietTune(folder / "quiet.mid");
        tarvo::GameAudio audio(sound, folder, 300ms);
        audio.ChooseMusic(folder / "quiet.mid");
        for (int i = 0; i < runs; ++i) {
            // The effect and the quiet time after it are over: only the music's stream is open.
            std::this_thread::sleep_for(900ms);
            timeEffect(audio, withMusic);
        }
    }
    {
        tarvo::GameAudio audio(sound, folder, 60s);
        audio.PlayEffect(tarvo::Effect::Point);
        std::this_thread::sleep_for(500ms);
        for (int i = 0; i < runs; ++i) {
            timeEffect(audio, warm);
            std::this_thread::sleep_for(300ms);
        }
    }
    std::filesystem::remove_all(folder);
    bool heard = true;
    for (const auto& [what, ms] : {std::pair{"first effect after a quiet spell", &cold},
                                   std::pair{"first effect while the music plays", &withMusic},
                                   std::pair{"effect into the open output (floor)", &warm}}) {
        if (ms->empty()) {
            std::fprintf(stderr, "tarvo_effect_latency: %s: nothing heard on the monitor\n", what);
            heard = false;
        } else {
            Report(what, *ms);
        }
    }
    if (!heard) {
        return 1;
    }
    return 0;
}
