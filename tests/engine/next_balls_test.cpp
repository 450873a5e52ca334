/*
 * Checks how the next balls are drawn: reproducibly from a seed, on distinct empty cells, and
 * without touching the board until they are committed. Tests set the seed first and then choose
 * balls or deal a game, because each draw moves the generator's state on. Some compare exact known
 * results, so a change in the number or order of draws breaks them even if the balls remain valid.
 */
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "tests/engine/fixture.h"

namespace tarvo::testing {
namespace {

using NextBallsTest = GameTest;

TEST_F(NextBallsTest, SeedZeroChoosesTheKnownBallsInOrder) {
    game.Random.Seed(0);
    game.ChooseNextBalls(GameParams::BallsPerTurn);
    // The ball chosen last is entry 0.
    ASSERT_EQ(game.NextCount, 3);
    // These are the three balls that the first game from seed 0 puts on the board in the next
    // test.
    const Ball expected[] = {{0, 7, 8}, {1, 1, 8}, {4, 4, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game.NextBalls[i].X, expected[i].x) << i;
        EXPECT_EQ(game.NextBalls[i].Y, expected[i].y) << i;
        EXPECT_EQ(game.NextBalls[i].Color, expected[i].color) << i;
    }
    // Choosing only announces, so the board is still empty.
    EXPECT_EQ(game.CountFreeCells(), 81);
}

TEST_F(NextBallsTest, SeedZeroDealsTheKnownFirstGame) {
    game.Random.Seed(0);
    game.NewGame();

    // NewGame lands the first three balls, leaving 81 - 3 = 78 free cells, and then draws three
    // more to announce.
    EXPECT_EQ(game.Board[4][4], 3);
    EXPECT_EQ(game.Board[1][1], 8);
    EXPECT_EQ(game.Board[0][7], 8);
    EXPECT_EQ(game.CountFreeCells(), 78);

    ASSERT_EQ(game.NextCount, 3);
    const Ball announced[] = {{0, 8, 1}, {6, 1, 4}, {5, 7, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game.NextBalls[i].X, announced[i].x) << i;
        EXPECT_EQ(game.NextBalls[i].Y, announced[i].y) << i;
        EXPECT_EQ(game.NextBalls[i].Color, announced[i].color) << i;
        // An announced ball is not on the board yet; its cell still reads as empty.
        EXPECT_EQ(game.Board[announced[i].x][announced[i].y], 0) << i;
    }

    EXPECT_EQ(game.Score, 0u);
    EXPECT_EQ(game.RunsRemoved, 0);
    EXPECT_FALSE(game.Selected);
    EXPECT_EQ(outward.effects, std::vector<int>{Effect::NewGame});
    EXPECT_EQ(outward.statuses, std::vector<std::string>{"New game started."});
    EXPECT_EQ(outward.frames, std::vector<Depth>{Depth::Full});
    EXPECT_EQ(outward.musicRestarts, 1);
}

TEST(RandomSourceTest, TheSameSeedGivesTheSameSequence) {
    for (std::uint32_t seed : {0u, 1u, 999u, 0xFFFFFFFFu}) {
        RandomSource a;
        RandomSource b;
        a.Seed(seed);
        // Puts b one draw ahead of a, so equal sequences show that Seed discards the earlier
        // state.
        b.Next();  // seeding starts over whatever was drawn before
        b.Seed(seed);
        for (int i = 0; i < 1000; ++i) {
            const int value = a.Next();
            ASSERT_EQ(value, b.Next()) << "seed " << seed << " draw " << i;
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 32767);
        }
    }
}

TEST_F(NextBallsTest, AnnouncesUpToThreeBallsOnDistinctEmptyCells) {
    // Empty cells at entry, and how many balls that must give.
    struct Case {
        int emptyCells;
        int announced;
    };
    // Covers more empty cells than balls, exactly as many, and fewer, where the announcement
    // shrinks to what fits.
    const Case cases[] = {{81, 3}, {40, 3}, {4, 3}, {3, 3}, {2, 2}, {1, 1}};
    for (const Case& c : cases) {
        for (std::uint32_t seed = 0; seed < 50; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.emptyCells << " empty, seed " << seed);
            // A stride coprime to 81 spreads the empty cells over the board.
            FillWithoutRuns();
            std::set<std::pair<int, int>> empty;
            for (int i = 0; i < c.emptyCells; ++i) {
                // As 20 and 81 share no factor, the first 81 values are all different. Cells run
                // 0, 20, 40, 60, 80, 19, which is (0,0), (2,2), (4,4), (6,6), (8,8), (2,1).
                const int cell = i * 20 % 81;
                game.Board[cell / 9][cell % 9] = 0;
                empty.insert({cell / 9, cell % 9});
            }
            Grid before;
            // Keeps a copy of the board as 81 values in a row, to show afterwards that choosing
            // changed none of them.
            std::copy(&game.Board[0][0], &game.Board[0][0] + 81, &before[0][0]);
            game.Random.Seed(seed);

            game.ChooseNextBalls(GameParams::BallsPerTurn);

            ASSERT_EQ(game.NextCount, c.announced);
            std::set<std::pair<int, int>> cells;
            for (int i = 0; i < game.NextCount; ++i) {
                const TNextBall& b = game.NextBalls[i];
                EXPECT_TRUE(empty.count({b.X, b.Y})) << b.X << "," << b.Y;
                EXPECT_GE(b.Color, 1);
                EXPECT_LE(b.Color, GameParams::Colors);
                cells.insert({b.X, b.Y});
            }
            // The set merges equal cells, so two balls on one cell would make it smaller than the
            // count.
            EXPECT_EQ(static_cast<int>(cells.size()), c.announced);
            EXPECT_TRUE(std::equal(&before[0][0], &before[0][0] + 81, &game.Board[0][0]));
        }
    }
}

TEST_F(NextBallsTest, WithOneEmptyCellEntryZeroHoldsIt) {
    FillWithoutRuns();
    game.Board[3][6] = 0;
    game.Random.Seed(7);
    game.ChooseNextBalls(GameParams::BallsPerTurn);
    ASSERT_EQ(game.NextCount, 1);
    EXPECT_EQ(game.NextBalls[0].X, 3);
    EXPECT_EQ(game.NextBalls[0].Y, 6);
    EXPECT_EQ(game.Board[3][6], 0);
}

TEST_F(NextBallsTest, AFullBoardGetsNothingAfterOneAttempt) {
    FillWithoutRuns();
    // Leaves an old announcement behind, to show that a choice that finds no room also clears the
    // list.
    Announce({{1, 2, 3}});
    game.Random.Seed(5);
    // A copy, so drawing from it does not advance the game's own generator. One attempt costs two
    // draws, and the equal states below show that the game gave up after exactly that many.
    RandomSource afterOneAttempt = game.Random;
    afterOneAttempt.Next();
    afterOneAttempt.Next();

    game.ChooseNextBalls(GameParams::BallsPerTurn);

    EXPECT_EQ(game.NextCount, 0);
    EXPECT_FALSE(game.IsAnnouncedCell(1, 2));
    EXPECT_EQ(game.Random.State(), afterOneAttempt.State());
    EXPECT_TRUE(game.IsBoardFull());
}

TEST_F(NextBallsTest, NewGamesContinueTheSequenceWithoutReseeding) {
    game.Random.Seed(0);
    game.NewGame();
    const std::uint32_t afterFirstDeal = game.Random.State();
    game.NewGame();
    // If NewGame seeded again, the second deal would end in the same state as the first.
    EXPECT_NE(game.Random.State(), afterFirstDeal);
    EXPECT_EQ(game.CountFreeCells(), 78);
    EXPECT_EQ(game.NextCount, 3);

    // The same seed replays the same two deals.
    RecordingOutward otherOutward;
    // A second game from the same seed must match in both board and generator state, so the deals
    // depend on nothing but the seed.
    Game other(otherOutward, waiter);
    other.Random.Seed(0);
    other.NewGame();
    other.NewGame();
    EXPECT_TRUE(std::equal(&game.Board[0][0], &game.Board[0][0] + 81, &other.Board[0][0]));
    EXPECT_EQ(game.Random.State(), other.Random.State());
}

}  // namespace
}  // namespace tarvo::testing
