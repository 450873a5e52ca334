#include <cstdlib>
#include <string>
#include <vector>

#include "tests/engine/fixture.h"

namespace tarvo::testing {
namespace {

using Strings = std::vector<std::string>;

// An event in a few words, so a whole turn reads as a list.
std::string Words(const TurnEvent& e) {
    const std::string at = std::to_string(e.X) + "," + std::to_string(e.Y);
    const std::string colour = " c" + std::to_string(e.Color);
    switch (e.Kind) {
        case TurnEventKind::NewGame:
            return "new game";
        case TurnEventKind::Selected:
            return "selected " + at + colour;
        case TurnEventKind::Deselected:
            return "deselected " + at + colour;
        case TurnEventKind::Step:
            return "step " + at + colour;
        case TurnEventKind::Landed:
            return "landed " + at + colour;
        case TurnEventKind::LineRemoved:
            return "line " + at + " by " + std::to_string(e.Dx) + "," + std::to_string(e.Dy) +
                   " of " + std::to_string(e.Length) + colour + " for " + std::to_string(e.Points);
        case TurnEventKind::Message:
            return "message '" + std::string(e.Text) + "'";
        case TurnEventKind::GameOver:
            return "game over";
    }
    return "?";
}

class TurnRecordTest : public GameTest {
protected:
    // The turn's events, leaving out the ball's steps, which PathIsTheBallsWalk checks.
    Strings Told() const {
        Strings told;
        for (const TurnEvent& e : game.Turn().Events) {
            if (e.Kind != TurnEventKind::Step) {
                told.push_back(Words(e));
            }
        }
        return told;
    }
};

TEST_F(TurnRecordTest, AMoveThatRemovesTwoLinesRecordsEachWithItsCells) {
    // Purple at A9, B9 and C6 to C8; the purple ball at F4 goes to C9.
    Place({{0, 8, 5}, {1, 8, 5}, {2, 5, 5}, {2, 6, 5}, {2, 7, 5}, {5, 3, 5}});
    Announce({{8, 0, 1}, {8, 2, 2}, {6, 0, 3}});
    Select(5, 3);
    const std::uint64_t number = game.Turn().Number;

    PressCell(2, 8);

    EXPECT_EQ(game.Turn().Number, number + 1);
    EXPECT_EQ(Told(),
              (Strings{"message ''", "landed 8,0 c1", "landed 8,2 c2", "landed 6,0 c3",
                       "line 0,8 by 1,0 of 3 c5 for 100", "line 2,5 by 0,1 of 4 c5 for 200"}));
    EXPECT_EQ(game.Score, 300u);

    // The steps lead cell by cell from F4 to C9, one wait each.
    int x = 5;
    int y = 3;
    int steps = 0;
    for (const TurnEvent& e : game.Turn().Events) {
        if (e.Kind == TurnEventKind::Step) {
            EXPECT_EQ(std::abs(e.X - x) + std::abs(e.Y - y), 1) << Words(e);
            EXPECT_EQ(e.Color, 5);
            x = e.X;
            y = e.Y;
            ++steps;
        }
    }
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(steps, static_cast<int>(waiter.waits.size()));
}

TEST_F(TurnRecordTest, EveryPressIsRecordedAsItsOwnTurn) {
    // Balls at C3 and G7; C3 is selected unless the case says otherwise.
    struct Case {
        const char* name;
        bool selected;
        MouseButton button;
        int x, y;
        Strings told;
    };
    const auto L = MouseButton::Left;
    const auto R = MouseButton::Right;
    const Case cases[] = {
        {"select", false, L, 6, 6, {"message ''", "selected 6,6 c2"}},
        {"reselect", true, L, 6, 6, {"message ''", "selected 6,6 c2"}},
        {"drop", true, R, 4, 4, {"message ''", "deselected 2,2 c1"}},
        {"refuse", false, L, 4, 4, {"message ''", "message 'There are not sphere.'"}},
        {"middle", true, MouseButton::Middle, 6, 6, {"message ''"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearBoard();
        Place({{2, 2, 1}, {6, 6, 2}});
        game.Selected = c.selected;
        game.SelX = 2;
        game.SelY = 2;

        PressCell(c.x, c.y, c.button);

        EXPECT_EQ(Told(), c.told);
    }
}

TEST_F(TurnRecordTest, TheNewGameAfterAGameOverEndsTheSameTurn) {
    FillWithoutRuns();
    game.Board[8][8] = 0;
    game.Board[8][7] = 0;
    Select(0, 0);
    game.Random.Seed(3);

    PressCell(8, 8);

    const std::uint64_t number = game.Turn().Number;
    Strings told = Told();
    // The first deal's balls land between the new game and its message.
    ASSERT_EQ(told.size(), 8u);
    EXPECT_EQ(Strings(told.begin(), told.begin() + 4),
              (Strings{"message ''", "message 'There are not way.'", "game over", "new game"}));
    for (int i = 4; i < 7; ++i) {
        EXPECT_EQ(told[i].rfind("landed ", 0), 0u) << told[i];
    }
    EXPECT_EQ(told.back(), "message 'New game started.'");

    // A new game on its own is a turn of its own.
    game.NewGame();
    EXPECT_EQ(game.Turn().Number, number + 1);
    told = Told();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "new game");
}

}  // namespace
}  // namespace tarvo::testing
