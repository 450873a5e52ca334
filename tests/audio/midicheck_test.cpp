/*
 * Builds small MIDI files in memory and checks which of them CheckTune lets through and what
 * reason it gives for the rest. Track gathers events through chained calls, and File closes the
 * track and puts the headers around it. The table then pairs such bytes with a part of the
 * expected reason, from ordinary tunes to floods of notes and damaged files.
 */
#include "audio/midicheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo {
namespace {

// A small MIDI writer: one track of events, each after a delta in ticks.
class Track {
public:
    // The tempo is three bytes, highest first, so it must stay below 2^24: 16000000 becomes F4 24
    // 00.
    Track& Tempo(unsigned delta, unsigned microsPerBeat) {
        Delta(delta);
        bytes_ += "\xFF\x51\x03";
        bytes_ += static_cast<char>(microsPerBeat >> 16);
        bytes_ += static_cast<char>(microsPerBeat >> 8);
        bytes_ += static_cast<char>(microsPerBeat);
        return *this;
    }
    // count notes, each delta ticks after the one before; running status when asked.
    Track& Notes(int count, unsigned delta, bool running = false) {
        for (int i = 0; i < count; ++i) {
            Delta(delta);
            // With running status only the first note carries the status byte; the later ones are
            // just a delta, a key and a velocity.
            if (!running || i == 0) {
                bytes_ += '\x90';
            }
            // Keys run from 40 to 79 and start again. The velocity is never zero, which would make
            // the event a note-off.
            bytes_ += static_cast<char>(40 + i % 40);
            bytes_ += '\x50';
        }
        return *this;
    }
    Track& Bends(int count, unsigned delta) {
        for (int i = 0; i < count; ++i) {
            Delta(delta);
            bytes_ += "\xE0\x10";
            // The remainder keeps the data byte below 0x80, where status bytes begin.
            bytes_ += static_cast<char>(i % 128);
        }
        return *this;
    }
    std::string File(unsigned division = 480, bool riff = false) const {
        // The length is given because the text starts with a zero byte, which would otherwise end
        // it. The event itself marks the end of the track.
        const std::string track = bytes_ + std::string("\x00\xFF\x2F\x00", 4);
        std::string midi = std::string("MThd\0\0\0\6\0\0\0\1", 12);
        midi += static_cast<char>(division >> 8);
        midi += static_cast<char>(division);
        midi += "MTrk" + Big32(track.size()) + track;
        // The outer size counts "RMID", "data" and the inner size field, 12 bytes, besides the
        // MIDI data.
        return riff ? "RIFF" + Big32(midi.size() + 12) + "RMIDdata" + Big32(midi.size()) + midi
                    : midi;
    }

private:
    static std::string Big32(std::size_t n) {
        return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                static_cast<char>(n)};
    }
    // Writes seven bits a byte, highest group first, with the top bit set on all but the last: 240
    // becomes 81 70, and 0 a single zero byte.
    void Delta(unsigned ticks) {
        std::string out(1, static_cast<char>(ticks & 0x7F));
        while ((ticks >>= 7) != 0) {
            out.insert(out.begin(), static_cast<char>(0x80 | (ticks & 0x7F)));
        }
        bytes_ += out;
    }
    std::string bytes_;
};

// 25 frames a second, 40 ticks a frame.
constexpr unsigned SmpteMillis = 0xE728;

TEST(CheckTuneTest, RefusesWhatIsNoTuneOrPlaysFasterThanAnyoneHears) {
    // The tempo decides what is a flood: 3000 notes a tick apart at 16 seconds a beat come about
    // 30 a second, but at 100 microseconds a beat all within a millisecond. The cut at 14 bytes
    // leaves just the header, the cut at 30 only eight bytes of track data.
    struct Case {
        const char* name;
        std::string bytes;
        std::string refusal;  // a part of the reason; empty: a tune to play
    };
    // At the default half second a beat and 480 ticks a beat, a tick is about a millisecond.
    const Case cases[] = {
        {"a tune", Track().Notes(200, 240).File(), ""},
        {"in a RIFF container", Track().Notes(200, 240).File(480, true), ""},
        {"notes at the bound, all at once", Track().Notes(MaxNotesPerSecond, 0).File(), ""},
        {"one note too many", Track().Notes(MaxNotesPerSecond + 1, 0).File(), "notes"},
        {"20,000 notes at 1 us a beat", Track().Tempo(0, 1).Notes(20000, 1).File(), "notes"},
        {"a flood in running status", Track().Notes(5000, 0, true).File(), "notes"},
        {"a slow start, then a flood", Track().Notes(10, 480).Tempo(0, 100).Notes(3000, 1).File(),
         "notes"},
        {"a tempo that slows a flood down", Track().Tempo(0, 16000000).Notes(3000, 1).File(), ""},
        {"a bend flood", Track().Bends(MaxEventsPerSecond + 1, 0).File(), "events"},
        {"timed in frames", Track().Notes(3, 40).File(SmpteMillis), "SMPTE"},
        {"timed in frames of 30 a second", Track().Notes(3, 40).File(0xE250), "SMPTE"},
        {"no time division", Track().Notes(3, 1).File(0), "division"},
        {"no header", "MTrk", "not a MIDI file"},
        {"a header alone", Track().File().substr(0, 14), "not a MIDI file"},
        {"a cut-off track", Track().Notes(5, 1).File().substr(0, 30), "not a MIDI file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = CheckTune(c.bytes);
        if (c.refusal.empty()) {
            // The message is built only when the check fails, and then there is a reason to
            // dereference.
            EXPECT_EQ(refusal, std::nullopt) << *refusal;
        } else {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
        }
    }
}

}  // namespace
}  // namespace tarvo
