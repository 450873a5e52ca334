/*
 * Judges each press against the state and release time last recorded for its key.
 */
#include "forms/heldkeys.h"

#include <QKeyEvent>

namespace tarvo {

bool HeldKeys::Begins(const QKeyEvent& press) {
    Key& key = keys_[press.key()];
    // After a release at 500, a press at 500 is a repeat; time 0 never matches.
    const bool repeat =
        press.isAutoRepeat() || key.down ||
        (key.released && press.timestamp() != 0 && press.timestamp() == key.releasedAt);
    key.down = true;
    return !repeat;
}

void HeldKeys::Released(const QKeyEvent& release) {
    // The key is still held, so it stays down.
    if (release.isAutoRepeat()) {
        return;
    }
    Key& key = keys_[release.key()];
    key.down = false;
    key.released = true;
    key.releasedAt = release.timestamp();
}

}  // namespace tarvo
