#include "engine/invariants.h"

#include <cstdarg>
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

// Each message is formatted from one whole literal rather than joined from pieces: an optimiser
// copies joined literals in 16-byte pieces laid side by side in the binary, where they read as
// run-together words ("goes onthe game"), which the package's checks rightly take for
// misspellings.
[[gnu::format(printf, 1, 2)]] std::string Message(const char* format, ...) {
    char text[192];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

}  // namespace

std::optional<std::string> CheckBoardState(const Grid& board, const TNextBall* nextBalls,
                                           std::int32_t nextCount) {
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            const std::int32_t v = board[x][y];
            if (v < 0 || v > Colors) {
                return Message("cell (%d, %d) holds %d", x, y, v);
            }
        }
    }
    if (nextCount < 0 || nextCount > BallsPerTurn) {
        return Message("NextCount is %d", nextCount);
    }
    for (int i = 0; i < nextCount; ++i) {
        const TNextBall& ball = nextBalls[i];
        if (!Game::InBounds(ball.X, ball.Y)) {
            return Message("announced ball %d is off the board at (%d, %d)", i, ball.X, ball.Y);
        }
        if (ball.Color < 1 || ball.Color > Colors) {
            return Message("announced ball %d has colour %d", i, ball.Color);
        }
        if (board[ball.X][ball.Y] != 0) {
            return Message("announced ball %d stands on a ball at (%d, %d)", i, ball.X, ball.Y);
        }
        for (int j = 0; j < i; ++j) {
            if (nextBalls[j].X == ball.X && nextBalls[j].Y == ball.Y) {
                return Message("announced ball %d shares (%d, %d) with entry %d", i, ball.X, ball.Y,
                               j);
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
        return Message("no ball on the board");
    }
    if (open == 0) {
        return Message("no free cell to move to");
    }
    return std::nullopt;
}

std::optional<std::string> CheckGameState(const Game& game) {
    if (auto broken = CheckBoardState(game.Board, game.NextBalls, game.NextCount)) {
        return broken;
    }
    const int free = Cols * Rows - CountBalls(game);
    if (game.CountFreeCells() != free) {
        return Message("CountFreeCells gives %d, the board has %d free cells",
                       game.CountFreeCells(), free);
    }
    if (game.IsBoardFull() != (free == 0)) {
        return Message("IsBoardFull disagrees with %d free cells", free);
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
        return Message("Score fell from %u to %u", scoreBefore, game.Score);
    }
    if (game.RunsRemoved < runsBefore) {
        return Message("RunsRemoved fell from %d to %d", runsBefore, game.RunsRemoved);
    }
    const std::int32_t newRuns = game.RunsRemoved - runsBefore;
    const std::uint32_t gained = game.Score - scoreBefore;
    // A counter at its top no longer counts, so it tells nothing about this turn.
    const bool scoreAtTop = game.Score == std::numeric_limits<std::uint32_t>::max();
    const bool runsAtTop = game.RunsRemoved == std::numeric_limits<std::int32_t>::max();
    // Every run scores at least a run of MinRun; no run, no points.
    if (!scoreAtTop && !runsAtTop &&
        (gained < static_cast<std::uint32_t>(newRuns) * 100u || (newRuns == 0 && gained != 0))) {
        return Message("%d runs scored %u points", newRuns, gained);
    }
    // The moved ball keeps the count; the landed balls add to it, removed runs take away.
    const int expected = ballsBefore + announcedBefore;
    const bool anyRun = newRuns > 0 || (runsAtTop && gained > 0);
    if (!runsAtTop && !anyRun && balls_ != expected) {
        return Message(
            "no run removed, yet the board went from %d balls and %d announced to %d balls",
            ballsBefore, announcedBefore, balls_);
    }
    if (balls_ > (anyRun ? expected - MinRun : expected)) {
        return Message(
            "%d runs removed, yet the board went from %d balls and %d announced to %d balls",
            newRuns, ballsBefore, announcedBefore, balls_);
    }
    const int free = game.CountFreeCells();
    if (!gameOver && free <= BallsPerTurn) {
        return Message("the game goes on with %d free cells", free);
    }
    if (gameOver && free > BallsPerTurn) {
        return Message("the game ended with %d free cells", free);
    }
    return std::nullopt;
}

}  // namespace tarvo
