// The two counters as the player is told of them, by the tooltip and by the screen reader alike:
// where each one is, its name, and what it counts.
#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <array>

#include "render/frame.h"

namespace tarvo {

struct CounterLabel {
    QRect area;  // logical
    QString name;
    QString description;
};

// The score first, then the runs removed, as they stand on the window; in the loaded language.
inline std::array<CounterLabel, 2> CounterLabels() {
    const auto say = [](const char* text) {
        return QCoreApplication::translate("tarvo::Counters", text);
    };
    return {{{ScoreArea(), say(QT_TRANSLATE_NOOP("tarvo::Counters", "Score")),
              say(QT_TRANSLATE_NOOP("tarvo::Counters", "Points won in this game"))},
             {RunsArea(), say(QT_TRANSLATE_NOOP("tarvo::Counters", "Lines")),
              say(QT_TRANSLATE_NOOP("tarvo::Counters",
                                    "Lines of three or more balls removed in this game"))}}};
}

}  // namespace tarvo
