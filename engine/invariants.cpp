#include "engine/invariants.h"

#include <cstdio>
#include <limits>

namespace tarvo {

using namespace GameParams;

namespace {

int CountBalls(const Game& game) {
    int balls = 0;
    for (const auto& column : game.Board) {
        for (std::int32_t cell : column) {
            balls += cell != 0 ? 1 : 0;
        }
    }
    return balls;
}

std::string CellName(int x, int y) {
    char name[32];
    std::snprintf(name, sizeof name, "(%d, %d)", x, y);
    return name;
}

}  // namespace

std::optional<std::string> CheckBoardState(const Grid& board, const TNextBall* nextBalls,
                                           std::int32_t nextCount) {
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            const std::int32_t v = board[x][y];
            if (v < 0 || v > Colors) {
                return "cell " + CellName(x, y) + " holds " + std::to_string(v);
            }
        }
    }
    if (nextCount < 0 || nextCount > BallsPerTurn) {
        return "NextCount is " + std::to_string(nextCount);
    }
    for (int i = 0; i < nextCount; ++i) {
        const TNextBall& ball = nextBalls[i];
        const std::string name = "announced ball " + std::to_string(i);
        if (!Game::InBounds(ball.X, ball.Y)) {
            return name + " is off the board at " + CellName(ball.X, ball.Y);
        }
        if (ball.Color < 1 || ball.Color > Colors) {
            return name + " has colour " + std::to_string(ball.Color);
        }
        if (board[ball.X][ball.Y] != 0) {
            return name + " stands on a ball at " + CellName(ball.X, ball.Y);
        }
        for (int j = 0; j < i; ++j) {
            if (nextBalls[j].X == ball.X && nextBalls[j].Y == ball.Y) {
                return name + " shares " + CellName(ball.X, ball.Y) + " with entry " +
                       std::to_string(j);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckHasMove(const Grid& board, const TNextBall* nextBalls,
                                        std::int32_t nextCount) {
    // With a ball and a free cell that is not announced some move can always be made: the free
    // cell's region of empty cells touches a ball, and announced cells do not block a path.
    const auto announced = [&](int x, int y) {
        for (int i = 0; i < nextCount; ++i) {
            if (nextBalls[i].X == x && nextBalls[i].Y == y) {
                return true;
            }
        }
        return false;
    };
    int balls = 0;
    int open = 0;
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (board[x][y] != 0) {
                ++balls;
            } else if (!announced(x, y)) {
                ++open;
            }
        }
    }
    if (balls == 0) {
        return std::string("no ball on the board");
    }
    if (open == 0) {
        return std::string("no free cell to move to");
    }
    return std::nullopt;
}

std::optional<std::string> CheckGameState(const Game& game) {
    if (auto broken = CheckBoardState(game.Board, game.NextBalls, game.NextCount)) {
        return broken;
    }
    const int free = Cols * Rows - CountBalls(game);
    if (game.CountFreeCells() != free) {
        return "CountFreeCells gives " + std::to_string(game.CountFreeCells()) +
               ", the board has " + std::to_string(free) + " free cells";
    }
    if (game.IsBoardFull() != (free == 0)) {
        return "IsBoardFull disagrees with " + std::to_string(free) + " free cells";
    }
    return std::nullopt;
}

void TurnChecker::Start(const Game& game) {
    score_ = game.Score;
    runs_ = game.RunsRemoved;
    balls_ = CountBalls(game);
    announced_ = game.NextCount;
}

std::optional<std::string> TurnChecker::CheckTurn(const Game& game, bool gameOver) {
    const std::uint32_t scoreBefore = score_;
    const std::int32_t runsBefore = runs_;
    const int ballsBefore = balls_;
    const int announcedBefore = announced_;
    Start(game);
    if (game.Score < scoreBefore) {
        return "Score fell from " + std::to_string(scoreBefore) + " to " +
               std::to_string(game.Score);
    }
    if (game.RunsRemoved < runsBefore) {
        return "RunsRemoved fell from " + std::to_string(runsBefore) + " to " +
               std::to_string(game.RunsRemoved);
    }
    const std::int32_t newRuns = game.RunsRemoved - runsBefore;
    const std::uint32_t gained = game.Score - scoreBefore;
    // A counter at its top no longer counts, so it tells nothing about this turn.
    const bool scoreAtTop = game.Score == std::numeric_limits<std::uint32_t>::max();
    const bool runsAtTop = game.RunsRemoved == std::numeric_limits<std::int32_t>::max();
    // Every run scores at least a run of MinRun; no run, no points.
    if (!scoreAtTop && !runsAtTop &&
        (gained < static_cast<std::uint32_t>(newRuns) * 100u || (newRuns == 0 && gained != 0))) {
        return std::to_string(newRuns) + " runs scored " + std::to_string(gained) + " points";
    }
    // The moved ball keeps the count; the landed balls add to it, removed runs take away.
    const int expected = ballsBefore + announcedBefore;
    const bool anyRun = newRuns > 0 || (runsAtTop && gained > 0);
    if (!runsAtTop && !anyRun && balls_ != expected) {
        return "no run removed, yet the board went from " + std::to_string(ballsBefore) +
               " balls and " + std::to_string(announcedBefore) + " announced to " +
               std::to_string(balls_) + " balls";
    }
    if (balls_ > (anyRun ? expected - MinRun : expected)) {
        return std::to_string(newRuns) + " runs removed, yet the board went from " +
               std::to_string(ballsBefore) + " balls and " + std::to_string(announcedBefore) +
               " announced to " + std::to_string(balls_) + " balls";
    }
    const int free = game.CountFreeCells();
    if (!gameOver && free <= BallsPerTurn) {
        return "the game goes on with " + std::to_string(free) + " free cells";
    }
    if (gameOver && free > BallsPerTurn) {
        return "the game ended with " + std::to_string(free) + " free cells";
    }
    return std::nullopt;
}

}  // namespace tarvo
