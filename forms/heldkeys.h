// Telling the press that begins a key's hold from the presses the held key repeats. Qt marks most
// repeats, but X can hand them over as fresh releases and presses, as it does when the event loop
// was blocked by a travelling ball: such a press carries the very time of the release before it.
// Where repeats come as presses alone, a key already down does not begin again.
#pragma once

#include <QHash>

class QKeyEvent;

namespace tarvo {

class HeldKeys {
public:
    // True for a press that begins a hold; false for a repeat.
    bool Begins(const QKeyEvent& press);
    void Released(const QKeyEvent& release);
    // Forgets which keys are down: their releases may have gone to another window.
    void Forget() { keys_.clear(); }

private:
    struct Key {
        bool down = false;
        bool released = false;
        quint64 releasedAt = 0;
    };
    QHash<int, Key> keys_;
};

}  // namespace tarvo
