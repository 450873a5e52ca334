// Checks of what must hold for a game at rest between presses: the soak bot, the fuzz targets and
// the tests use them to catch a state that play or loading should never reach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/game.h"

namespace tarvo {

// What holds for the board and the announced balls of any game, however it was reached (and of
// a saved game before it is loaded): cells 0..Colors, NextCount 0..BallsPerTurn, each valid
// entry of nextBalls on its own in-bounds cell that is empty on the board, with a colour
// 1..Colors. Empty when all hold, else what broke.
std::optional<std::string> CheckBoardState(const Grid& board, const TNextBall* nextBalls,
                                           std::int32_t nextCount);

// Whether a move can be made from this position, or why not: it needs a ball on the board and a
// free cell that is not announced. Play itself can, rarely, clear every ball, so this is no
// invariant; a position brought in from outside is worth playing only when it holds.
std::optional<std::string> CheckHasMove(const Grid& board, const TNextBall* nextBalls,
                                        std::int32_t nextCount);

// What holds for any game, however it was reached: CheckBoardState, and the free-cell count in
// agreement with the board.
std::optional<std::string> CheckGameState(const Game& game);

// What holds from one completed turn to the next within one game: the counters never fall, the
// balls on the board change by the landed balls and the removed runs, and the game ends exactly
// when no more than a turn's balls of free cells are left.
class TurnChecker {
public:
    // The game as it stands before a turn (or right after a new game).
    void Start(const Game& game);
    // After a completed move of the same game; gameOver: the move ended the game.
    std::optional<std::string> CheckTurn(const Game& game, bool gameOver);

private:
    std::uint32_t score_ = 0;
    std::int32_t runs_ = 0;
    int balls_ = 0;
    int announced_ = 0;
};

}  // namespace tarvo
