// The background tune: a format-1 Standard MIDI File with melody, harmony, bass and
// percussion, long enough to loop rarely, with every note released.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "asset_bytes.h"

namespace {

using namespace assettest;

// Walks the tune's bytes chunk by chunk and event by event, gathers what the tests judge in one
// summary, and turns ticks into seconds from the tempo changes found. Delta times add up within a
// track and start again from zero in the next, so the last tick is the longest track's. The
// summary is built afresh in each test. The division must be checked as non-zero before a time is
// worked out, because the conversion divides by it.
struct Midi {
    std::uint32_t format = 0, tracks = 0, division = 0;
    std::uint32_t trackChunks = 0;
    std::map<std::uint32_t, std::uint32_t> tempo;  // tick -> microseconds per quarter
    std::uint32_t lastTick = 0;
    std::set<int> noteChannels;
    int hangingNotes = 0;
    bool endMarkers = true;
};

// Leaves at just past the number, ready for the next read. Seven bits come from each byte while
// the high bit is set, four bytes at most: 81 48 gives 1 * 128 + 72 = 200.
std::uint32_t VarLen(const std::vector<std::uint8_t>& b, std::size_t& at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t c = b.at(at++);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) {
            break;
        }
    }
    return v;
}

Midi ParseMidi(const std::vector<std::uint8_t>& b) {
    Midi m;
    if (b.size() < 14 || Tag(b, 0) != "MThd" || Be32(b, 4) != 6) {
        ADD_FAILURE() << "no MIDI header";
        return m;
    }
    m.format = Be16(b, 8);
    m.tracks = Be16(b, 10);
    m.division = Be16(b, 12);
    std::size_t at = 14;
    while (at + 8 <= b.size()) {
        EXPECT_EQ(Tag(b, at), "MTrk");
        const std::size_t end = at + 8 + Be32(b, at + 4);
        EXPECT_LE(end, b.size());
        ++m.trackChunks;
        std::size_t p = at + 8;
        std::uint32_t tick = 0;
        std::uint8_t status = 0;
        bool ended = false;
        std::map<int, int> open;  // channel*128+key -> count
        while (p < end && !ended) {
            tick += VarLen(b, p);
            // A byte with the high bit clear is already data: the previous status stays in force
            // (running status) and p must not move.
            if (b.at(p) & 0x80) {
                status = b.at(p++);
            }
            if (status == 0xFF) {
                const std::uint8_t type = b.at(p++);
                const std::uint32_t len = VarLen(b, p);
                if (type == 0x51 && len == 3) {
                    m.tempo[tick] = (b.at(p) << 16) | (b.at(p + 1) << 8) | b.at(p + 2);
                }
                ended = type == 0x2F;
                p += len;
            } else if (status == 0xF0 || status == 0xF7) {
                p += VarLen(b, p);
            } else {
                const int kind = status & 0xF0, ch = status & 0x0F;
                const std::uint8_t d1 = b.at(p++);
                // Program change and channel pressure carry one data byte; reading a second would
                // put p out of step with the events after it.
                const std::uint8_t d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : b.at(p++);
                if (kind == 0x90 && d2 > 0) {
                    ++open[ch * 128 + d1];
                    m.noteChannels.insert(ch);
                } else if (kind == 0x80 || (kind == 0x90 && d2 == 0)) {
                    // A note-on with velocity 0 is a release too.
                    --open[ch * 128 + d1];
                }
            }
            m.lastTick = std::max(m.lastTick, tick);
        }
        // The end marker must also close the chunk exactly: bytes left over after it fail the
        // track.
        m.endMarkers = m.endMarkers && ended && p == end;
        for (const auto& [note, count] : open) {
            m.hangingNotes += count;
        }
        at = end;
    }
    return m;
}

// Adds up the stretches between tempo changes, at 500000 microseconds a quarter until the first
// one. With a division of 480 and no change, tick 960 is 960 * 500000 / 1e6 / 480 = 1 second.
double Seconds(const Midi& m, std::uint32_t tick) {
    double seconds = 0;
    std::uint32_t from = 0, usPerQuarter = 500000;
    for (const auto& [at, us] : m.tempo) {
        if (at >= tick) {
            break;
        }
        seconds += static_cast<double>(at - from) * usPerQuarter / 1e6 / m.division;
        from = at;
        usPerQuarter = us;
    }
    return seconds + static_cast<double>(tick - from) * usPerQuarter / 1e6 / m.division;
}

TEST(Tune, IsAFormatOneFileWithMelodyHarmonyBassAndDrums) {
    const Midi m = ParseMidi(ReadBytes(AssetPath("Dravvel_friends.mid")));
    EXPECT_EQ(m.format, 1u);
    EXPECT_GE(m.tracks, 5u);
    EXPECT_EQ(m.trackChunks, m.tracks);
    EXPECT_TRUE(m.endMarkers) << "every track ends with its end-of-track event";
    ASSERT_GT(m.division, 0u);
    // Seconds takes the division as ticks per quarter, which holds only while its top bit is
    // clear.
    EXPECT_LT(m.division, 0x8000u) << "ticks per quarter note, not SMPTE";
    // The status byte counts channels from 0, so channel 10 is stored as 9.
    EXPECT_EQ(m.noteChannels.count(9), 1u) << "percussion on channel 10";
    EXPECT_GE(m.noteChannels.size(), 4u);
    EXPECT_EQ(m.hangingNotes, 0);
}

TEST(Tune, PlaysForAtLeastAMinuteAtACalmTempo) {
    const Midi m = ParseMidi(ReadBytes(AssetPath("Dravvel_friends.mid")));
    ASSERT_GT(m.division, 0u);
    ASSERT_FALSE(m.tempo.empty());
    for (const auto& [tick, us] : m.tempo) {
        const double bpm = 60e6 / us;
        EXPECT_GE(bpm, 60) << "at tick " << tick;
        EXPECT_LE(bpm, 110) << "at tick " << tick;
    }
    const double seconds = Seconds(m, m.lastTick);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 300.0);
}

}  // namespace
