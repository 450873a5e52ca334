// Byte-exact writers for the asset formats the game reads: 24-bit Windows bitmaps, 16-bit PCM
// WAV files and Standard MIDI Files. Nothing here depends on the clock, so output is repeatable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

// Bottom-up, BI_RGB, 24 bits per pixel; alpha is dropped.
Bytes EncodeBmp24(const QImage& image);

// 8-bit RGB, no alpha, every row filtered against the one above ("Up") and deflated at zlib's
// strongest. The pictures are smooth from row to row, so this is about as small as the
// adaptive filters make them, and decodes a third faster.
Bytes EncodePngRgb(const QImage& image);

// Mono 16-bit PCM; samples are clamped to the 16-bit range.
Bytes EncodeWav16(const std::vector<std::int16_t>& samples, int sampleRate);

// One MIDI track as absolute-time events; Encode turns it into an MTrk chunk.
class MidiTrack {
public:
    void Add(std::uint32_t tick, std::vector<std::uint8_t> message);
    void Meta(std::uint32_t tick, std::uint8_t type, const std::string& data);
    void NoteOn(std::uint32_t tick, int channel, int key, int velocity);
    void NoteOff(std::uint32_t tick, int channel, int key);
    void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
    void Program(std::uint32_t tick, int channel, int program);
    void Control(std::uint32_t tick, int channel, int controller, int value);
    Bytes Encode(std::uint32_t endTick) const;

    struct Event {
        std::uint32_t tick;
        int order;  // note-offs before note-ons on the same tick, so repeated keys retrigger
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
};

// Format 1 file: header chunk plus the tracks, all ending at endTick.
Bytes EncodeMidi(const std::vector<MidiTrack>& tracks, int division, std::uint32_t endTick);

bool WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace assetgen
