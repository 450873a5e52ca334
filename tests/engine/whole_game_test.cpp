/*
 * Plays whole games through mouse presses and checks the rules that must hold after each move and
 * at the end. A simple player tries balls and targets in a fixed order, so a seed determines the
 * entire game, and it collects the outcome for the tests to compare. The loop runs until the
 * outward object has counted a Game Over, so the records must be cleared before each game. By then
 * the game has already started the next one, and final figures therefore come from the state
 * recorded at the dialog.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/fixture.h"

namespace tarvo::testing {
namespace {

using Cells = std::vector<std::pair<int, int>>;

int CountBalls(const Game& game) {
    return 81 - game.CountFreeCells();
}

class WholeGameTest : public GameTest {
protected:
    struct Outcome {
        int moves = 0;
        std::uint32_t finalScore = 0;
        std::int32_t finalRuns = 0;
        std::vector<std::string> statuses;
        std::vector<int> effects;
    };

    // Lists cells column by column, top to bottom, which fixes the player's order. Announced cells
    // are left out of the empty ones: a press there is refused with a different text, which
    // PlayToTheEnd would mistake for a completed move.
    Cells Where(bool wantBall) const {
        Cells cells;
        for (int x = 0; x < GameParams::Cols; ++x) {
            for (int y = 0; y < GameParams::Rows; ++y) {
                const bool ball = game.Board[x][y] != 0;
                if (ball == wantBall && (ball || !game.IsAnnouncedCell(x, y))) {
                    cells.push_back({x, y});
                }
            }
        }
        return cells;
    }

    void CheckAnnouncedBalls() {
        // A failed ASSERT returns from this helper alone, so the game being played continues.
        ASSERT_EQ(game.NextCount, std::min(3, game.CountFreeCells()));
        for (int i = 0; i < game.NextCount; ++i) {
            const TNextBall& b = game.NextBalls[i];
            EXPECT_EQ(game.Board[b.X][b.Y], 0);
            EXPECT_GE(b.Color, 1);
            EXPECT_LE(b.Color, GameParams::Colors);
            for (int j = 0; j < i; ++j) {
                EXPECT_FALSE(b.X == game.NextBalls[j].X && b.Y == game.NextBalls[j].Y);
            }
        }
    }

    // Plays with presses only: the first ball that can move goes to the first free cell it
    // reaches, until the Game Over dialog is asked for.
    Outcome PlayToTheEnd(std::uint32_t seed) {
        game.Random.Seed(seed);
        game.NewGame();
        Outcome outcome;
        while (outward.gameOvers == 0) {
            // Ends a game that would otherwise loop forever. ADD_FAILURE is used because ASSERT
            // macros need a function returning void.
            if (outcome.moves > 500) {
                ADD_FAILURE() << "the game does not end";
                break;
            }
            const int ballsBefore = CountBalls(game);
            const int landing = game.NextCount;
            const std::int32_t runsBefore = game.RunsRemoved;
            const std::uint32_t scoreBefore = game.Score;
            bool moved = false;
            // The list is built once and stays valid, since refused presses do not change the
            // board and the loop is left as soon as a move succeeds or the game ends.
            for (const auto& ball : Where(true)) {
                PressCell(ball.first, ball.second);
                if (!game.Selected) {
                    ADD_FAILURE() << "a press on a ball did not select it";
                    return outcome;
                }
                // A refusal keeps the ball selected, so the next target can be pressed straight
                // away.
                for (const auto& target : Where(false)) {
                    // A position is kept rather than an iterator, because the press appends texts
                    // and may reallocate the vector. Searching from here on ignores refusals of
                    // earlier presses.
                    const auto statusCount = static_cast<std::ptrdiff_t>(outward.statuses.size());
                    PressCell(target.first, target.second);
                    moved =
                        std::find(outward.statuses.begin() + statusCount, outward.statuses.end(),
                                  "There are not way.") == outward.statuses.end();
                    // The end-of-game test runs after a refusal too.
                    if (moved || outward.gameOvers > 0) {
                        break;
                    }
                }
                if (moved || outward.gameOvers > 0) {
                    break;
                }
            }
            // The board now belongs to the new game, so the checks below, which compare with the
            // counts before the move, must be skipped. The last press counts as a move unless it
            // was refused.
            if (outward.gameOvers > 0) {
                outcome.moves += moved ? 1 : 0;
                break;
            }
            if (!moved) {
                ADD_FAILURE() << "no ball can move, yet the game goes on";
                break;
            }
            ++outcome.moves;
            EXPECT_FALSE(game.Selected);
            CheckAnnouncedBalls();
            // Moving a ball keeps the number of balls, so without a run it grows by those that
            // landed: 10 balls and 3 landing give 13. A run takes at least three away and brings
            // at least 100 points.
            if (game.RunsRemoved == runsBefore) {
                EXPECT_EQ(CountBalls(game), ballsBefore + landing);
                EXPECT_EQ(game.Score, scoreBefore);
            } else {
                EXPECT_LT(CountBalls(game), ballsBefore + landing);
                EXPECT_GE(game.Score, scoreBefore + 100u * (game.RunsRemoved - runsBefore));
            }
        }
        // Stays at zero when the game was broken off before any dialog.
        if (outward.gameOverStates.size() == 1) {
            outcome.finalScore = outward.gameOverStates[0].score;
            outcome.finalRuns = outward.gameOverStates[0].runs;
        }
        outcome.statuses = outward.statuses;
        outcome.effects = outward.effects;
        return outcome;
    }
};

TEST_F(WholeGameTest, AGamePlayedByPressesEndsAndANewGameFollows) {
    for (std::uint32_t seed : {0u, 1u, 2u, 999u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        ForgetRecords();
        const Outcome outcome = PlayToTheEnd(seed);

        ASSERT_EQ(outward.gameOverStates.size(), 1u);
        EXPECT_LE(outward.gameOverStates[0].freeCells, GameParams::BallsPerTurn);
        EXPECT_GT(outcome.moves, 10);
        // Each removed run plays one sound, so the sounds of the whole game must add up to the run
        // count at the dialog.
        EXPECT_EQ(std::count(outcome.effects.begin(), outcome.effects.end(), Effect::Point),
                  outcome.finalRuns);
        EXPECT_GE(outcome.finalScore, 100u * outcome.finalRuns);
        EXPECT_EQ(outcome.finalScore % 100, 0u);
        for (int wait : waiter.waits) {
            EXPECT_EQ(wait, GameParams::StepDelayMs);
        }
        // Every move takes at least one step, and each step waits once.
        EXPECT_GE(waiter.waits.size(), static_cast<std::size_t>(outcome.moves));

        // The new game that follows the dialog.
        EXPECT_EQ(outward.statuses.back(), "New game started.");
        EXPECT_EQ(outward.effects.back(), Effect::NewGame);
        // One restart comes from the NewGame call that opens the game, the other from the new game
        // after the dialog.
        EXPECT_EQ(outward.musicRestarts, 2);
        EXPECT_EQ(game.Score, 0u);
        EXPECT_EQ(game.RunsRemoved, 0);
        EXPECT_FALSE(game.Selected);
        EXPECT_EQ(game.CountFreeCells(), 78);
        CheckAnnouncedBalls();

        // ...and it can be played.
        const auto ball = Where(true).front();
        // Picked before the presses, because the move changes which cells are free and which are
        // announced.
        const auto target = Where(false).back();
        PressCell(ball.first, ball.second);
        PressCell(target.first, target.second);
        EXPECT_EQ(game.Board[ball.first][ball.second], 0);
        EXPECT_NE(game.Board[target.first][target.second], 0);
        // Three balls dealt and three landed leave 81 - 6 = 75 cells, provided that they form no
        // run with these seeds.
        EXPECT_EQ(game.CountFreeCells(), 75);
        CheckAnnouncedBalls();
    }
}

TEST_F(WholeGameTest, TheSameSeedPlaysTheSameGame) {
    const Outcome first = PlayToTheEnd(42);
    Grid board;
    // Copies the board of the game that follows the dialog. It comes from later draws of the same
    // random sequence, so comparing it also shows that both games used up equally many draws.
    std::copy(&game.Board[0][0], &game.Board[0][0] + 81, &board[0][0]);
    // Without this the second game would find a Game Over already counted and would not play a
    // single move.
    ForgetRecords();

    const Outcome second = PlayToTheEnd(42);
    ForgetRecords();

    EXPECT_EQ(first.moves, second.moves);
    EXPECT_EQ(first.finalScore, second.finalScore);
    EXPECT_EQ(first.statuses, second.statuses);
    EXPECT_EQ(first.effects, second.effects);
    EXPECT_TRUE(std::equal(&board[0][0], &board[0][0] + 81, &game.Board[0][0]));
}

}  // namespace
}  // namespace tarvo::testing
