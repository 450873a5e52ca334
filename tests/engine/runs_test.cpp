/*
 * Checks how runs of equal colour are measured, removed and scored. Balls are written straight to
 * the board, then the measuring or the removal is called directly, without a move or a press. Each
 * removal case starts from a cleared board and compares the counters, the sounds and all cells
 * afterwards.
 */
#include <vector>

#include "tests/engine/fixture.h"

namespace tarvo::testing {
namespace {

using RunsTest = GameTest;

// The values are passed to RunLength as plain ints, so they must match its numbering of
// directions. Rows count downwards: Falling steps by 1,1 and Rising by 1,-1.
enum Direction { Row = 0, Column = 1, Falling = 2, Rising = 3 };

// Gives length balls from x,y onwards, each dx,dy further. Line(0, 8, 1, -1, 3, 4) yields 0,8 then
// 1,7 then 2,6. Nothing is clipped, so the caller must keep the last ball on the board.
std::vector<Ball> Line(int x, int y, int dx, int dy, int length, int color) {
    std::vector<Ball> balls;
    for (int i = 0; i < length; ++i) {
        balls.push_back({x + i * dx, y + i * dy, color});
    }
    return balls;
}

std::vector<Ball> Join(std::initializer_list<std::vector<Ball>> parts) {
    std::vector<Ball> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A cell whose predecessor in the given direction has the same colour yields 0, as does an empty
// cell; a lone ball yields 1. So 5,2 reports the whole row of 4 while 6,2 and 8,2 report 0, which
// keeps one run from being counted several times.
TEST_F(RunsTest, RunLengthIsMeasuredOnlyAtTheFirstCellOfARun) {
    Place({{0, 8, 4}, {1, 7, 4}, {2, 6, 4}, {5, 2, 6}, {6, 2, 6}, {7, 2, 6}, {8, 2, 6}});
    struct Case {
        int x, y, direction, length;
    };
    const Case cases[] = {
        {0, 8, Rising, 3},  {1, 7, Rising, 0},  {2, 6, Rising, 0}, {0, 8, Row, 1},
        {0, 8, Column, 1},  {0, 8, Falling, 1}, {5, 2, Row, 4},    {6, 2, Row, 0},
        {8, 2, Row, 0},     {8, 2, Column, 1},  {4, 4, Row, 0},    {4, 2, Row, 0},
        {2, 6, Falling, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game.RunLength(c.x, c.y, c.direction), c.length)
            << c.x << "," << c.y << " direction " << c.direction;
    }
}

TEST_F(RunsTest, RunsAreRemovedCountedAndScored) {
    struct Case {
        const char* name;
        std::vector<Ball> balls;
        int runs;
        unsigned score;
        std::vector<Ball> survivors;
    };
    // The expected scores follow 100 for three balls and 100 more for each further one: five give
    // 300, nine give 700. A ball shared by crossing runs counts in both, so the L of five balls
    // makes two runs of three and 200 points.
    const std::vector<Case> cases = {
        {"row of five", Line(0, 4, 1, 0, 5, 2), 1, 300, {}},
        {"column of four", Line(3, 2, 0, 1, 4, 5), 1, 200, {}},
        {"falling diagonal of three", Line(0, 0, 1, 1, 3, 1), 1, 100, {}},
        {"rising diagonal of three", Line(0, 8, 1, -1, 3, 4), 1, 100, {}},
        {"run against the right edge", Line(6, 0, 1, 0, 3, 3), 1, 100, {}},
        {"run against the bottom edge", Line(8, 5, 0, 1, 4, 7), 1, 200, {}},
        {"full row of nine", Line(0, 8, 1, 0, 9, 9), 1, 700, {}},
        {"full column of nine", Line(8, 0, 0, 1, 9, 6), 1, 700, {}},
        {"full falling diagonal of nine", Line(0, 0, 1, 1, 9, 3), 1, 700, {}},
        {"crossing in an L", Join({Line(0, 0, 1, 0, 3, 6), Line(0, 1, 0, 1, 2, 6)}), 2, 200, {}},
        {"crossing in a plus", Join({Line(3, 4, 1, 0, 3, 7), {{4, 3, 7}, {4, 5, 7}}}), 2, 200, {}},
        // Three rows, three columns and both long diagonals.
        {"block of three by three",
         Join({Line(3, 3, 1, 0, 3, 8), Line(3, 4, 1, 0, 3, 8), Line(3, 5, 1, 0, 3, 8)}),
         8,
         800,
         {}},
        {"split row",
         Join({Line(0, 0, 1, 0, 3, 1), {{3, 0, 2}}, Line(4, 0, 1, 0, 3, 1)}),
         2,
         200,
         {{3, 0, 2}}},
        {"run of two", Line(2, 2, 1, 0, 2, 5), 0, 0, {{2, 2, 5}, {3, 2, 5}}},
        {"three in a row of two colours",
         Join({Line(0, 6, 1, 0, 2, 1), Line(2, 6, 1, 0, 3, 2)}),
         1,
         100,
         {{0, 6, 1}, {1, 6, 1}}},
        {"broken diagonal",
         {{0, 0, 4}, {1, 1, 4}, {3, 3, 4}, {4, 4, 4}},
         0,
         0,
         {{0, 0, 4}, {1, 1, 4}, {3, 3, 4}, {4, 4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearBoard();
        outward.effects.clear();
        // Starting from totals other than zero shows that the removal adds to them instead of
        // overwriting them.
        game.Score = 1000;
        game.RunsRemoved = 5;
        for (const Ball& b : c.balls) {
            game.Board[b.x][b.y] = b.color;
        }

        game.RemoveRuns();

        EXPECT_EQ(game.RunsRemoved, 5 + c.runs);
        EXPECT_EQ(game.Score, 1000 + c.score);
        // One sound per run, not per ball or per call; with no runs the expected list is empty.
        EXPECT_EQ(outward.effects, std::vector<int>(c.runs, Effect::Point));
        // Starts as all zeros, so each cell not named among the survivors is expected to be empty.
        Grid expected = {};
        for (const Ball& b : c.survivors) {
            expected[b.x][b.y] = b.color;
        }
        for (int x = 0; x < GameParams::Cols; ++x) {
            for (int y = 0; y < GameParams::Rows; ++y) {
                EXPECT_EQ(game.Board[x][y], expected[x][y]) << x << "," << y;
            }
        }
    }
}

// Showing the emptied cells is left to the caller of RemoveRuns.
TEST_F(RunsTest, RemovingRunsDoesNotRedraw) {
    Place({{0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
    game.RemoveRuns();
    EXPECT_EQ(game.RunsRemoved, 1);
    EXPECT_TRUE(outward.frames.empty());
}

}  // namespace
}  // namespace tarvo::testing
