/*
 * Checks the rules of the 9 by 9 board: which coordinates are inside, which cells count as free,
 * and how announced balls become real ones. Boards are laid out by hand through the fixture, so no
 * random draw is involved.
 */
#include "tests/engine/fixture.h"

namespace tarvo::testing {
namespace {

using BoardTest = GameTest;

TEST(InBoundsTest, AcceptsOnlyTheNineByNineCells) {
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{0, 0, true},  {8, 8, true},   {8, 0, true},   {0, 8, true},
                          {9, 0, false}, {0, 9, false},  {-1, 0, false}, {0, -1, false},
                          {9, 9, false}, {-1, 8, false}, {8, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Game::InBounds(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(BoardTest, AnnouncedCellsKeepTheBoardFromBeingFull) {
    FillWithoutRuns();
    Announce({{2, 3, 5}, {7, 7, 1}, {0, 8, 9}});
    // Announce only fills the list, so the cells must be emptied by hand on the full board.
    for (const TNextBall& b : game.NextBalls) {
        game.Board[b.X][b.Y] = 0;
    }
    EXPECT_FALSE(game.IsBoardFull());
    EXPECT_EQ(game.CountFreeCells(), 3);

    game.CommitNextBalls();
    EXPECT_TRUE(game.IsBoardFull());
    EXPECT_EQ(game.CountFreeCells(), 0);
}

TEST_F(BoardTest, CommittedBallsLandAndStaleEntriesNoLongerCount) {
    Announce({{4, 4, 3}, {1, 1, 8}});
    EXPECT_TRUE(game.IsAnnouncedCell(4, 4));
    EXPECT_TRUE(game.IsAnnouncedCell(1, 1));
    EXPECT_FALSE(game.IsAnnouncedCell(4, 1));

    game.CommitNextBalls();
    EXPECT_EQ(game.NextCount, 0);
    EXPECT_EQ(game.Board[4][4], 3);
    EXPECT_EQ(game.Board[1][1], 8);
    // 81 cells less the two balls that landed.
    EXPECT_EQ(game.CountFreeCells(), 79);
    EXPECT_FALSE(game.IsAnnouncedCell(4, 4));
    EXPECT_FALSE(game.IsAnnouncedCell(1, 1));
}

TEST_F(BoardTest, IsAnnouncedCellLooksOnlyAtTheValidEntries) {
    Announce({{0, 0, 1}, {5, 6, 2}, {8, 8, 3}});
    // The other two entries stay in the array, but only those below NextCount are valid.
    game.NextCount = 1;
    EXPECT_TRUE(game.IsAnnouncedCell(0, 0));
    EXPECT_FALSE(game.IsAnnouncedCell(5, 6));
    EXPECT_FALSE(game.IsAnnouncedCell(8, 8));
}

}  // namespace
}  // namespace tarvo::testing
