// The nine ball colours as the player meets them: the name the screen reader says, the colour
// the generator paints, and the glyph drawn on the ball so that colours are told apart without
// relying on hue. Row c of the pattern sheet holds colour c, the entry c - 1 here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvo {

enum class BallGlyph { Dot, Triangle, Square, Star, Diamond, Plus, Ring, Heart, Cross };

struct BallKind {
    std::string_view name;
    std::uint32_t rgb;  // 0xRRGGBB
    BallGlyph glyph;
};

inline constexpr std::array<BallKind, 9> BallKinds = {{
    {"red", 0xE0303A, BallGlyph::Dot},
    {"green", 0x2AAE55, BallGlyph::Triangle},
    {"blue", 0x2038B0, BallGlyph::Square},
    {"yellow", 0xF4D83A, BallGlyph::Star},
    {"purple", 0x6A2CB0, BallGlyph::Diamond},
    {"cyan", 0x40CCE8, BallGlyph::Plus},
    {"orange", 0xEC7418, BallGlyph::Ring},
    {"pink", 0xF59CCF, BallGlyph::Heart},
    {"pearl", 0xE8ECF2, BallGlyph::Cross},
}};

// The kind of a board value 1..9; nullptr for anything else (an empty cell, a damaged value).
constexpr const BallKind* BallKindOf(int color) {
    return color >= 1 && color <= static_cast<int>(BallKinds.size()) ? &BallKinds[color - 1]
                                                                     : nullptr;
}

}  // namespace tarvo
