/*
 * Plays whole games without a window by pressing the mouse on a real Game, checks the state after
 * each completed turn, and sums up the results as JSON. For each turn the bot copies the board
 * with the announced balls already landed, flood-fills the free cells into areas, and scores the
 * targets of a few randomly drawn balls. The run object then selects the chosen ball and presses
 * its target through the same entry point. A game that ends does so inside that second press, by
 * way of a callback, so its final state is checked there, while the turn code afterwards checks
 * the freshly dealt board. The loop stops once a failure is recorded.
 */
#include "tools/bot/bot.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/invariants.h"

namespace tarvo {

using namespace GameParams;

namespace {

// Added for each direction that reaches MinRun, on top of the run's length, so a move finishing
// two runs at once gets at least 2000.
constexpr int CompletesRun = 1000;
// A minimum rather than a cap: drawing goes on past three balls while no target has been found and
// movable balls remain.
constexpr int BallsLookedAt = 3;

// The board as the run search will see it after the move: announced balls land first.
struct Outlook {
    std::int32_t cells[Cols][Rows];
    // Marks cells that are still empty on the real board but already hold a colour in cells; they
    // count towards runs but are refused as targets.
    bool announced[Cols][Rows];
};

// Counts matching cells beyond (x, y) in one direction, leaving out (x, y) itself. The walk stops
// at the skip cell because the moving ball will have left it; without that, a ball would count its
// old self as a neighbour. The bounds test must come first, since it guards the array read.
int SameColourFrom(const Outlook& o, int x, int y, int dx, int dy, int colour, int skipX,
                   int skipY) {
    int n = 0;
    for (x += dx, y += dy;
         Game::InBounds(x, y) && o.cells[x][y] == colour && !(x == skipX && y == skipY);
         x += dx, y += dy) {
        ++n;
    }
    return n;
}

// How much a ball of `colour` leaving (fromX, fromY) for (toX, toY) builds lines.
int MoveValue(const Outlook& o, int fromX, int fromY, int toX, int toY, int colour) {
    int value = 0;
    for (const Step& d : RunSteps) {
        // The 1 is the moved ball itself, joined by both halves of the line. With two matching
        // balls on one side and one on the other, the length is 1 + 2 + 1 = 4.
        const int length = 1 + SameColourFrom(o, toX, toY, d.dx, d.dy, colour, fromX, fromY) +
                           SameColourFrom(o, toX, toY, -d.dx, -d.dy, colour, fromX, fromY);
        if (length >= MinRun) {
            value += CompletesRun;
        }
        // A lone ball has length 1 in each direction and adds nothing, so a move that joins no
        // line is worth 0, while a single pair is worth 2.
        if (length >= 2) {
            value += length;
        }
    }
    return value;
}

// Discards output, keeping only the last status text for failure messages and passing the end of a
// game on to the run object.
class BotOutward : public Outward {
public:
    void ShowStatus(const std::string& text) override { lastStatus = text; }
    void PlayEffect(int) override {}
    void ComposeFrame(Depth) override {}
    void RestartMusic() override {}
    void ShowGameOver() override {
        if (onGameOver) {
            onGameOver();
        }
    }

    std::string lastStatus;
    std::function<void()> onGameOver;
};

class NoWait : public Waiter {
public:
    void Wait(int) override {}
};

// Aims at the middle of the cell, so the press lands well inside it; PixelY does the same for
// rows.
int PixelX(int x) {
    return BoardLeft + CellSize * x + CellSize / 2;
}
int PixelY(int y) {
    return BoardTop + CellSize * y + CellSize / 2;
}

}  // namespace

std::uint64_t Bot::NextRandom() {
    // splitmix64: small, fast and good enough to break ties.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Returns nothing when no ball has a usable target. Ties are broken at random, and each call
// advances the generator, so the choice depends on earlier calls as well as on the board.
std::optional<BotMove> Bot::ChooseMove(const Game& game) {
    Outlook o{};
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            o.cells[x][y] = game.Board[x][y];
        }
    }
    // Written after the board copy, so the announced colours replace the empty cells. The path
    // search below reads game.Board instead, where these cells are still free.
    for (int i = 0; i < game.NextCount; ++i) {
        const TNextBall& b = game.NextBalls[i];
        o.cells[b.X][b.Y] = b.Color;
        o.announced[b.X][b.Y] = true;
    }

    // Areas of free cells; a ball reaches every cell of an area it touches. Announced cells
    // are free for the path, though not as targets.
    int area[Cols][Rows];
    int areas = 0;
    // Cells are marked when pushed, not when popped, so each enters the stack at most once and one
    // slot per cell is enough.
    int stack[Cols * Rows][2];
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            area[x][y] = -1;
        }
    }
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (game.Board[x][y] != 0 || area[x][y] >= 0) {
                continue;
            }
            int top = 0;
            area[x][y] = areas;
            stack[top][0] = x;
            stack[top][1] = y;
            ++top;
            while (top > 0) {
                --top;
                const int cx = stack[top][0];
                const int cy = stack[top][1];
                for (const Step& n : Neighbours) {
                    const int nx = cx + n.dx;
                    const int ny = cy + n.dy;
                    if (Game::InBounds(nx, ny) && game.Board[nx][ny] == 0 && area[nx][ny] < 0) {
                        area[nx][ny] = areas;
                        stack[top][0] = nx;
                        stack[top][1] = ny;
                        ++top;
                    }
                }
            }
            ++areas;
        }
    }

    // A few balls that can move, drawn at random; the best move among them is played. Looking
    // at every ball would play so well that games last for hours.
    int movable[Cols * Rows][2];
    int movableCount = 0;
    for (int bx = 0; bx < Cols; ++bx) {
        for (int by = 0; by < Rows; ++by) {
            if (game.Board[bx][by] == 0) {
                continue;
            }
            for (const Step& n : Neighbours) {
                const int nx = bx + n.dx;
                const int ny = by + n.dy;
                if (Game::InBounds(nx, ny) && area[nx][ny] >= 0) {
                    movable[movableCount][0] = bx;
                    movable[movableCount][1] = by;
                    ++movableCount;
                    // One free neighbour is enough; stopping here lists each ball once, which
                    // keeps the draw even and the array within its size.
                    break;
                }
            }
        }
    }
    if (movableCount == 0) {
        return std::nullopt;
    }

    BotMove candidates[Cols * Rows];
    int candidateCount = 0;
    // Below the lowest possible value of 0, so a target that builds nothing is still accepted when
    // there is no better one.
    int bestValue = -1;
    // A ball whose only free neighbours are announced cells has no move: draw another.
    for (int pick = 0; (pick < BallsLookedAt || candidateCount == 0) && movableCount > 0; ++pick) {
        const int i = static_cast<int>(NextRandom() % static_cast<std::uint64_t>(movableCount));
        const int bx = movable[i][0];
        const int by = movable[i][1];
        // The last entry fills the drawn one's place, so no ball is drawn twice and the loop must
        // end.
        movable[i][0] = movable[movableCount - 1][0];
        movable[i][1] = movable[movableCount - 1][1];
        --movableCount;
        const int colour = game.Board[bx][by];
        // Indexed by area number. A ball may border several separate areas, and a target in any of
        // them is reachable.
        bool touches[Cols * Rows] = {};
        for (const Step& n : Neighbours) {
            const int nx = bx + n.dx;
            const int ny = by + n.dy;
            if (Game::InBounds(nx, ny) && area[nx][ny] >= 0) {
                touches[area[nx][ny]] = true;
            }
        }
        for (int tx = 0; tx < Cols; ++tx) {
            for (int ty = 0; ty < Rows; ++ty) {
                if (area[tx][ty] < 0 || !touches[area[tx][ty]] || o.announced[tx][ty]) {
                    continue;
                }
                const int value = MoveValue(o, bx, by, tx, ty, colour);
                if (value > bestValue) {
                    bestValue = value;
                    // A better value drops the weaker candidates. Equal values accumulate across
                    // the drawn balls, and ties beyond the array's size are left out.
                    candidateCount = 0;
                }
                if (value == bestValue && candidateCount < Cols * Rows) {
                    candidates[candidateCount++] = BotMove{bx, by, tx, ty};
                }
            }
        }
    }
    if (candidateCount == 0) {
        return std::nullopt;
    }
    return candidates[NextRandom() % static_cast<std::uint64_t>(candidateCount)];
}

namespace {

// Plays the games and stops at the first broken check.
class SoakRun {
public:
    // One seed drives both the bot's choices and the game's own generator, and it is kept in the
    // report beside the failing move.
    SoakRun(long long games, std::uint32_t seed) : games_(games), bot_(seed) {
        report_.seed = seed;
        game_.Random.Seed(seed);
        outward_.onGameOver = [this] { GameOver(); };
    }

    BotReport Run() {
        const auto start = std::chrono::steady_clock::now();
        StartGame();
        while (!report_.failure && report_.games < games_) {
            Turn();
        }
        report_.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return report_;
    }

private:
    // Keeps the first failure only, since later ones may just follow from it. The current move is
    // already counted, so failedMove is 1 for a fault in the first turn and 0 for one in the first
    // deal.
    void Fail(const std::string& what) {
        if (!report_.failure) {
            report_.failure = what;
            report_.failedMove = report_.moves;
        }
    }

    void StartGame() {
        game_.NewGame();
        if (auto broken = CheckGameState(game_)) {
            Fail("new game: " + *broken);
        }
        // The turn checker needs its starting state from each new deal before the next CheckTurn.
        turns_.Start(game_);
    }

    // The last turn of a game: checked as it stands before the next game wipes it.
    void GameOver() {
        // Runs inside the target press, while Turn is still waiting for MousePress to return; the
        // flag tells Turn that the board it then sees belongs to another game.
        ended_ = true;
        if (auto broken = CheckGameState(game_)) {
            Fail(*broken);
        } else if (auto turn = turns_.CheckTurn(game_, true)) {
            Fail(*turn);
        }
        Finish();
    }

    // Must run before the next deal, while RunsRemoved and Score still belong to the finished
    // game. Stuck games pass through here too, so they count towards the requested number.
    void Finish() {
        ++report_.games;
        report_.runsRemoved += game_.RunsRemoved;
        report_.totalScore += game_.Score;
        report_.bestScore = std::max(report_.bestScore, game_.Score);
    }

    void Turn() {
        const std::optional<BotMove> move = bot_.ChooseMove(game_);
        if (!move) {
            // Every ball is walled in: the player's way out is the menu's new game.
            ++report_.stuckGames;
            Finish();
            StartGame();
            return;
        }
        ++report_.moves;
        game_.MousePress(MouseButton::Left, PixelX(move->fromX), PixelY(move->fromY));
        if (!game_.Selected || game_.SelX != move->fromX || game_.SelY != move->fromY) {
            Fail("a press on the ball did not select it");
            return;
        }
        ended_ = false;
        // Cleared so that a refusal message quotes only what this press reported.
        outward_.lastStatus.clear();
        game_.MousePress(MouseButton::Left, PixelX(move->toX), PixelY(move->toY));
        if (ended_) {
            if (!report_.failure) {
                // The press has dealt the next game already.
                if (auto broken = CheckGameState(game_)) {
                    Fail("new game: " + *broken);
                }
                // NewGame is not called here because the game has dealt for itself; only the
                // checker has to be restarted.
                turns_.Start(game_);
            }
            return;
        }
        // A completed move clears the selection, so a ball still selected means the game did not
        // accept the target.
        if (game_.Selected) {
            Fail("a reachable cell was refused: " + outward_.lastStatus);
        } else if (auto broken = CheckGameState(game_)) {
            Fail(*broken);
        } else if (auto turn = turns_.CheckTurn(game_, false)) {
            Fail(*turn);
        }
    }

    long long games_;
    Bot bot_;
    BotOutward outward_;
    NoWait waiter_;
    // Declared after outward_ and waiter_ because members are built in declaration order and the
    // game is constructed from both.
    Game game_{outward_, waiter_};
    TurnChecker turns_;
    BotReport report_;
    bool ended_ = false;
};

}  // namespace

BotReport PlayBotGames(long long games, std::uint32_t seed) {
    return SoakRun(games, seed).Run();
}

std::string BotReportJson(const BotReport& report) {
    // The ordered variant keeps the keys in the order they are added here.
    nlohmann::ordered_json json;
    json["games"] = report.games;
    json["moves"] = report.moves;
    json["runs_removed"] = report.runsRemoved;
    json["total_score"] = report.totalScore;
    json["best_score"] = report.bestScore;
    json["stuck_games"] = report.stuckGames;
    json["moves_per_second"] = report.seconds > 0 ? report.moves / report.seconds : 0.0;
    // The failure text, seed and move appear only after a failed run, so the presence of "failure"
    // tells the two outcomes apart.
    if (report.failure) {
        json["failure"] = *report.failure;
        json["seed"] = report.seed;
        json["move"] = report.failedMove;
    }
    return json.dump();
}

}  // namespace tarvo
