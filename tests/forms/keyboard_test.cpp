// The board played with keys through the real window: a key is the same press as the mouse's,
// the cursor keeps to the board, and what the player sees is the frame plus the cursor alone.
#include <QKeyEvent>
#include <QStatusBar>
#include <QtTest/QTest>
#include <functional>

#include "forms/boardcursor.h"
#include "forms/gameover.h"
#include "window_fixture.h"

namespace tarvo {
namespace {

using namespace GameParams;
using namespace tarvo::testing;

struct Action {
    int x;
    int y;
    Qt::MouseButton button = Qt::LeftButton;
};

// The part of the client area the frame shows: everything above the status bar. Grabbing paints
// the window, which composes the frame afresh: read the frame after it.
QImage Shown(TfrmMain& form) {
    return form.Client()
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(0, 0, ClientWidth, StatusBarTop);
}
QImage Composed(TfrmMain& form) {
    return form.Frame()
        .Frame()
        .convertToFormat(QImage::Format_RGB32)
        .copy(0, 0, ClientWidth, StatusBarTop);
}

// What a turn leaves behind, for comparing a played-by-keys game with a played-by-mouse one.
struct Outcome {
    std::vector<std::vector<int>> board;
    std::vector<int> next;
    bool selected;
    int selX;
    int selY;
    unsigned score;
    int runs;
    std::vector<QString> messages;
    std::vector<int> waits;
    QImage frame;

    bool operator==(const Outcome&) const = default;
};

class KeyboardTest : public WindowTest {
protected:
    // Plays the actions on a fresh window set up by arrange, by mouse or by keys.
    Outcome Play(const std::function<void(Game&)>& arrange, const std::vector<Action>& actions,
                 bool byKeys) {
        fastWaiter.waits.clear();
        TfrmMain& form = Active();
        arrange(form.GameState());
        form.Host().ComposeFrame(Depth::Full);
        Outcome out;
        const QMetaObject::Connection messages =
            QObject::connect(form.Status(), &QStatusBar::messageChanged,
                             [&out](const QString& text) { out.messages.push_back(text); });
        bool enter = false;
        for (const Action& a : actions) {
            if (!byKeys) {
                QTest::mouseClick(form.Client(), a.button, {}, CellCenter(a.x, a.y));
                continue;
            }
            CursorTo(form, a.x, a.y);
            // Space and Enter take turns, so both keys are played.
            const int left = enter ? Qt::Key_Return : Qt::Key_Space;
            enter = !enter;
            Key(form, a.button == Qt::LeftButton ? left : Qt::Key_Escape);
        }
        QObject::disconnect(messages);
        const Game& game = form.GameState();
        for (const auto& column : game.Board) {
            out.board.emplace_back(std::begin(column), std::end(column));
        }
        for (int i = 0; i < game.NextCount; ++i) {
            out.next.insert(out.next.end(),
                            {game.NextBalls[i].X, game.NextBalls[i].Y, game.NextBalls[i].Color});
        }
        out.selected = game.Selected;
        out.selX = game.SelX;
        out.selY = game.SelY;
        out.score = game.Score;
        out.runs = game.RunsRemoved;
        out.waits = fastWaiter.waits;
        out.frame = Composed(form);
        return out;
    }
};

TEST_F(KeyboardTest, KeysPlayEveryTurnExactlyAsMousePressesDo) {
    const auto oneBall = [](Game& g) {
        g.Board[1][1] = 4;
        g.Board[6][2] = 7;
        g.NextBalls[0] = {6, 6, 2};
        g.NextBalls[1] = {7, 7, 3};
        g.NextBalls[2] = {8, 0, 5};
        g.NextCount = 3;
    };
    const auto walledIn = [](Game& g) {
        g.Board[0][0] = 1;
        g.Board[1][0] = 2;
        g.Board[0][1] = 3;
    };
    const auto almostARun = [](Game& g) {
        g.Board[0][8] = 5;
        g.Board[1][8] = 5;
        g.Board[5][3] = 5;
    };
    struct Case {
        const char* what;
        std::function<void(Game&)> arrange;
        std::vector<Action> actions;
        const char* lastMessage;
    };
    const std::vector<Case> cases = {
        {"a move, then another ball", oneBall, {{1, 1}, {1, 5}, {6, 2}}, ""},
        {"a run scored", almostARun, {{5, 3}, {2, 8}}, ""},
        {"no way", walledIn, {{0, 0}, {5, 5}}, "There are not way."},
        {"deselect", oneBall, {{1, 1}, {3, 3, Qt::RightButton}}, ""},
        {"nothing to drop", oneBall, {{3, 3, Qt::RightButton}}, "Not selected sphere."},
        {"already selected", oneBall, {{1, 1}, {1, 1}}, "This sphere is already selected."},
        {"announced target", oneBall, {{1, 1}, {6, 6}}, "Here already occupy."},
        {"announced ball", oneBall, {{7, 7}}, "This sphere not yet apear."},
        {"empty cell", oneBall, {{2, 2}}, "There are not sphere."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome mouse = Play(c.arrange, c.actions, false);
        const Outcome keys = Play(c.arrange, c.actions, true);
        ASSERT_FALSE(mouse.messages.empty());
        EXPECT_EQ(mouse.messages.back(), c.lastMessage);
        EXPECT_EQ(keys.messages, mouse.messages);
        EXPECT_EQ(keys.board, mouse.board);
        EXPECT_EQ(keys.next, mouse.next);
        EXPECT_EQ(keys.waits, mouse.waits);
        EXPECT_TRUE(keys == mouse);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(KeyboardTest, CursorAppearsOnTheSelectionOrTheCentreAndStopsAtTheEdges) {
    TfrmMain& form = Active();
    BoardCursor& cursor = form.Cursor();
    Game& game = form.GameState();
    EXPECT_FALSE(cursor.Shown());
    EXPECT_TRUE(cursor.hasFocus());

    // The first key only shows it.
    Key(form, Qt::Key_Left);
    EXPECT_TRUE(cursor.Shown());
    EXPECT_EQ(std::pair(cursor.CellX(), cursor.CellY()), std::pair(Cols / 2, Rows / 2));

    struct Edge {
        int key;
        int x;
        int y;
    };
    for (const Edge& e :
         {Edge{Qt::Key_Left, 0, Rows / 2}, Edge{Qt::Key_Up, 0, 0}, Edge{Qt::Key_Right, Cols - 1, 0},
          Edge{Qt::Key_Down, Cols - 1, Rows - 1}}) {
        for (int i = 0; i < Cols + 3; ++i) {
            Key(form, e.key);
        }
        EXPECT_EQ(std::pair(cursor.CellX(), cursor.CellY()), std::pair(e.x, e.y)) << e.key;
    }

    // A press off the board leaves it; a press on the board hides it; the next key shows it on
    // the selected ball.
    game.Board[2][3] = 6;
    QTest::mouseClick(form.Client(), Qt::LeftButton, {}, QPoint(ScoreX + 4, ScoreY + 4));
    EXPECT_TRUE(cursor.Shown());
    QTest::mouseClick(form.Client(), Qt::LeftButton, {}, CellCenter(2, 3));
    EXPECT_FALSE(cursor.Shown());
    ASSERT_TRUE(game.Selected);
    Key(form, Qt::Key_Space);
    EXPECT_TRUE(cursor.Shown());
    EXPECT_EQ(std::pair(cursor.CellX(), cursor.CellY()), std::pair(2, 3));
    EXPECT_EQ(form.StatusText(), "");  // shown, not pressed: no "already selected"
}

// The jump keys, from the cursor at a cell to where they land; a key that cannot move it stops at
// the edge, as an arrow does.
TEST_F(KeyboardTest, JumpKeysCarryTheCursorFarAndStopAtTheEdges) {
    struct Case {
        const char* what;
        QPoint from;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        QPoint to;
        int edges;  // how many times it stopped at an edge
    };
    const auto none = Qt::NoModifier;
    const auto ctrl = Qt::ControlModifier;
    const Case cases[] = {
        {"Home", {4, 6}, {{Qt::Key_Home, none}}, {0, 6}, 0},
        {"End", {4, 6}, {{Qt::Key_End, none}}, {8, 6}, 0},
        {"End at the end", {8, 6}, {{Qt::Key_End, none}}, {8, 6}, 1},
        {"Ctrl+Home", {4, 6}, {{Qt::Key_Home, ctrl}}, {0, 0}, 0},
        {"Ctrl+End", {4, 6}, {{Qt::Key_End, ctrl}}, {8, 8}, 0},
        // Balls at B5, G5 and E2 (announced at E8, which does not stop it).
        {"Ctrl+Right to the next ball", {2, 4}, {{Qt::Key_Right, ctrl}}, {6, 4}, 0},
        {"Ctrl+Left over empty cells", {4, 4}, {{Qt::Key_Left, ctrl}}, {1, 4}, 0},
        {"Ctrl+Left with no ball on the way", {1, 4}, {{Qt::Key_Left, ctrl}}, {0, 4}, 0},
        {"Ctrl+Down past an announced ball", {4, 4}, {{Qt::Key_Down, ctrl}}, {4, 8}, 0},
        {"Ctrl+Up", {4, 6}, {{Qt::Key_Up, ctrl}}, {4, 1}, 0},
        {"Ctrl+Up at the edge", {4, 0}, {{Qt::Key_Up, ctrl}}, {4, 0}, 1},
        {"G, letter, digit",
         {0, 0},
         {{Qt::Key_G, none}, {Qt::Key_H, none}, {Qt::Key_3, none}},
         {7, 2},
         0},
        {"G, digit, letter",
         {0, 0},
         {{Qt::Key_G, none}, {Qt::Key_9, none}, {Qt::Key_C, none}},
         {2, 8},
         0},
        // Escape ends the go-to and nothing more; the letters after it are the board's keys.
        {"G then Escape",
         {3, 3},
         {{Qt::Key_G, none}, {Qt::Key_Escape, none}, {Qt::Key_C, none}, {Qt::Key_5, none}},
         {3, 3},
         0},
        {"a letter past the board's columns ends the go-to",
         {3, 3},
         {{Qt::Key_G, none}, {Qt::Key_J, none}, {Qt::Key_1, none}},
         {3, 3},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmMain& form = Active();
        Game& game = form.GameState();
        game.Board[1][4] = 1;
        game.Board[6][4] = 2;
        game.Board[4][1] = 3;
        game.NextBalls[0] = {4, 7, 4};
        game.NextCount = 1;
        BoardCursor& cursor = form.Cursor();
        CursorTo(form, c.from.x(), c.from.y());
        int edges = 0;
        int moves = 0;
        QObject::connect(&cursor, &BoardCursor::StoppedAtEdge, [&edges] { ++edges; });
        QObject::connect(&cursor, &BoardCursor::Moved, [&moves] { ++moves; });
        const QString status = form.StatusText();
        for (const auto& [key, modifiers] : c.keys) {
            Key(form, key, modifiers);
        }
        EXPECT_EQ(QPoint(cursor.CellX(), cursor.CellY()), c.to);
        EXPECT_EQ(edges, c.edges);
        EXPECT_EQ(moves, c.to == c.from ? 0 : 1) << "told once, where it lands";
        EXPECT_FALSE(game.Selected) << "no key pressed on a cell";
        EXPECT_EQ(form.StatusText(), status) << "no refusal";
    }
}

// A hidden cursor shows where the jump takes it, with no key spent on showing it.
TEST_F(KeyboardTest, AJumpShowsAHiddenCursorWhereItLands) {
    TfrmMain& form = Active();
    BoardCursor& cursor = form.Cursor();
    ASSERT_FALSE(cursor.Shown());
    Key(form, Qt::Key_G);
    Key(form, Qt::Key_B);
    Key(form, Qt::Key_7);
    EXPECT_TRUE(cursor.Shown());
    EXPECT_EQ(QPoint(cursor.CellX(), cursor.CellY()), QPoint(1, 6));
    cursor.Hide();
    Key(form, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(cursor.Shown());
    EXPECT_EQ(QPoint(cursor.CellX(), cursor.CellY()), QPoint(8, 8));
}

TEST_F(KeyboardTest, KeysDuringTheWalkAreHandledAfterTheTurnInOrder) {
    struct PostingWaiter : Waiter {
        std::function<void()> onFirstWait;
        std::function<void()> onEveryWait;
        void Wait(int) override {
            if (onFirstWait) {
                std::exchange(onFirstWait, nullptr)();
            }
            onEveryWait();
        }
    } waiter;
    TfrmMain& form = Active(&waiter);
    Game& game = form.GameState();
    BoardCursor& cursor = form.Cursor();
    game.Board[0][0] = 1;
    game.Board[8][8] = 2;
    std::vector<std::pair<int, int>> cursorDuringWalk;
    waiter.onEveryWait = [&] { cursorDuringWalk.emplace_back(cursor.CellX(), cursor.CellY()); };
    CursorTo(form, 0, 0);
    Key(form, Qt::Key_Space);
    CursorTo(form, 0, 3);
    // Walk to the other ball, select it and send it on: in another order they would fail.
    waiter.onFirstWait = [&] {
        std::vector<int> keys(Cols - 1, Qt::Key_Right);
        keys.insert(keys.end(), Rows - 1 - 3, Qt::Key_Down);
        keys.push_back(Qt::Key_Return);
        keys.insert(keys.end(), 2, Qt::Key_Left);
        keys.push_back(Qt::Key_Space);
        for (int key : keys) {
            QCoreApplication::postEvent(&cursor,
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        }
    };
    Key(form, Qt::Key_Space);
    EXPECT_EQ(game.Board[0][3], 1);
    const std::vector<std::pair<int, int>> stayed(3, {0, 3});
    EXPECT_EQ(cursorDuringWalk, stayed);

    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(game.Board[8][8], 0);
    EXPECT_EQ(game.Board[6][8], 2);
    EXPECT_EQ(std::pair(cursor.CellX(), cursor.CellY()), std::pair(6, 8));
    EXPECT_TRUE(boxes.empty());
}

// How a held key's repeats reach a widget: Qt may mark them, X may hand them over unmarked as a
// release and a press at the same time, or as presses alone.
enum class Repeats { Marked, SameTimePairs, PressesAlone };

void SendKey(QWidget* to, QEvent::Type type, int key, bool autoRepeat, quint64 time) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "", autoRepeat);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(to, &event);
}

// Holds the key down for count repeats, 40 ms apart, starting at time, and lets it go.
void Hold(QWidget* to, int key, Repeats repeats, quint64 time, int count) {
    SendKey(to, QEvent::KeyPress, key, false, time);
    for (int i = 1; i <= count; ++i) {
        const quint64 at = time + 40 * static_cast<quint64>(i);
        if (repeats != Repeats::PressesAlone) {
            SendKey(to, QEvent::KeyRelease, key, repeats == Repeats::Marked, at);
        }
        SendKey(to, QEvent::KeyPress, key, repeats == Repeats::Marked, at);
    }
    SendKey(to, QEvent::KeyRelease, key, false, time + 40 * static_cast<quint64>(count) + 7);
}

TEST_F(KeyboardTest, AHeldKeyPressesOnceHoweverItsRepeatsArrive) {
    for (Repeats repeats : {Repeats::Marked, Repeats::SameTimePairs, Repeats::PressesAlone}) {
        SCOPED_TRACE(static_cast<int>(repeats));
        TfrmMain& form = Active();
        Game& game = form.GameState();
        std::vector<QString> messages;
        QObject::connect(form.Status(), &QStatusBar::messageChanged,
                         [&messages](const QString& text) {
                             if (!text.isEmpty()) {
                                 messages.push_back(text);
                             }
                         });
        game.Board[1][1] = 4;
        CursorTo(form, 1, 1);
        // Held on a ball: selected once, never "already selected".
        Hold(&form.Cursor(), Qt::Key_Space, repeats, 1000, 30);
        EXPECT_TRUE(game.Selected);
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();

        // Held to send it on: the ball arrives under the cursor and is not selected again.
        CursorTo(form, 1, 5);
        Hold(&form.Cursor(), Qt::Key_Return, repeats, 5000, 60);
        EXPECT_EQ(game.Board[1][5], 4);
        EXPECT_FALSE(game.Selected);
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();

        // The next press is a press.
        Hold(&form.Cursor(), Qt::Key_Space, repeats, 9000, 0);
        EXPECT_TRUE(game.Selected);
        Hold(&form.Cursor(), Qt::Key_Space, repeats, 9100, 0);
        EXPECT_EQ(messages, std::vector<QString>{"This sphere is already selected."});
    }
}

// A key held when the last move opens the Game Over box goes on repeating into it: only a fresh
// press closes it.
TEST_F(KeyboardTest, RepeatsOfAKeyHeldFromBeforeDoNotCloseADialog) {
    for (Repeats repeats : {Repeats::Marked, Repeats::SameTimePairs}) {
        SCOPED_TRACE(static_cast<int>(repeats));
        TfrmGameOver over(QDir(dir.path()).filePath("gameover.bmp"));
        over.show();
        for (int i = 1; i <= 20; ++i) {
            const quint64 at = 2000 + 40 * static_cast<quint64>(i);
            SendKey(&over, QEvent::KeyRelease, Qt::Key_Space, repeats == Repeats::Marked, at);
            SendKey(&over, QEvent::KeyPress, Qt::Key_Space, repeats == Repeats::Marked, at);
        }
        SendKey(&over, QEvent::KeyRelease, Qt::Key_Space, false, 3000);
        EXPECT_TRUE(over.isVisible());
        EXPECT_EQ(over.result(), QDialog::Rejected);
        SendKey(&over, QEvent::KeyPress, Qt::Key_Return, false, 3500);
        EXPECT_FALSE(over.isVisible());
        EXPECT_EQ(over.result(), QDialog::Accepted);
    }
}

// The window shows the frame as composed, pixel for pixel, at every step of a mouse game; the
// cursor changes its own cell and nothing else.
TEST_F(KeyboardTest, MouseOnlyPlayShowsTheComposedFrameAndTheCursorOnlyItsCell) {
    struct GrabbingWaiter : Waiter {
        std::function<void()> onWait;
        void Wait(int) override { onWait(); }
    } waiter;
    TfrmMain& form = Active(&waiter);
    Game& game = form.GameState();
    int stepsSeen = 0;
    waiter.onWait = [&] {
        ++stepsSeen;
        const QImage shown = Shown(form);
        EXPECT_EQ(shown, Composed(form)) << "step " << stepsSeen;
    };
    game.Board[1][1] = 4;
    game.Board[3][6] = 2;
    game.NextBalls[0] = {6, 6, 2};
    game.NextCount = 1;
    form.Host().ComposeFrame(Depth::Full);
    for (const Action& a : {Action{1, 1}, Action{3, 6}, Action{3, 1}, Action{4, 4},
                            Action{0, 0, Qt::RightButton}, Action{3, 1}, Action{3, 1}}) {
        QTest::mouseClick(form.Client(), a.button, {}, CellCenter(a.x, a.y));
        const QImage shown = Shown(form);
        EXPECT_EQ(shown, Composed(form)) << a.x << "," << a.y;
    }
    EXPECT_GT(stepsSeen, 0);

    // On the selection marker, on an announced ball and on an empty cell: only that cell.
    game.Selected = true;
    game.SelX = 3;
    game.SelY = 1;
    form.Host().ComposeFrame(Depth::Full);
    const QImage before = Shown(form);
    for (const auto& [key, x, y] : {std::tuple{Qt::Key_Up, 3, 1},
                                    {Qt::Key_Up, 3, 0},
                                    {Qt::Key_Down, 3, 1},
                                    {Qt::Key_Right, 4, 1}}) {
        Key(form, key);
        ASSERT_EQ(std::pair(form.Cursor().CellX(), form.Cursor().CellY()), std::pair(x, y));
        const QImage with = Shown(form);
        const QRect cell(CellOrigin(x, y), QSize(CellSize, CellSize));
        int differing = 0;
        for (int py = 0; py < with.height(); ++py) {
            for (int px = 0; px < with.width(); ++px) {
                if (with.pixel(px, py) != before.pixel(px, py)) {
                    ASSERT_TRUE(cell.contains(px, py)) << px << "," << py;
                    ++differing;
                }
            }
        }
        EXPECT_GT(differing, 4 * (CellSize - 10)) << "the outline is drawn";
    }

    // The next press on the board takes the cursor away.
    QTest::mouseClick(form.Client(), Qt::MiddleButton, {}, CellCenter(8, 8));
    const QImage shown = Shown(form);
    EXPECT_EQ(shown, Composed(form));
}

}  // namespace
}  // namespace tarvo
