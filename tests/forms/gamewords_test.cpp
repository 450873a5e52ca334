// The screen reader's words for what a turn did, from the engine's own record of it: no window.
#include <gtest/gtest.h>

#include <QDir>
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

// Coordinates count from 0, column first, so {5, 3, 5} is a purple ball on F4. The colours used
// here are 1 red, 2 green, 3 blue, 4 yellow and 5 purple.
struct Ball {
    int x;
    int y;
    int color;
};

// The announced balls in the words a turn ends with.
std::string BallWords(const Game& game) {
    std::string words;
    for (int i = 0; i < game.NextCount; ++i) {
        const TNextBall& ball = game.NextBalls[i];
        // The comma goes before every ball but the first, as in "red I1, green I3". There is no
        // closing full stop; callers add it where they need one.
        words += (i > 0 ? ", " : "") + ColorName(ball.Color).toStdString() + " " +
                 CellPlace(ball.X, ball.Y).toStdString();
    }
    return words;
}

class GameWordsTest : public ::testing::Test {
protected:
    RecordingOutward outward;
    RecordingWaiter waiter;
    // The game is built from outward and waiter, so both must be declared before it; they are then
    // also destroyed after it.
    Game game{outward, waiter};

    // Writes straight into the board, so no line is removed and no score given for what is placed.
    // Balls already there stay unless they are overwritten.
    void Place(std::initializer_list<Ball> balls) {
        for (const Ball& b : balls) {
            game.Board[b.x][b.y] = b.color;
        }
    }

    void Press(int x, int y, MouseButton button = MouseButton::Left) {
        outward.statuses.clear();
        // Must be copied before the press: a turn replaces the announced balls, and Said needs
        // those the player knew when making the move.
        heard = Announced(game);
        // This is the cell's top left pixel, not its centre, so the first pixel of a cell has to
        // count as part of it.
        game.MousePress(button, GameParams::BoardLeft + x * GameParams::CellSize,
                        GameParams::BoardTop + y * GameParams::CellSize);
    }

    // The words for the whole last turn, as the messages shown during it would be heard.
    std::string Said(std::optional<QPoint> cursor = std::nullopt) const {
        // Press clears the statuses first, so these are the messages of the last press alone. Said
        // therefore makes sense only after a Press.
        QStringList messages;
        for (const std::string& status : outward.statuses) {
            messages << QString::fromStdString(status);
        }
        return TurnOutcome(game.Turn().Events, game, messages, cursor, heard).toStdString();
    }

    std::vector<TNextBall> heard;  // the next balls as the player last heard them
};

TEST_F(GameWordsTest, EachLineOfAMoveIsToldWithItsLengthAndCells) {
    struct Case {
        const char* name;
        std::initializer_list<Ball> balls;  // purple; the last one moves to C9
        std::optional<QPoint> cursor;
        const char* said;
    };
    // In the first case the ball on F4 goes to C9 and completes two lines at once: A9, B9, C9 and
    // C6, C7, C8, C9. Both include C9, yet each is told with its full length, and 100 plus 200
    // gives the score of 300.
    const Case cases[] = {
        {"two lines, one of them four long",
         {{0, 8, 5}, {1, 8, 5}, {2, 5, 5}, {2, 6, 5}, {2, 7, 5}, {5, 3, 5}},
         std::nullopt,
         "Purple ball to C9. Purple line of 3 removed, A9 to C9, 100 points. Purple line of 4 "
         "removed, C6 to C9, 200 points, score 300. Next: "},
        // The player stands on C9 and chose the ball: neither is named again.
        {"the same under the cursor",
         {{0, 8, 5}, {1, 8, 5}, {2, 5, 5}, {2, 6, 5}, {2, 7, 5}, {5, 3, 5}},
         QPoint(2, 8),
         "Moved. Purple line of 3 removed, A9 to C9, 100 points. Purple line of 4 removed, C6 to "
         "C9, 200 points, score 300. Next: "},
        {"no line, under the cursor", {{5, 3, 5}}, QPoint(2, 8), "Moved. Next: "},
        {"no line, the cursor elsewhere", {{5, 3, 5}}, QPoint(5, 3), "Purple ball to C9. Next: "},
        {"a rising diagonal",
         {{3, 7, 5}, {4, 6, 5}, {5, 5, 5}, {6, 4, 5}, {0, 0, 5}},
         std::nullopt,
         "Purple ball to C9. Purple line of 5 removed, C9 to G5, 300 points, score 300. Next: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one game, so the board and score left by the case before must go, or its
        // balls and points would enter the words.
        game.ClearBoard();
        game.Score = 0;
        Place(c.balls);
        // An initializer_list has no back(), hence the step back from end(). Each case must list
        // at least one ball.
        const Ball& mover = *(c.balls.end() - 1);
        // Three balls of three colours, none of them purple and all away from the lines, so they
        // cannot complete a line and add to the score.
        game.NextBalls[0] = {8, 0, 1};
        game.NextBalls[1] = {8, 2, 2};
        game.NextBalls[2] = {6, 0, 3};
        game.NextCount = 3;
        // The selection is set by hand, so the single press below is the move itself and no
        // selection message gets into the words.
        game.Selected = true;
        game.SelX = mover.x;
        game.SelY = mover.y;

        Press(2, 8);

        // The next three are chosen at random: their words follow.
        const std::string said = Said(c.cursor);
        // Only the beginning is fixed. The comparison covers as many characters as the expected
        // text has.
        EXPECT_EQ(said.substr(0, std::string(c.said).size()), c.said);
        // Each expected text ends in "Next: ", which is 6 characters long. Starting there checks
        // the rest to its very end, full stop included.
        EXPECT_EQ(said.substr(std::string(c.said).size() - 6), "Next: " + BallWords(game) + ".");
    }
}

// The balls land where they were announced, which the player heard a move ago; where they land is
// told only when what was heard is not what happened (a game loaded meanwhile, say).
TEST_F(GameWordsTest, WhereTheBallsLandedIsToldOnlyWhenItIsNotWhatWasAnnounced) {
    Place({{5, 3, 5}});
    game.NextBalls[0] = {8, 0, 1};
    game.NextBalls[1] = {8, 2, 2};
    game.NextCount = 2;
    game.Selected = true;
    game.SelX = 5;
    game.SelY = 3;
    Press(2, 8);
    // The second ball really lands on I3, but this list says H3. One difference is enough for both
    // balls to be told, even though the first matches.
    const std::vector<TNextBall> landedElsewhere = {{8, 0, 1}, {7, 2, 2}};
    const QString said = TurnOutcome(game.Turn().Events, game, {}, QPoint(2, 8), landedElsewhere);
    EXPECT_TRUE(said.startsWith("Moved. Landed: red I1, green I3. Next: ")) << said.toStdString();
    // The same turn is put into words a second time, now with the announcement saved by Press. It
    // matches what landed, so the landing is left out.
    EXPECT_TRUE(QString::fromStdString(Said(QPoint(2, 8))).startsWith("Moved. Next: "));
}

TEST_F(GameWordsTest, SelectionsAndRefusalsAreToldWithoutNamingTheCellJustHeard) {
    struct Case {
        const char* name;
        bool selected;
        MouseButton button;
        QPoint press;
        std::optional<QPoint> cursor;
        const char* said;
    };
    const auto L = MouseButton::Left;
    // The board holds a red ball on C3 and a blue one on G7, while E5 at {4, 4} is empty.
    // "Selected." is enough when the cursor is on the pressed cell; with the cursor elsewhere, the
    // ball and its cell are named.
    const Case cases[] = {
        {"select", false, L, {6, 6}, std::nullopt, "Blue ball selected, G7."},
        {"select at the cursor", false, L, {6, 6}, QPoint(6, 6), "Selected."},
        {"reselect", true, L, {6, 6}, QPoint(0, 0), "Blue ball selected, G7."},
        {"drop", true, MouseButton::Right, {4, 4}, std::nullopt, "Selection dropped."},
        {"refuse", false, L, {4, 4}, QPoint(4, 4), "There are not sphere."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearBoard();
        Place({{2, 2, 1}, {6, 6, 3}});
        game.Selected = c.selected;
        // Set even in the cases where Selected is false, so the flag alone must decide whether a
        // ball counts as selected.
        game.SelX = 2;
        game.SelY = 2;

        Press(c.press.x(), c.press.y(), c.button);

        EXPECT_EQ(Said(c.cursor), c.said);
    }
}

TEST_F(GameWordsTest, ANewGameIsToldWithItsBallsAndTheNextThreeAndNeverAsAMove) {
    // A fixed seed makes the deal the same in every run.
    game.Random.Seed(1);
    // A ball selected before the new game: nothing moved and nothing landed.
    Place({{2, 2, 1}});
    // This press leaves a selected ball and a recorded turn behind, and neither may show up in the
    // words for the new game.
    Press(2, 2);
    game.NewGame();
    // The deal is read back from the board, so the test does not depend on which cells the seed
    // leads to.
    std::vector<TNextBall> dealt;
    for (int x = 0; x < GameParams::Cols; ++x) {
        for (int y = 0; y < GameParams::Rows; ++y) {
            if (game.Board[x][y] != 0) {
                dealt.push_back({x, y, game.Board[x][y]});
            }
        }
    }
    ASSERT_EQ(dealt.size(), 3u);
    // The heard list is empty, so it does not match the dealt balls; even so, a deal must not be
    // told as a landing.
    const QString said = TurnOutcome(game.Turn().Events, game,
                                     {QStringLiteral("New game started.")}, std::nullopt, {});
    EXPECT_TRUE(said.startsWith("New game started. Balls: ")) << said.toStdString();
    for (const TNextBall& ball : dealt) {
        // The order of the balls is left open: each one only has to be named somewhere with its
        // colour and cell.
        EXPECT_TRUE(said.contains(ColorName(ball.Color) + " " + CellPlace(ball.X, ball.Y)));
    }
    EXPECT_TRUE(said.endsWith(" Next: " + QString::fromStdString(BallWords(game)) + "."));
    EXPECT_FALSE(said.contains("Moved") || said.contains("Landed") || said.contains("ball to"));
    EXPECT_TRUE(DealsAGame(game.Turn().Events));
}

TEST_F(GameWordsTest, TheBoardARowAndAColumnAreToldByTheirBallsAlone) {
    Place({{0, 0, 1}, {2, 3, 1}, {3, 3, 1}, {7, 1, 3}, {2, 8, 5}});
    game.NextBalls[0] = {1, 6, 4};
    game.NextCount = 1;
    // Balls are grouped by colour, and a colour with no ball is left out: green is not mentioned,
    // and yellow appears only as announced.
    EXPECT_EQ(BoardWords(game), "Red: A1, C4, D4. Blue: H2. Purple: C9. Next: yellow B7.");
    game.Selected = true;
    game.SelX = 2;
    game.SelY = 3;
    // Index 3 is spoken as row 4. A selected ball is marked in the row's words, while the whole
    // board's words name the selection once, after the colours.
    EXPECT_EQ(RowWords(game, 3), "Row 4: selected red C4, red D4.");
    // Column 1 has no ball on the board, but the announced one on B7 keeps it from being told as
    // empty.
    EXPECT_EQ(ColumnWords(game, 1), "Column B: announced yellow B7.");
    EXPECT_EQ(RowWords(game, 4), "Row 5: empty.");
    EXPECT_EQ(BoardWords(game),
              "Red: A1, C4, D4. Blue: H2. Purple: C9. Selected C4. "
              "Next: yellow B7.");
    game.ClearBoard();
    game.Selected = false;
    game.NextCount = 0;
    EXPECT_EQ(BoardWords(game), "No balls. No balls announced.");
}

TEST_F(GameWordsTest, ALoadAndASaveAreToldAtAGlance) {
    Place({{0, 0, 1}, {2, 3, 1}});
    game.Score = 500;
    game.RunsRemoved = 5;
    game.NextBalls[0] = {1, 6, 4};
    game.NextCount = 1;
    // The count covers the balls on the board alone: two were placed, and the announced yellow one
    // is not the third.
    EXPECT_EQ(LoadedWords(game), "Game loaded. Score 500, lines 5, 2 balls. Next: yellow B7.");
    // The folder by its name alone: a synthesiser reads a path out slash by slash.
    EXPECT_EQ(SavedWords(QDir::home().filePath("g1.tvo")), "Saved as g1.tvo in the home folder.");
    // Only the last folder of the path is spoken, and the space in its name is kept.
    EXPECT_EQ(SavedWords("/srv/my games/g2.tvo"), "Saved as g2.tvo in my games.");
    // The root folder has no name of its own, so it needs a phrase instead of an empty word.
    EXPECT_EQ(SavedWords("/g3.tvo"), "Saved as g3.tvo in the root folder.");
}

TEST_F(GameWordsTest, PlacesAndSummaryNameCellsAsBoardGamesDo) {
    // The column becomes a letter from A and the row a number from 1, so (3, 4) is D and 5. The
    // last cell, (8, 8), is I9.
    EXPECT_EQ(CellPlace(0, 0), "A1");
    EXPECT_EQ(CellPlace(3, 4), "D5");
    EXPECT_EQ(CellPlace(8, 8), "I9");
    game.Board[3][4] = 1;
    game.NextBalls[0] = {0, 0, 3};
    game.NextCount = 1;
    EXPECT_EQ(CellName(game, 3, 4), "red, D5");
    // No ball lies on A1, so its name comes from the list of announced balls; D5 above is named
    // from the board.
    EXPECT_EQ(CellName(game, 0, 0), "announced blue, A1");
    EXPECT_EQ(GameSummary(game), "Score 0, lines 0. Next: blue A1.");
}

}  // namespace
}  // namespace tarvo
