// The two counters as the player is told of them, by the tooltip and by the screen reader alike:
// where each one is, its name, and what it counts.
#pragma once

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

// The score first, then the runs removed, as they stand on the window.
inline std::array<CounterLabel, 2> CounterLabels() {
    return {{{ScoreArea(), QStringLiteral("Score"), QStringLiteral("Points won in this game")},
             {RunsArea(), QStringLiteral("Lines"),
              QStringLiteral("Lines of three or more balls removed in this game")}}};
}

}  // namespace tarvo
