// The game in words, for a screen reader: cell names, the game at a glance, and what a turn did,
// built from the engine's record of the turn, in the loaded language (the English below without
// one). Qt Core only, so it is tested without a window.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "engine/game.h"

namespace tarvo {

// The colour of a ball in words, matching its picture; empty for a value that is no colour.
QString ColorName(int color);

// A cell's place as board games name squares: column letter, then row number from the top
// ("D5" is x 3, y 4).
QString CellPlace(int x, int y);

// What a sighted player sees at cell (x, y), then its place: "empty, D5", "red, D5",
// "announced red, D5" or "selected red, D5".
QString CellName(const Game& game, int x, int y);

// The game at a glance: the score, the lines and the announced balls with their places.
QString GameSummary(const Game& game);

// The whole board in few words: the balls by colour with their places, the selected one, then the
// announced ones ("Red: A1, C4. Blue: H2. Next: green B7, blue A1, red H3.").
QString BoardWords(const Game& game);

// The balls of one row or column, announced ones so named ("Row 5: red C5, blue F5.").
QString RowWords(const Game& game, int y);
QString ColumnWords(const Game& game, int x);

// A loaded game at a glance: score, lines, how many balls stand, and the announced ones.
QString LoadedWords(const Game& game);

// Where a game was saved, by the file's and the folder's names: "Saved as g1.tvo in Documents.",
// "Saved as g1.tvo in the home folder."
QString SavedWords(const QString& path);

// The announced balls that stand on the board, in their order.
std::vector<TNextBall> Announced(const Game& game);

// What the events of a turn did, in words, in order: a selection, or the ball's move, each line
// removed with its colour, length, cells and points, the new score, a new game with its first
// deal, the balls announced next, then the messages shown meanwhile. cursor: the cursor's cell
// while its name has been heard: a selection or a move there is told without naming the ball or
// the cell again. announced: the balls the player last heard announced; where the balls landed
// is told only when it differs.
QString TurnOutcome(std::span<const TurnEvent> events, const Game& game,
                    const QStringList& messages, const std::optional<QPoint>& cursor,
                    std::span<const TNextBall> announced);

// Said once a run, the first time the board speaks: that it has keys of its own, and where
// they are all listed.
QString BoardKeysHint();

// Whether the events deal a new game that no move came before (Ctrl+N, the start, the game after
// a Game Over): told before the cursor cell's name, as it is no outcome of a press there.
bool DealsAGame(std::span<const TurnEvent> events);

}  // namespace tarvo
