/*
 * Checks how a selected ball finds its way and walks it: the route chosen, the redraw and wait at
 * each step, and the state left when no way exists. The fixture writes the ball and the selection
 * straight into the game and then calls the walk itself, so no mouse press takes part. During the
 * walk the outward object reads the board back at each redraw, which turns the frames into a list
 * of visited cells to compare with the expected route.
 */
#include <utility>
#include <vector>

#include "tests/engine/fixture.h"

namespace tarvo::testing {
namespace {

using Cell = std::pair<int, int>;

// Records where the travelling ball (the only ball of its colour) stands at every redraw.
struct TrailOutward : RecordingOutward {
    // Has to be set before the first frame is composed, because ComposeFrame reads the board
    // through it.
    const Game* game = nullptr;
    int color = 0;
    std::vector<Cell> trail;

    void ComposeFrame(Depth depth) override {
        RecordingOutward::ComposeFrame(depth);
        for (int x = 0; x < GameParams::Cols; ++x) {
            for (int y = 0; y < GameParams::Rows; ++y) {
                if (game->Board[x][y] == color) {
                    trail.push_back({x, y});
                }
            }
        }
    }
};

class PathTest : public ::testing::Test {
protected:
    static constexpr int Traveller = 9;
    static constexpr int Wall = 1;

    TrailOutward outward;
    RecordingWaiter waiter;
    // Declared after outward and waiter because members are built in declaration order and the
    // game is handed both.
    Game game{outward, waiter};

    PathTest() {
        outward.game = &game;
        outward.color = Traveller;
    }

    void Walls(std::initializer_list<Cell> cells) {
        for (const Cell& c : cells) {
            game.Board[c.first][c.second] = Wall;
        }
    }

    // Returns the game's own answer: true once the ball has arrived, false when there is no way.
    // Walls must be on the board before this call, since the walk runs to its end inside it.
    bool Walk(Cell from, Cell to) {
        game.Board[from.first][from.second] = Traveller;
        game.Selected = true;
        game.SelX = from.first;
        game.SelY = from.second;
        return game.Walk(to.first, to.second);
    }
};

TEST_F(PathTest, TheBallTakesTheShortestPathPreferringRightLeftDownUp) {
    struct Case {
        const char* name;
        std::vector<Cell> walls;
        Cell from;
        Cell to;
        std::vector<Cell> trail;
    };
    // A trail leaves out the starting cell and ends on the target, so its length is the number of
    // steps. In "down before up" the wall at 1,4 leaves two detours of four steps, through row 5
    // and through row 3, and the one through row 5 must win.
    const std::vector<Case> cases = {
        {"right before down", {}, {0, 0}, {2, 2}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"left before down", {}, {2, 0}, {0, 2}, {{1, 0}, {0, 0}, {0, 1}, {0, 2}}},
        {"down before up", {{1, 4}}, {0, 4}, {2, 4}, {{0, 5}, {1, 5}, {2, 5}, {2, 4}}},
        {"a neighbour", {}, {4, 4}, {4, 3}, {{4, 3}}},
        {"around a wall",
         {{1, 0}, {1, 1}},
         {0, 0},
         {2, 0},
         {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"along the bottom edge",
         {},
         {8, 8},
         {0, 8},
         {{7, 8}, {6, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its traveller on the target; a second ball of that colour would
        // put extra cells into the trail.
        game.ClearBoard();
        outward.trail.clear();
        outward.frames.clear();
        waiter.waits.clear();
        for (const Cell& w : c.walls) {
            game.Board[w.first][w.second] = Wall;
        }

        EXPECT_TRUE(Walk(c.from, c.to));

        EXPECT_EQ(outward.trail, c.trail);
        EXPECT_EQ(outward.frames, std::vector<Depth>(c.trail.size(), Depth::Board));
        EXPECT_EQ(waiter.waits, std::vector<int>(c.trail.size(), GameParams::StepDelayMs));
        EXPECT_EQ(game.Board[c.from.first][c.from.second], 0);
        EXPECT_EQ(game.Board[c.to.first][c.to.second], Traveller);
        EXPECT_FALSE(game.Selected);
        EXPECT_TRUE(outward.effects.empty());
        EXPECT_TRUE(outward.statuses.empty());
    }
}

TEST_F(PathTest, WaveMapHoldsDistancesBlockedAndUnreachedCells) {
    // A full wall down column 4 cuts the board in two.
    for (int y = 0; y < GameParams::Rows; ++y) {
        game.Board[4][y] = Wall;
    }
    game.FindPath(0, 0);
    for (int x = 0; x < GameParams::Cols; ++x) {
        for (int y = 0; y < GameParams::Rows; ++y) {
            // The start counts as 11 and each step adds one, so cell 3,8 holds 11 + 3 + 8 = 22.
            // Distances thus stay above the 10 that marks a blocked cell, and 0 is left for cells
            // the search never reached, here the columns right of the wall.
            const int expected = x < 4 ? 11 + x + y : (x == 4 ? 10 : 0);
            EXPECT_EQ(game.WaveMap[x][y], expected) << x << "," << y;
        }
    }
}

TEST_F(PathTest, AnnouncedCellsCanBePassed) {
    // With these walls a detour around 1,0 would take eight steps through row 3, so a trail of two
    // cells proves that the ball went through the announced cell.
    Walls({{1, 1}, {1, 2}});
    game.NextBalls[0] = {1, 0, 5};
    game.NextCount = 1;
    EXPECT_TRUE(Walk({0, 0}, {2, 0}));
    EXPECT_EQ(outward.trail, (std::vector<Cell>{{1, 0}, {2, 0}}));
}

TEST_F(PathTest, EnclosedBallOrTargetMeansNoWay) {
    struct Case {
        const char* name;
        std::vector<Cell> walls;
        Cell from;
        Cell to;
    };
    const std::vector<Case> cases = {
        {"ball in a corner", {{1, 0}, {0, 1}}, {0, 0}, {8, 8}},
        {"ball in the open", {{3, 4}, {5, 4}, {4, 3}, {4, 5}}, {4, 4}, {0, 0}},
        {"target in a corner", {{7, 8}, {8, 7}}, {0, 0}, {8, 8}},
        {"target behind a ring", {{2, 1}, {0, 1}, {1, 0}, {1, 2}}, {6, 6}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearBoard();
        outward.statuses.clear();
        outward.effects.clear();
        for (const Cell& w : c.walls) {
            game.Board[w.first][w.second] = Wall;
        }

        EXPECT_FALSE(Walk(c.from, c.to));

        // A refused walk leaves the ball in place and still selected, so another target can be
        // tried without selecting it again.
        EXPECT_EQ(game.Board[c.from.first][c.from.second], Traveller);
        EXPECT_TRUE(game.Selected);
        EXPECT_EQ(game.SelX, c.from.first);
        EXPECT_EQ(game.SelY, c.from.second);
        EXPECT_EQ(outward.effects, std::vector<int>{Effect::Error});
        EXPECT_EQ(outward.statuses, std::vector<std::string>{"There are not way."});
        // The trail is not cleared between the cases: no refused walk may redraw the board with
        // the ball on it, so it has to stay empty throughout.
        EXPECT_TRUE(outward.trail.empty());
        EXPECT_TRUE(waiter.waits.empty());
    }
}

}  // namespace
}  // namespace tarvo::testing
