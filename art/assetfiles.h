// The names of the picture files the game reads and the generator writes, and where the ones
// drawn for dense screens are found. The build's own list (tools/assetgen/assets.cmake) names
// the same files for CMake.
#pragma once

#include <QString>

namespace tarvo {

// The three sheets, in the order the sheet set-up loads them.
inline constexpr const char* NumberFile = "number.bmp";
inline constexpr const char* PatternFile = "pattern.bmp";
inline constexpr const char* BackFile = "back.bmp";
// The dialogs' pictures.
inline constexpr const char* AboutFile = "about.bmp";
inline constexpr const char* GameOverFile = "gameover.bmp";

// The background music the game plays from the start.
inline constexpr const char* TuneFile = "Dravvel_friends.mid";

// The window icon, at each size it is drawn in, smallest first: "icon-64.png".
inline constexpr int IconSizes[] = {32, 48, 64, 128, 256};
QString IconFile(int size);

// The densest scale with pictures of its own; a denser screen gets the 3x frame drawn up by Qt.
inline constexpr int MaxScale = 3;

// The pictures made for dense screens are PNG files beside the 1x bitmaps: "dir/pattern.bmp"
// at scale 2 is "dir/pattern@2x.png"; scale 1 keeps the name.
QString ScaledFileName(const QString& path, int scale);

}  // namespace tarvo
