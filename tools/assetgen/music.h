// The background tune: a calm piece in F major for flute, electric piano, pad, bass and light
// drums, written note by note and stored as a format-1 Standard MIDI File.
#pragma once

#include <cstdint>
#include <vector>

#include "files.h"

namespace assetgen {

struct Tune {
    std::vector<MidiTrack> tracks;  // track 0 holds the tempo and signatures
    int division = 0;               // ticks per quarter note
    std::uint32_t endTick = 0;
    double seconds = 0;
};

Tune MakeTune();

}  // namespace assetgen
