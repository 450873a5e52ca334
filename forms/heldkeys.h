// Telling the press that begins a key's hold from the presses the held key repeats. Qt marks a
// repeat only when it finds the next press already queued; under X most come through as fresh
// releases and presses, each press carrying the very time of the release before it. Where
// repeats come as presses alone, a key already down does not begin again.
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
