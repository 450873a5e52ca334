// The sound effects, synthesised from sine partials with attack and release envelopes and
// normalised to the same peak, so every effect is equally loud and none clips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int SampleRate = 44100;
constexpr double PeakLevel = 0.7079;  // -3 dBFS

struct Sound {
    std::string file;
    std::vector<std::int16_t> samples;
};

// In the order of the game's effect ids: error, click, point, newgame, record, gameover, about.
std::vector<Sound> MakeSounds();

}  // namespace assetgen
