// What the game takes from its environment before Qt starts: a home folder, and scale factors
// that Qt's widgets can draw at.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// Sets HOME from the password database when the environment has none, as most programs find
// the home folder. Without it Qt, the font cache and the sound server each fall back on their
// own, Qt's to the root folder, where the records store would be looked for.
void FillInHome();

// A value of QT_SCALE_FACTOR ("0.5") or QT_SCREEN_SCALE_FACTORS ("LEFT=1;RIGHT=0.5", "1;0.5")
// with every factor below 1 raised to 1; the rest stays as it was.
std::string RaiseScalesBelowOne(std::string_view factors);

// Raises both variables' factors below 1: Qt's widgets draw at full size into a window made
// smaller by such a factor, so only a corner of the game would show. Returns what was changed,
// for the player, or nothing.
std::string KeepScalesAtOrAboveOne();

}  // namespace tarvo
