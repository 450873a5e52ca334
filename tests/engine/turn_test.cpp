/*
 * Checks what a mouse press does to the game, from the mapping of pixels to cells up to the end of
 * a game and the start of the next. The tests set up board, selection and announced balls by hand,
 * press once or twice, and compare the selection, the board, the score and the recorded texts,
 * sounds, frames and waits. Where a press must leave the board alone, the records are cleared and
 * the board is copied after the setup and before the press, so that any difference comes from the
 * press itself. Seeds fix the random draws in tests that go on to deal or announce new balls.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/fixture.h"

namespace tarvo::testing {
namespace {

using Cell = std::pair<int, int>;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Compares the 9 by 9 cells as one block of 81, which works because a two-dimensional array lies
// in memory without gaps.
bool SameBoard(const Grid& a, const Grid& b) {
    return std::equal(&a[0][0], &a[0][0] + 81, &b[0][0]);
}

class TurnTest : public GameTest {
protected:
    Grid before_ = {};

    // Call it once the setup is complete; anything placed later would make BoardUnchanged report a
    // difference.
    void Remember() { std::copy(&game.Board[0][0], &game.Board[0][0] + 81, &before_[0][0]); }
    bool BoardUnchanged() const { return SameBoard(before_, game.Board); }
};

// Cells are 32 pixels wide, and a cell owns its left and top edge: an offset of 31 is still cell
// 0, 32 is cell 1, and 9 * 32 - 1 = 287 is the last pixel of cell 8. An offset of 5 * 32 + 7 = 167
// falls into column 5.
TEST(ScreenToCellTest, MapsClientPixelsToCells) {
    using namespace GameParams;
    struct Case {
        int px, py;
        bool onBoard;
        int x, y;
    };
    // One pixel left of or above the board needs care, because -1 / 32 is 0 in C++ and would pass
    // for the first cell. The extreme values matter because subtracting a positive origin from the
    // smallest int overflows.
    const Case cases[] = {
        {BoardLeft, BoardTop, true, 0, 0},
        {BoardLeft + 31, BoardTop + 31, true, 0, 0},
        {BoardLeft + 32, BoardTop, true, 1, 0},
        {BoardLeft, BoardTop + 32, true, 0, 1},
        {BoardLeft + 9 * 32 - 1, BoardTop + 9 * 32 - 1, true, 8, 8},
        {BoardLeft + 5 * 32 + 7, BoardTop + 2 * 32 + 30, true, 5, 2},
        {BoardLeft - 1, BoardTop, false, 0, 0},
        {BoardLeft, BoardTop - 1, false, 0, 0},
        {BoardLeft + 9 * 32, BoardTop, false, 0, 0},
        {BoardLeft, BoardTop + 9 * 32, false, 0, 0},
        {-40, -40, false, 0, 0},
        {std::numeric_limits<int>::min(), BoardTop, false, 0, 0},
        {BoardLeft, std::numeric_limits<int>::min(), false, 0, 0},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), false, 0, 0},
        {ScoreX, ScoreY, false, 0, 0},
        {100, StatusBarTop + 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        int x = -1;
        int y = -1;
        EXPECT_EQ(Game::ScreenToCell(c.px, c.py, x, y), c.onBoard) << c.px << "," << c.py;
        // The cell is compared for hits alone; for misses the zeros in the table are fillers.
        if (c.onBoard) {
            EXPECT_EQ(x, c.x) << c.px << "," << c.py;
            EXPECT_EQ(y, c.y) << c.px << "," << c.py;
        }
    }
}

TEST_F(TurnTest, EveryPressOnTheBoardGetsItsMeaning) {
    // Balls at (2, 2) and (6, 6); a ball at (0, 0) walled in; one ball announced at (4, 4).
    struct Case {
        const char* name;
        bool selected;
        // Written to the game even when nothing is selected, so that selAfter can show whether the
        // press touched the stored coordinates.
        Cell sel;
        MouseButton button;
        Cell press;
        Strings statuses;
        Ints effects;
        bool selectedAfter;
        Cell selAfter;
    };
    const auto L = MouseButton::Left;
    const auto R = MouseButton::Right;
    const auto M = MouseButton::Middle;
    // A press on the board first clears the status line, hence the leading empty text in every
    // case; a refusal then adds its message and the error sound. A right press drops the selection
    // wherever it lands, here on another ball, which does not become selected, and the old
    // coordinates stay stored. A middle press does nothing beyond clearing the text.
    const std::vector<Case> cases = {
        {"right, nothing selected",
         false,
         {2, 2},
         R,
         {7, 1},
         Strings{"", "Not selected sphere."},
         Ints{Effect::Error},
         false,
         {2, 2}},
        {"right deselects", true, {2, 2}, R, {6, 6}, Strings{""}, Ints{}, false, {2, 2}},
        {"left on the selected ball",
         true,
         {2, 2},
         L,
         {2, 2},
         Strings{"", "This sphere is already selected."},
         Ints{Effect::Error},
         true,
         {2, 2}},
        {"left, selected, on an announced cell",
         true,
         {2, 2},
         L,
         {4, 4},
         Strings{"", "Here already occupy."},
         Ints{Effect::Error},
         true,
         {2, 2}},
        {"left, nothing selected, on an announced cell",
         false,
         {2, 2},
         L,
         {4, 4},
         Strings{"", "This sphere not yet apear."},
         Ints{Effect::Error},
         false,
         {2, 2}},
        {"left, nothing selected, on an empty cell",
         false,
         {2, 2},
         L,
         {7, 1},
         Strings{"", "There are not sphere."},
         Ints{Effect::Error},
         false,
         {2, 2}},
        {"left, walled-in ball selected, on an empty cell",
         true,
         {0, 0},
         L,
         {7, 1},
         Strings{"", "There are not way."},
         Ints{Effect::Error},
         true,
         {0, 0}},
        {"left on another ball reselects",
         true,
         {2, 2},
         L,
         {6, 6},
         Strings{""},
         Ints{},
         true,
         {6, 6}},
        {"left on a ball selects it", false, {6, 6}, L, {2, 2}, Strings{""}, Ints{}, true, {2, 2}},
        {"middle on a ball", true, {6, 6}, M, {2, 2}, Strings{""}, Ints{}, true, {6, 6}},
        {"middle on an empty cell", false, {6, 6}, M, {7, 1}, Strings{""}, Ints{}, false, {6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearBoard();
        // All five balls differ in colour, so no run can form. The balls at 1,0 and 0,1 close off
        // the corner, which gives the case without a way; with 76 cells free that refusal does not
        // end the game.
        Place({{2, 2, 1}, {6, 6, 2}, {0, 0, 3}, {1, 0, 4}, {0, 1, 5}});
        Announce({{4, 4, 6}});
        game.Selected = c.selected;
        game.SelX = c.sel.first;
        game.SelY = c.sel.second;
        ForgetRecords();
        Remember();

        PressCell(c.press.first, c.press.second, c.button);

        EXPECT_EQ(outward.statuses, c.statuses);
        EXPECT_EQ(outward.effects, c.effects);
        EXPECT_EQ(game.Selected, c.selectedAfter);
        EXPECT_EQ(game.SelX, c.selAfter.first);
        EXPECT_EQ(game.SelY, c.selAfter.second);
        EXPECT_TRUE(BoardUnchanged());
        EXPECT_EQ(game.NextCount, 1);
        // Refused or not, a press ends with these two redraws in this order. No wait is recorded,
        // since no ball takes a step.
        EXPECT_EQ(outward.frames, (std::vector<Depth>{Depth::Board, Depth::Full}));
        EXPECT_TRUE(waiter.waits.empty());
        EXPECT_EQ(outward.gameOvers, 0);
    }
}

// Unlike a press on the board, one beside it does not even clear the status text. The right button
// is tried as well, and the selection has to survive it.
TEST_F(TurnTest, PressesOffTheBoardOnlyRedraw) {
    using namespace GameParams;
    // Includes points one pixel left of the board and on the first pixel past its right and bottom
    // edges, each at an offset of 40 along the other axis, so that just one coordinate is out of
    // range.
    const Cell points[] = {{0, 0},
                           {ScoreX + 10, ScoreY + 10},
                           {RunsX + 10, RunsY + 10},
                           {BoardLeft - 1, BoardTop + 40},
                           {BoardLeft + 9 * CellSize, BoardTop + 40},
                           {BoardLeft + 40, BoardTop + 9 * CellSize},
                           {-3, -200},
                           {150, StatusBarTop + 10}};
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        for (const Cell& p : points) {
            SCOPED_TRACE(::testing::Message() << p.first << "," << p.second);
            game.ClearBoard();
            Place({{2, 2, 1}});
            Select(2, 2);
            ForgetRecords();
            Remember();

            game.MousePress(button, p.first, p.second);

            EXPECT_TRUE(outward.statuses.empty());
            EXPECT_TRUE(outward.effects.empty());
            EXPECT_EQ(outward.frames, (std::vector<Depth>{Depth::Board, Depth::Full}));
            EXPECT_TRUE(game.Selected);
            EXPECT_TRUE(BoardUnchanged());
        }
    }
}

TEST_F(TurnTest, ACompletedMoveLandsTheBallsRemovesRunsAndAnnouncesMore) {
    game.Random.Seed(3);
    // The ball completes a row of colour 1; a landing ball completes a row of colour 2.
    Place({{0, 0, 1}, {1, 0, 1}, {5, 5, 1}, {1, 8, 2}, {2, 8, 2}});
    // The ball landing on 0,8 joins those at 1,8 and 2,8, so one press removes two runs, one
    // finished by the player and one by a landing ball.
    Announce({{0, 8, 2}, {7, 7, 3}, {4, 6, 5}});
    Select(5, 5);

    PressCell(2, 0);

    EXPECT_FALSE(game.Selected);
    // From 5,5 to 2,0 is 3 + 5 = 8 steps, each with one wait.
    EXPECT_EQ(waiter.waits, Ints(8, GameParams::StepDelayMs));
    EXPECT_EQ(game.RunsRemoved, 2);
    EXPECT_EQ(game.Score, 200u);
    EXPECT_EQ(outward.effects, (Ints{Effect::Point, Effect::Point}));
    // A successful move gives no message of its own; the empty text is the clearing at the start
    // of the press.
    EXPECT_EQ(outward.statuses, Strings{""});
    for (const Cell& c :
         std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {0, 8}, {1, 8}, {2, 8}, {5, 5}}) {
        EXPECT_EQ(game.Board[c.first][c.second], 0) << c.first << "," << c.second;
    }
    EXPECT_EQ(game.Board[7][7], 3);
    EXPECT_EQ(game.Board[4][6], 5);
    // Five balls were placed and three landed; two runs of three took six away, leaving two on 81
    // cells.
    EXPECT_EQ(game.CountFreeCells(), 79);

    ASSERT_EQ(game.NextCount, 3);
    // The newly announced balls are not on the board yet, so their cells must still read as empty.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game.Board[game.NextBalls[i].X][game.NextBalls[i].Y], 0);
    }
    // A step redraws the board; the press ends with both redraws.
    std::vector<Depth> frames(8, Depth::Board);
    frames.push_back(Depth::Board);
    frames.push_back(Depth::Full);
    EXPECT_EQ(outward.frames, frames);
}

TEST_F(TurnTest, EachPressOfADoubleClickCounts) {
    game.Random.Seed(1);
    Place({{2, 2, 4}});
    Select(2, 2);

    PressCell(2, 5);
    EXPECT_EQ(game.Board[2][5], 4);
    EXPECT_FALSE(game.Selected);

    // The second press hits the same pixels but now finds the ball that has just arrived, so it
    // selects instead of moving.
    PressCell(2, 5);
    EXPECT_TRUE(game.Selected);
    EXPECT_EQ(game.SelX, 2);
    EXPECT_EQ(game.SelY, 5);
    EXPECT_EQ(outward.statuses, (Strings{"", ""}));
}

TEST_F(TurnTest, TheGameEndsWhenThreeOrFewerCellsAreLeftAfterAMove) {
    // The announced balls and the moved ball keep the colours that make no run.
    struct Case {
        const char* name;
        std::vector<Cell> moreEmpty;  // besides the three announced cells and the target
        bool over;
        int freeAfter;
    };
    // The moved ball frees one cell and fills another, so three landing balls alone change the
    // count: 4 - 3 = 1 ends the game, while 7 - 3 = 4 is just enough to go on.
    const std::vector<Case> cases = {
        {"four free cells", {}, true, 1},
        {"seven free cells", {{1, 7}, {7, 1}, {3, 3}}, false, 4},
    };
    const Cell announced[] = {{0, 0}, {8, 8}, {4, 0}};
    const Cell target{5, 5};
    const Cell origin{5, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetRecords();
        game.Random.Seed(11);
        FillWithoutRuns();
        // Each announced ball gets the colour that suits its cell, so landing completes the filled
        // pattern without forming a run that would free cells and spoil the count.
        Announce({{0, 0, NoRunColor(0, 0)}, {8, 8, NoRunColor(8, 8)}, {4, 0, NoRunColor(4, 0)}});
        for (const Cell& a : announced) {
            game.Board[a.first][a.second] = 0;
        }
        for (const Cell& e : c.moreEmpty) {
            game.Board[e.first][e.second] = 0;
        }
        game.Board[target.first][target.second] = 0;
        // The ball wears the colour meant for its target, not for the cell it starts from, because
        // it has to fit in where it arrives.
        game.Board[origin.first][origin.second] = NoRunColor(target.first, target.second);
        Select(origin.first, origin.second);

        PressCell(target.first, target.second);

        EXPECT_EQ(game.RunsRemoved, 0);
        if (c.over) {
            ASSERT_EQ(outward.gameOverStates.size(), 1u);
            // The count comes from the state recorded when the dialog was asked for; by now the
            // game itself holds the next board, with three balls dealt and 81 - 3 = 78 cells free.
            EXPECT_EQ(outward.gameOverStates[0].freeCells, c.freeAfter);
            // A new game follows the dialog at once.
            EXPECT_EQ(game.CountFreeCells(), 78);
            EXPECT_EQ(game.NextCount, 3);
            EXPECT_EQ(outward.statuses, (Strings{"", "New game started."}));
            EXPECT_EQ(outward.effects, Ints{Effect::NewGame});
            EXPECT_EQ(outward.musicRestarts, 1);
        } else {
            EXPECT_EQ(outward.gameOvers, 0);
            EXPECT_EQ(game.CountFreeCells(), c.freeAfter);
            EXPECT_EQ(game.NextCount, 3);
            EXPECT_EQ(game.Board[target.first][target.second],
                      NoRunColor(target.first, target.second));
            for (const Cell& a : announced) {
                EXPECT_EQ(game.Board[a.first][a.second], NoRunColor(a.first, a.second));
            }
        }
    }
}

// The ball at 0,0 is shut in, so the move is refused and nothing lands. Two cells are free, which
// is within the limit of three, and so the game ends although no ball has moved.
TEST_F(TurnTest, TheGameOverTestAlsoFollowsAMoveWithNoWay) {
    FillWithoutRuns();
    game.Board[8][8] = 0;
    game.Board[8][7] = 0;
    Select(0, 0);

    PressCell(8, 8);

    ASSERT_EQ(outward.gameOverStates.size(), 1u);
    EXPECT_EQ(outward.gameOverStates[0].freeCells, 2);
    EXPECT_EQ(outward.statuses, (Strings{"", "There are not way.", "New game started."}));
    // Both texts, the clearing and the refusal, must be out before the dialog opens; the message
    // of the new game comes after it.
    EXPECT_EQ(outward.gameOverStates[0].statusesBefore, 2u);
    EXPECT_EQ(outward.effects, (Ints{Effect::Error, Effect::NewGame}));
    EXPECT_FALSE(game.Selected);
    EXPECT_EQ(game.CountFreeCells(), 78);
}

TEST_F(TurnTest, ANewGameClearsTheSelection) {
    game.Random.Seed(0);
    game.NewGame();
    PressCell(4, 4);
    // Seed 0 has to deal a ball to 4,4 for this press to select anything. If the random draws
    // change, the test stops here and needs another seed or cell.
    ASSERT_TRUE(game.Selected);

    game.NewGame();
    EXPECT_FALSE(game.Selected);
    ForgetRecords();
    Remember();

    // An empty cell that is not announced: with no selection there is nothing to walk.
    int x = 0;
    int y = 0;
    // Needs no bound: three balls and three announced cells can block at most six of the nine
    // cells in column 0.
    while (game.Board[x][y] != 0 || game.IsAnnouncedCell(x, y)) {
        ++y;
    }
    PressCell(x, y);
    // This text belongs to a press with nothing selected. A selection left over from the old game
    // would have led to a walk instead.
    EXPECT_EQ(outward.statuses, (Strings{"", "There are not sphere."}));
    EXPECT_TRUE(BoardUnchanged());
}

}  // namespace
}  // namespace tarvo::testing
