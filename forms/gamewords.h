// The game in words, for a screen reader: cell names, the game at a glance, and what a turn did,
// built from the engine's record of the turn. Qt Core only, so it is tested without a window.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "engine/game.h"

namespace tarvo {

// The colour of a ball in words, matching its picture; empty for a value that is no colour.
QString ColorName(int color);

// A cell's place as board games name squares: column letter, then row number from the top
// ("D5" is x 3, y 4).
QString CellPlace(int x, int y);

// What a sighted player sees at cell (x, y), then its place: "empty, D5", "red ball, D5",
// "announced red ball, D5" or "selected red ball, D5".
QString CellName(const Game& game, int x, int y);

// The game at a glance: the score, the lines and the announced balls with their places.
QString GameSummary(const Game& game);

// What the events of a turn did, in words: a selection, the ball's move and where the announced
// balls landed, each line removed with its length and cells, the points and the new score, then
// the messages shown meanwhile. cursor: the cursor's cell while it has the focus; what happened
// there its own name already says.
QString TurnOutcome(std::span<const TurnEvent> events, const Game& game,
                    const QStringList& messages, const std::optional<QPoint>& cursor);

}  // namespace tarvo
