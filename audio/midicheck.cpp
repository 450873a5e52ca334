/*
 * Turns the raw bytes of a tune into a verdict by measuring how densely its notes and channel
 * events fall in real time. CheckTune first proves the header and first track are in range, then
 * lets a TrackReader per track append ticks to shared lists. Those lists have to be sorted before
 * ToMicros places them on a clock through the tempo map, and BusiestSecond needs the ascending
 * times that result. A refusal comes back as text for the player; an empty optional means the tune
 * passes.
 */
#include "audio/midicheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bytes/byteorder.h"

namespace tarvo {

namespace {

constexpr double MicrosPerSecond = 1e6;
// 120 beats a minute, the MIDI default, in force until a tune's first tempo change.
constexpr double DefaultMicrosPerBeat = 500000;

// Asks for eight bytes, not four, so that after a match the caller can read the chunk's length at
// offset + 4 without another check.
bool TagAt(std::span<const char> bytes, std::size_t offset, const char* tag) {
    return bytes.size() >= offset + 8 && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsPerBeat;
};

// The ticks of one track's note-ons and channel events, and its tempo changes. A track that
// breaks off is read up to the break: the synth plays that much too.
class TrackReader {
public:
    explicit TrackReader(std::span<const char> track) : track_(track) {}

    // Ticks count from the track's own start, and the lists are appended to, so after several
    // tracks they are no longer in order.
    void Read(std::vector<std::uint64_t>& notes, std::vector<std::uint64_t>& events,
              std::vector<TempoChange>& tempos) {
        std::uint64_t tick = 0;
        unsigned status = 0;
        while (pos_ < track_.size()) {
            const auto delta = Number();
            if (!delta || pos_ >= track_.size()) {
                return;
            }
            tick += *delta;
            unsigned byte = Byte();
            // A byte below 0x80 is already data: it stays unread and the last status applies
            // again. After 90 3C 40, the bytes 00 3E 40 are a second note-on.
            if (byte >= 0x80) {
                ++pos_;
            } else if (status == 0) {
                return;  // data with no status before it
            }
            if (byte == 0xFF) {
                if (pos_ >= track_.size()) {
                    return;
                }
                const unsigned type = Byte();
                ++pos_;
                // Number leaves pos_ at or before the track's end, so the subtraction below cannot
                // wrap.
                const auto length = Number();
                if (!length || *length > track_.size() - pos_) {
                    return;
                }
                constexpr unsigned SetTempo = 0x51;
                if (type == SetTempo && *length == 3) {
                    tempos.push_back({tick, ReadBigEndian(track_, pos_, 3)});
                }
                pos_ += *length;
                continue;
            }
            if (byte == 0xF0 || byte == 0xF7) {
                const auto length = Number();
                if (!length || *length > track_.size() - pos_) {
                    return;
                }
                pos_ += *length;
                continue;
            }
            if (byte >= 0x80) {
                status = byte;
            }
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte.
            const std::size_t dataBytes =
                (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            if (track_.size() - pos_ < dataBytes) {
                return;
            }
            events.push_back(tick);
            // A note-on with velocity 0 is a note-off by MIDI convention, so it counts as an event
            // but not as a note.
            const bool noteOn = (status & 0xF0) == 0x90 && dataBytes == 2 && Byte(1) != 0;
            if (noteOn) {
                notes.push_back(tick);
            }
            pos_ += dataBytes;
        }
    }

private:
    unsigned Byte(std::size_t ahead = 0) const {
        return static_cast<unsigned char>(track_[pos_ + ahead]);
    }

    // A variable-length number of at most four bytes.
    std::optional<std::uint32_t> Number() {
        // Seven bits a byte, high bit meaning more follow: 0x81 0x48 gives 1 * 128 + 72 = 200.
        // Four bytes make 28 bits, which cannot overflow the value.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            if (pos_ >= track_.size()) {
                return std::nullopt;
            }
            const unsigned byte = Byte();
            ++pos_;
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    std::span<const char> track_;
    std::size_t pos_ = 0;
};

// Ticks to microseconds through the tempo map; both lists sorted.
std::vector<double> ToMicros(const std::vector<std::uint64_t>& ticks,
                             const std::vector<TempoChange>& tempos, double ticksPerBeat) {
    // Keeps the tick and time of the last tempo change and measures from there. With 480 ticks a
    // beat and a change to 250000 at tick 480, tick 960 falls at 500000 + 250000 = 750000.
    std::vector<double> micros;
    micros.reserve(ticks.size());
    std::size_t next = 0;
    std::uint64_t changeTick = 0;
    double changeMicros = 0;
    double microsPerBeat = DefaultMicrosPerBeat;
    for (std::uint64_t tick : ticks) {
        while (next < tempos.size() && tempos[next].tick <= tick) {
            changeMicros +=
                static_cast<double>(tempos[next].tick - changeTick) * microsPerBeat / ticksPerBeat;
            changeTick = tempos[next].tick;
            microsPerBeat = tempos[next].microsPerBeat;
            ++next;
        }
        micros.push_back(changeMicros +
                         static_cast<double>(tick - changeTick) * microsPerBeat / ticksPerBeat);
    }
    return micros;
}

// The most entries of a sorted list within any one second.
std::size_t BusiestSecond(const std::vector<double>& micros) {
    // A window slides over the times. Entries exactly a second apart are not counted together: 0,
    // 400000 and 1000000 give 2. The inner loop stops at last at the latest, where the difference
    // is 0.
    std::size_t most = 0;
    std::size_t first = 0;
    for (std::size_t last = 0; last < micros.size(); ++last) {
        while (micros[last] - micros[first] >= MicrosPerSecond) {
            ++first;
        }
        most = std::max(most, last - first + 1);
    }
    return most;
}

}  // namespace

std::optional<std::string> CheckTune(std::span<const char> bytes) {
    // The RIFF tag and size, the form type, then the inner chunk's tag and size: 8 + 4 + 8 bytes.
    constexpr std::size_t RiffHeader = 20;
    const std::size_t start = TagAt(bytes, 0, "RIFF") && TagAt(bytes, 8, "RMID") ? RiffHeader : 0;
    constexpr std::uint32_t MinHeader = 6;
    // TagAt comes first: it guarantees the bytes that the length read and the subtraction rely on.
    // The six header bytes reach past the division read at start + 12.
    if (!TagAt(bytes, start, "MThd") || ReadBigEndian(bytes, start + 4, 4) < MinHeader ||
        bytes.size() - start - 8 < MinHeader) {
        return "not a MIDI file";
    }
    const std::size_t headerEnd = start + 8 + ReadBigEndian(bytes, start + 4, 4);
    if (!TagAt(bytes, headerEnd, "MTrk") ||
        ReadBigEndian(bytes, headerEnd + 4, 4) > bytes.size() - headerEnd - 8) {
        return "not a MIDI file";
    }
    const std::uint32_t division = ReadBigEndian(bytes, start + 12, 2);
    // The synthesiser's player counts in beats only: it logs a complaint about a tune timed in
    // frames of a second, again and again, and plays nothing.
    if ((division & 0x8000) != 0) {
        return "it is timed in SMPTE frames, which the synthesiser cannot play";
    }
    // ToMicros divides by this.
    if (division == 0) {
        return "no usable time division";
    }
    const double ticksPerBeat = division;

    std::vector<std::uint64_t> notes;
    std::vector<std::uint64_t> events;
    std::vector<TempoChange> tempos;
    // Later tracks may be cut short: their length is clipped to what is left, which also keeps
    // chunk within the bytes. Chunks with other tags are stepped over.
    for (std::size_t chunk = headerEnd; bytes.size() - chunk >= 8;) {
        const std::size_t length =
            std::min<std::size_t>(ReadBigEndian(bytes, chunk + 4, 4), bytes.size() - chunk - 8);
        if (TagAt(bytes, chunk, "MTrk")) {
            TrackReader(bytes.subspan(chunk + 8, length)).Read(notes, events, tempos);
        }
        chunk += 8 + length;
    }
    std::ranges::sort(notes);
    std::ranges::sort(events);
    // Stable, so of several changes at one tick the last one read wins.
    std::ranges::stable_sort(tempos, {}, &TempoChange::tick);
    const std::size_t busiestNotes = BusiestSecond(ToMicros(notes, tempos, ticksPerBeat));
    if (busiestNotes > MaxNotesPerSecond) {
        return "it plays " + std::to_string(busiestNotes) +
               " notes within a second, more than anyone can hear";
    }
    // Note-ons are in this list too, so they count towards both bounds.
    const std::size_t busiestEvents = BusiestSecond(ToMicros(events, tempos, ticksPerBeat));
    if (busiestEvents > MaxEventsPerSecond) {
        return "it sends " + std::to_string(busiestEvents) +
               " events within a second, more than a synthesiser can follow";
    }
    return std::nullopt;
}

}  // namespace tarvo
