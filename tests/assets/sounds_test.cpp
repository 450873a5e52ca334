// The effect files: a format every audio back end plays, a short length, an even loudness with
// headroom, and no click at either end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "asset_bytes.h"

namespace {

using namespace assettest;

struct Wav {
    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks, so a file with extra chunks still reads.
Wav ParseWav(const std::vector<std::uint8_t>& b) {
    Wav w;
    // The size is tested first, so the tags are read only from a file that holds all 12 header
    // bytes. A refused file comes back with zero channels, and the test then stops before it
    // divides by them.
    if (b.size() < 12 || Tag(b, 0) != "RIFF" || Tag(b, 8) != "WAVE") {
        ADD_FAILURE() << "not a RIFF WAVE file";
        return w;
    }
    // The RIFF size leaves out its own eight-byte header: a file of 1000 bytes says 992.
    EXPECT_EQ(Le32(b, 4) + 8, b.size());
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = Tag(b, at);
        const std::uint32_t size = Le32(b, at + 4);
        if (at + 8 + size > b.size()) {
            ADD_FAILURE() << "chunk " << id << " runs past the end";
            break;
        }
        if (id == "fmt ") {
            w.format = Le16(b, at + 8);
            w.channels = Le16(b, at + 10);
            w.rate = Le32(b, at + 12);
            w.bits = Le16(b, at + 22);
        } else if (id == "data") {
            // Channels stay interleaved as stored, and an odd last byte is dropped, not read as
            // half a sample.
            for (std::uint32_t i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<std::int16_t>(Le16(b, at + 8 + i)));
            }
        }
        // Chunks start at even offsets: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

class EffectFile : public ::testing::TestWithParam<const char*> {};

TEST_P(EffectFile, IsShortPcmWithHeadroomAndQuietEnds) {
    const Wav w = ParseWav(ReadBytes(AssetPath(GetParam())));
    EXPECT_EQ(w.format, 1u) << "PCM";
    EXPECT_EQ(w.bits, 16u);
    EXPECT_TRUE(w.channels == 1 || w.channels == 2);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    // Fatal where the checks above are not, since the length below divides by the channels.
    ASSERT_GT(w.channels, 0u);
    ASSERT_FALSE(w.samples.empty());

    const double seconds = static_cast<double>(w.samples.size()) / w.channels / w.rate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 1.5);

    int peak = 0;
    for (std::int16_t s : w.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // A peak of 23198 is about -3 dBFS; the bounds let through roughly 20676 to 26028. All-zero
    // samples give minus infinity and fail the first check.
    const double dbfs = 20 * std::log10(peak / 32768.0);
    EXPECT_GT(dbfs, -4.0);
    EXPECT_LT(dbfs, -2.0);

    // An envelope that starts and ends at silence: no click on start or cut-off.
    const std::size_t edge = w.rate / 1000 * w.channels;
    // About a millisecond at each end over all channels: 22 samples for mono at 22050, 88 for
    // stereo at 44100.
    for (std::size_t i = 0; i < edge; ++i) {
        EXPECT_LT(std::abs(w.samples[i]), 1000) << "start, sample " << i;
        EXPECT_LT(std::abs(w.samples[w.samples.size() - 1 - i]), 1000) << "end, sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, EffectFile,
                         ::testing::Values("error.wav", "click.wav", "point.wav", "newgame.wav",
                                           "record.wav", "gameover.wav", "about.wav"),
                         [](const auto& info) {
                             // A test name cannot hold a dot, so the extension is cut off.
                             const std::string f = info.param;
                             return f.substr(0, f.find('.'));
                         });

}  // namespace
