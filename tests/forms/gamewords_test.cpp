// The screen reader's words for what a turn did, from the engine's own record of it: no window.
#include <gtest/gtest.h>

#include <QPoint>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "forms/gamewords.h"
#include "tests/support/recording.h"

namespace tarvo {
namespace {

using testing::RecordingOutward;
using testing::RecordingWaiter;

struct Ball {
    int x;
    int y;
    int color;
};

class GameWordsTest : public ::testing::Test {
protected:
    RecordingOutward outward;
    RecordingWaiter waiter;
    Game game{outward, waiter};

    void Place(std::initializer_list<Ball> balls) {
        for (const Ball& b : balls) {
            game.Board[b.x][b.y] = b.color;
        }
    }

    void Press(int x, int y, MouseButton button = MouseButton::Left) {
        outward.statuses.clear();
        game.MousePress(button, GameParams::BoardLeft + x * GameParams::CellSize,
                        GameParams::BoardTop + y * GameParams::CellSize);
    }

    // The words for the whole last turn, as the messages shown during it would be heard.
    std::string Said(std::optional<QPoint> cursor = std::nullopt) const {
        QStringList messages;
        for (const std::string& status : outward.statuses) {
            messages << QString::fromStdString(status);
        }
        return TurnOutcome(game.Turn().Events, game, messages, cursor).toStdString();
    }
};

TEST_F(GameWordsTest, EachLineOfAMoveIsToldWithItsLengthAndCells) {
    struct Case {
        const char* name;
        std::initializer_list<Ball> balls;  // purple; the last one moves to C9
        std::optional<QPoint> cursor;
        const char* said;
    };
    const Case cases[] = {
        {"two lines, one of them four long",
         {{0, 8, 5}, {1, 8, 5}, {2, 5, 5}, {2, 6, 5}, {2, 7, 5}, {5, 3, 5}},
         std::nullopt,
         "Purple ball to C9. Landed: red I1, green I3 and blue G1. Line of 3 removed: A9 to C9. "
         "Line of 4 removed: C6 to C9. 300 points, score 300."},
        {"the same under the cursor",
         {{0, 8, 5}, {1, 8, 5}, {2, 5, 5}, {2, 6, 5}, {2, 7, 5}, {5, 3, 5}},
         QPoint(2, 8),
         "Moved. Landed: red I1, green I3 and blue G1. Line of 3 removed: A9 to C9. "
         "Line of 4 removed: C6 to C9. 300 points, score 300."},
        {"a rising diagonal",
         {{3, 7, 5}, {4, 6, 5}, {5, 5, 5}, {6, 4, 5}, {0, 0, 5}},
         std::nullopt,
         "Purple ball to C9. Landed: red I1, green I3 and blue G1. Line of 5 removed: C9 to G5. "
         "300 points, score 300."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearBoard();
        game.Score = 0;
        Place(c.balls);
        const Ball& mover = *(c.balls.end() - 1);
        game.NextBalls[0] = {8, 0, 1};
        game.NextBalls[1] = {8, 2, 2};
        game.NextBalls[2] = {6, 0, 3};
        game.NextCount = 3;
        game.Selected = true;
        game.SelX = mover.x;
        game.SelY = mover.y;

        Press(2, 8);

        EXPECT_EQ(Said(c.cursor), c.said);
    }
}

TEST_F(GameWordsTest, SelectionsAndRefusalsAreToldUnlessTheCursorsCellSaysThem) {
    struct Case {
        const char* name;
        bool selected;
        MouseButton button;
        QPoint press;
        std::optional<QPoint> cursor;
        const char* said;
    };
    const auto L = MouseButton::Left;
    const Case cases[] = {
        {"select", false, L, {6, 6}, std::nullopt, "Blue ball selected, G7."},
        {"select at the cursor", false, L, {6, 6}, QPoint(6, 6), ""},
        {"reselect", true, L, {6, 6}, QPoint(0, 0), "Blue ball selected, G7."},
        {"drop", true, MouseButton::Right, {4, 4}, std::nullopt, "Selection dropped."},
        {"refuse", false, L, {4, 4}, QPoint(4, 4), "There are not sphere."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearBoard();
        Place({{2, 2, 1}, {6, 6, 3}});
        game.Selected = c.selected;
        game.SelX = 2;
        game.SelY = 2;

        Press(c.press.x(), c.press.y(), c.button);

        EXPECT_EQ(Said(c.cursor), c.said);
    }
}

TEST_F(GameWordsTest, ANewGameIsToldByItsMessageAlone) {
    game.Random.Seed(1);
    game.NewGame();
    EXPECT_EQ(
        TurnOutcome(game.Turn().Events, game, {QStringLiteral("New game started.")}, std::nullopt),
        "New game started.");
}

TEST_F(GameWordsTest, PlacesAndSummaryNameCellsAsBoardGamesDo) {
    EXPECT_EQ(CellPlace(0, 0), "A1");
    EXPECT_EQ(CellPlace(3, 4), "D5");
    EXPECT_EQ(CellPlace(8, 8), "I9");
    game.Board[3][4] = 1;
    game.NextBalls[0] = {0, 0, 3};
    game.NextCount = 1;
    EXPECT_EQ(CellName(game, 3, 4), "red ball, D5");
    EXPECT_EQ(CellName(game, 0, 0), "announced blue ball, A1");
    EXPECT_EQ(GameSummary(game), "Score 0, lines 0. Next: blue A1.");
}

}  // namespace
}  // namespace tarvo
