// The sound libraries' one owner in a test program: every game and window a test makes sounds
// through it, as every window of the game would.
#pragma once

#include "audio/soundlibrary.h"

namespace tarvo::testing {

inline SoundLibrary& TestSound() {
    // Never destroyed: a thread a test leaves behind may still use it.
    static auto& sound = *new SoundLibrary;
    return sound;
}

}  // namespace tarvo::testing
