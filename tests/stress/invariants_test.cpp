/*
 * Tests the checks that guard the game's state and its turns. Hand-made faults must each be
 * reported, while sound states and turns must give no message. CheckGameState judges one position
 * by itself; TurnChecker is given the position before a turn with Start and compares it with the
 * one after in CheckTurn. The bot then drives whole games through the same engine, and its report
 * is tested for plausible totals, repeatability and its JSON form.
 */
#include "engine/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/recording.h"
#include "tools/bot/bot.h"

namespace tarvo {
namespace {

class InvariantsTest : public ::testing::Test {
protected:
    // The seed is set before NewGame draws from it, so every test starts from the same position.
    InvariantsTest() {
        game.Random.Seed(7);
        game.NewGame();
    }

    // Plays one move of the bot's choice, as two presses.
    void PlayOneMove() {
        // The first press picks the ball up and the second sends it off. A selection still
        // standing afterwards means the move was refused. A failed ASSERT here leaves only this
        // helper, not the test that called it.
        Bot bot(3);
        const std::optional<BotMove> move = bot.ChooseMove(game);
        ASSERT_TRUE(move.has_value());
        game.HandleCellClick(move->fromX, move->fromY, MouseButton::Left);
        game.HandleCellClick(move->toX, move->toY, MouseButton::Left);
        ASSERT_FALSE(game.Selected);
    }

    // Both doubles stand before the game because members are built in order and the game is handed
    // them.
    testing::RecordingOutward outward;
    testing::RecordingWaiter waiter;
    Game game{outward, waiter};
};

TEST_F(InvariantsTest, EveryBrokenStateIsNamed) {
    // The cases below alter entries 0 and 1, which are checked only while NextCount covers them.
    ASSERT_GE(game.NextCount, 2);
    const TNextBall first = game.NextBalls[0];
    int ballX = -1;
    int ballY = -1;
    for (int x = 0; x < GameParams::Cols; ++x) {
        for (int y = 0; y < GameParams::Rows; ++y) {
            if (game.Board[x][y] != 0) {
                ballX = x;
                ballY = y;
            }
        }
    }
    ASSERT_GE(ballX, 0);

    const struct {
        const char* name;
        std::function<void(Game&)> breakIt;
    } cases[] = {
        {"cell above the colours", [](Game& g) { g.Board[4][4] = GameParams::Colors + 1; }},
        {"negative cell", [](Game& g) { g.Board[0][8] = -1; }},
        {"NextCount above a turn", [](Game& g) { g.NextCount = GameParams::BallsPerTurn + 1; }},
        {"negative NextCount", [](Game& g) { g.NextCount = -1; }},
        {"announced off the board", [](Game& g) { g.NextBalls[1].X = GameParams::Cols; }},
        {"announced above the board", [](Game& g) { g.NextBalls[1].Y = -1; }},
        {"announced colour 0", [](Game& g) { g.NextBalls[0].Color = 0; }},
        {"announced colour 10", [](Game& g) { g.NextBalls[0].Color = GameParams::Colors + 1; }},
        {"announced on a ball",
         [&](Game& g) {
             g.NextBalls[1] = {ballX, ballY, 1};
         }},
        {"announced twice",
         [&](Game& g) {
             g.NextBalls[1] = {first.X, first.Y, 2};
         }},
    };
    // The untouched game must pass first, or a case could succeed on a fault that was there
    // already.
    ASSERT_EQ(CheckGameState(game), std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one fault from hiding the next.
        Game broken = game;
        c.breakIt(broken);
        const std::optional<std::string> found = CheckGameState(broken);
        ASSERT_TRUE(found.has_value());
        EXPECT_FALSE(found->empty());
    }
}

TEST_F(InvariantsTest, StaleEntriesBeyondNextCountAreNotChecked) {
    // This entry is wrong in position and colour, but a NextCount of 2 leaves just entries 0 and 1
    // in force.
    game.NextBalls[2] = {-5, 40, 99};
    game.NextCount = 2;
    EXPECT_EQ(CheckGameState(game), std::nullopt);
}

// The first `balls` cells in storage order hold balls, the rest are empty.
void FillBalls(Game& game, int balls) {
    game.ClearBoard();
    for (int i = 0; i < balls; ++i) {
        // Columns fill one after another: with nine rows and nine colours, i = 30 lands on
        // Board[3][3] in colour 4.
        game.Board[i / GameParams::Rows][i % GameParams::Rows] = 1 + i % GameParams::Colors;
    }
}

// Every turn starts at score 500 with 5 runs removed and 3 balls announced. From 30 balls a plain
// turn gives 33; one run of three brings that back to 30, and two runs crossing in a shared ball
// take five, leaving 28. Ending at 31 with one run counted would mean it took only two balls. At
// 78 balls just three of the 81 cells are free, and the game has to be over.
TEST_F(InvariantsTest, TurnsThatCouldNotHappenAreCaught) {
    const struct {
        const char* name;
        int ballsBefore;
        int ballsAfter;
        std::uint32_t score;
        std::int32_t runs;
        bool gameOver;
        const char* found;  // part of the message, or null when the turn is sound
    } cases[] = {
        {"three balls land", 30, 33, 500, 5, false, nullptr},
        {"a run goes", 30, 30, 600, 6, false, nullptr},
        {"two crossing runs go", 30, 28, 800, 7, false, nullptr},
        {"the last turn", 75, 78, 500, 5, true, nullptr},
        {"score falls", 30, 33, 400, 5, false, "Score fell"},
        {"runs fall", 30, 33, 500, 4, false, "RunsRemoved fell"},
        {"points with no run", 30, 33, 600, 5, false, "points"},
        {"a run with no points", 30, 30, 500, 6, false, "points"},
        {"a ball vanishes", 30, 32, 500, 5, false, "balls"},
        {"a run that takes too few", 30, 31, 600, 6, false, "balls"},
        {"goes on when full", 75, 78, 500, 5, false, "goes on"},
        {"over with room to spare", 30, 33, 500, 5, true, "ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game before = game;
        FillBalls(before, c.ballsBefore);
        before.NextCount = 3;
        before.Score = 500;
        before.RunsRemoved = 5;
        Game after = before;
        FillBalls(after, c.ballsAfter);
        after.NextCount = 0;
        after.Score = c.score;
        after.RunsRemoved = c.runs;
        TurnChecker checker;
        checker.Start(before);
        const std::optional<std::string> found = checker.CheckTurn(after, c.gameOver);
        if (c.found == nullptr) {
            EXPECT_EQ(found, std::nullopt);
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_NE(found->find(c.found), std::string::npos) << *found;
        }
    }
}

TEST_F(InvariantsTest, ARealTurnPasses) {
    TurnChecker turns;
    // Start has to see the game before the move, as CheckTurn measures the change from there.
    turns.Start(game);
    PlayOneMove();
    EXPECT_EQ(CheckGameState(game), std::nullopt);
    EXPECT_EQ(turns.CheckTurn(game, false), std::nullopt);
}

// A run of three earns 100 points. With only 50 left below the top, plain unsigned addition would
// wrap to 49, so the score must stop at the top. With exactly 100 left it arrives there without
// being cut. A negative run count still goes up by one.
TEST_F(InvariantsTest, CountersAtTheirTopStayThereWhenARunIsRemoved) {
    // Counters a loaded file can set: a run must not wrap them round to small numbers.
    const struct {
        std::uint32_t score;
        std::int32_t runs;
        std::uint32_t scoreAfter;
        std::int32_t runsAfter;
    } cases[] = {
        {0xFFFFFFFFu, 0x7FFFFFFF, 0xFFFFFFFFu, 0x7FFFFFFF},
        {0xFFFFFFFFu - 50, 7, 0xFFFFFFFFu, 8},
        {0xFFFFFFFFu - 100, -10, 0xFFFFFFFFu, -9},
    };
    for (const auto& c : cases) {
        game.ClearBoard();
        for (int x = 0; x < 3; ++x) {
            game.Board[x][0] = 4;
        }
        game.Score = c.score;
        game.RunsRemoved = c.runs;
        TurnChecker turns;
        turns.Start(game);
        game.RemoveRuns();
        EXPECT_EQ(game.Score, c.scoreAfter);
        EXPECT_EQ(game.RunsRemoved, c.runsAfter);
        // The emptied cell shows that the run really went, since in the first case neither counter
        // moves.
        EXPECT_EQ(game.Board[0][0], 0);
    }
}

TEST(BotTest, PlaysWholeGamesThatRemoveRunsAndBreakNothing) {
    const BotReport report = PlayBotGames(40, 11);
    EXPECT_EQ(report.failure, std::nullopt)
        << report.failure.value_or("") << " at move " << report.failedMove;
    EXPECT_EQ(report.games, 40);
    // Each game runs well past its first turns and clears runs along the way.
    EXPECT_GT(report.moves, 40 * 10);
    EXPECT_GT(report.runsRemoved, 40);
    // No run is worth less than 100 points, which ties the two totals together.
    EXPECT_GE(report.totalScore, 100ull * static_cast<unsigned long long>(report.runsRemoved));
    EXPECT_LE(report.bestScore, report.totalScore);
}

TEST(BotTest, TheSameSeedPlaysTheSameGames) {
    const BotReport a = PlayBotGames(5, 99);
    const BotReport b = PlayBotGames(5, 99);
    const BotReport c = PlayBotGames(5, 100);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.totalScore, b.totalScore);
    EXPECT_EQ(a.runsRemoved, b.runsRemoved);
    // A different seed must change something, or a seed that was ignored would pass the checks
    // above. Weighting the moves lets one number differ when either figure does, unless the score
    // makes up exactly 1000003 points per move.
    EXPECT_NE(a.moves * 1000003ll + static_cast<long long>(a.totalScore),
              c.moves * 1000003ll + static_cast<long long>(c.totalScore));
}

TEST(BotTest, ReportIsOneJsonObjectWithTheFailureWhenThereIsOne) {
    BotReport report;
    report.games = 3;
    report.moves = 120;
    report.seconds = 2;
    // The whole text is compared, so key order counts too: 120 moves in 2 seconds give 60.0, and
    // no failure, seed or move appears until a failure is set.
    EXPECT_EQ(BotReportJson(report),
              R"({"games":3,"moves":120,"runs_removed":0,"total_score":0,"best_score":0,)"
              R"("stuck_games":0,"moves_per_second":60.0})");
    report.failure = "NextCount is 4";
    report.failedMove = 17;
    report.seed = 5;
    const std::string json = BotReportJson(report);
    EXPECT_NE(json.find(R"("failure":"NextCount is 4","seed":5,"move":17)"), std::string::npos)
        << json;
}

}  // namespace
}  // namespace tarvo
