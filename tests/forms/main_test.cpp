/*
 * Drives the real main window with synthesized mouse events and direct handler calls, then checks
 * the game state, the status text and the pixels shown. Most tests set up the board by writing
 * into GameState(), which paints nothing by itself: the change becomes visible with the next
 * press, ComposeFrame, FormPaint or repaint. Waits between the steps of a walk go through a
 * replaceable waiter, so a test can record them or slip input into the middle of a turn. Errors
 * caught by the window end up as texts in the fixture's boxes.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolTip>
#include <QtTest/QTest>
#include <stdexcept>

#include "support/contrast.h"
#include "window_fixture.h"

namespace tarvo {
namespace {

using namespace GameParams;
using namespace tarvo::testing;

// The click is sent synchronously, so the whole turn, walk included, is over when this returns;
// PostClick is the queued counterpart.
void Press(TfrmMain& form, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form.Client(), button, {}, CellCenter(x, y));
}

TEST_F(WindowTest, WindowHasItsFixedClientAreaStatusBarAndTimer) {
    // The icon has to be on disk before Started(), or the window would have no file to take it
    // from.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(QDir(dir.path()).filePath("icon-32.png")));
    TfrmMain& form = Started();
    EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(form.windowTitle(), "Tarvo!");
    EXPECT_EQ(form.Client()->size(), QSize(ClientWidth, ClientHeight));
    EXPECT_EQ(form.Client()->y(), form.menuBar()->height());
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The bar is a child of the client area, so its geometry is in client coordinates and it
    // covers the bottom of the frame.
    EXPECT_EQ(form.Status()->parentWidget(), form.Client());
    EXPECT_EQ(form.Status()->geometry(), QRect(0, StatusBarTop, ClientWidth, StatusBarHeight));
    EXPECT_FALSE(form.Status()->isSizeGripEnabled());
    EXPECT_EQ(form.StatusTimer()->interval(), StatusTimeoutMs);
    EXPECT_TRUE(form.StatusTimer()->isActive());
    EXPECT_EQ(form.AssetDir(), QDir(dir.path()));
}

TEST_F(WindowTest, StatusBarIsDarkLikeTheBoardWithTextThatReads) {
    TfrmMain& form = Started();
    form.Host().ShowStatus("Sorry.In this version this not avialable.");
    const QImage bar = form.Status()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The ground is the colour at the bar's far end, past the text.
    const QColor ground = bar.pixelColor(bar.width() - 2, bar.height() / 2);
    // Starting from the ground colour, whose contrast with itself is 1, the scan keeps the pixel
    // that stands out most. Blended pixels at the edges of letters lose to the full text colour,
    // and a bar with no text drawn would stay at 1 and fail the check for 7.
    QColor ink = ground;
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = 0; x < bar.width(); ++x) {
            if (ContrastRatio(bar.pixelColor(x, y), ground) > ContrastRatio(ink, ground)) {
                ink = bar.pixelColor(x, y);
            }
        }
    }
    EXPECT_LT(RelativeLuminance(ground), 0.05) << ground.name().toStdString();
    EXPECT_GE(ContrastRatio(ink, ground), 7.0) << ink.name().toStdString();
    EXPECT_GE(form.Status()->font().pixelSize(), 12);
}

TEST_F(WindowTest, TheCountersSayWhatTheyCount) {
    TfrmMain& form = Started();
    // The last pixel that still belongs to the score, hence the two -1; one pixel further right
    // must already have no tip.
    const QPoint scoreEnd(ScoreX + ScoreDigits * DigitWidth - 1, ScoreY + DigitHeight - 1);
    struct Case {
        QPoint at;
        const char* tip;  // null: no tip there
    };
    for (const Case& c :
         {Case{QPoint(ScoreX, ScoreY), "Score"}, Case{scoreEnd, "Score"},
          Case{QPoint(RunsX + 40, RunsY + 10), "Lines"}, Case{scoreEnd + QPoint(1, 0), nullptr},
          Case{CellCenter(4, 4), nullptr}, Case{QPoint(RunsX, ScoreY + DigitHeight), nullptr}}) {
        SCOPED_TRACE(::testing::Message() << c.at.x() << "," << c.at.y());
        // The event is sent directly, so no hover delay is involved. A Qt event starts out
        // accepted, so the window has to ignore it wherever there is no tip.
        QHelpEvent help(QEvent::ToolTip, c.at, form.Client()->mapToGlobal(c.at));
        QApplication::sendEvent(form.Client(), &help);
        EXPECT_EQ(help.isAccepted(), c.tip != nullptr);
        if (c.tip != nullptr) {
            EXPECT_TRUE(QToolTip::text().startsWith(c.tip)) << QToolTip::text().toStdString();
        }
    }
}

TEST_F(WindowTest, MenuHasEveryCommandInOrderWithItsCheckMarks) {
    TfrmMain& form = Started();
    const QList<QAction*> bar = form.menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->menu(), form.Menu().mnuFile);
    EXPECT_EQ(bar[1]->menu(), form.Menu().mnuOption);
    EXPECT_EQ(bar[2], form.Menu().mnAbout);
    // About sits on the bar as a plain action, so clicking it acts at once instead of opening a
    // menu.
    EXPECT_EQ(form.Menu().mnAbout->menu(), nullptr);

    struct Item {
        QAction* action;
        const char* caption;
        bool checkable;
    };
    const std::vector<std::vector<Item>> menus = {{{form.Menu().mnNewGame, "New game", false},
                                                   {form.Menu().mnSave, "Save game", false},
                                                   {form.Menu().mnLoad, "Load game", false},
                                                   {form.Menu().mnExit, "Exit", false}},
                                                  {{form.Menu().mnRecord, "Recordes", false},
                                                   {form.Menu().mnMusic, "Music...", false},
                                                   {form.Menu().mnMusicOn, "Music on", true},
                                                   {form.Menu().mnSoundOn, "Sound on", true}}};
    const QMenu* owners[] = {form.Menu().mnuFile, form.Menu().mnuOption};
    // The captions as the player reads them: '&' only marks the mnemonic's letter.
    const auto caption = [](QString text) { return text.remove('&'); };
    EXPECT_EQ(caption(form.Menu().mnuFile->title()), "File");
    EXPECT_EQ(caption(form.Menu().mnuOption->title()), "Options");
    EXPECT_EQ(caption(form.Menu().mnAbout->text()), "About");
    for (size_t m = 0; m < menus.size(); ++m) {
        const QList<QAction*> actions = owners[m]->actions();
        // The sizes must match before the loop below indexes both lists with the same i.
        ASSERT_EQ(static_cast<size_t>(actions.size()), menus[m].size());
        for (size_t i = 0; i < menus[m].size(); ++i) {
            EXPECT_EQ(actions[i], menus[m][i].action);
            EXPECT_EQ(caption(actions[i]->text()), menus[m][i].caption);
            EXPECT_EQ(actions[i]->isCheckable(), menus[m][i].checkable);
            // Comparing with checkable is deliberate: both switches start checked, and a plain
            // command is never checked.
            EXPECT_EQ(actions[i]->isChecked(), menus[m][i].checkable);
        }
    }
}

TEST_F(WindowTest, LeftPressSelectsAndPressOnFreeCellMovesAndLandsBalls) {
    TfrmMain& form = Started();
    Game& game = form.GameState();
    game.Board[1][1] = 4;
    game.NextBalls[0] = {6, 6, 2};
    game.NextBalls[1] = {7, 7, 3};
    game.NextBalls[2] = {8, 0, 5};
    game.NextCount = 3;

    Press(form, 1, 1);
    EXPECT_TRUE(game.Selected);
    // The marker is looked for near the cell's edge, because the centre shows the ball whether
    // selected or not.
    EXPECT_EQ(CellPixel(1, 1, MarkerEdge), FixtureMarker);
    EXPECT_EQ(CellPixel(6, 6), FixtureAnnounced(2));

    Press(form, 1, 5);
    EXPECT_FALSE(game.Selected);
    // Colour 0 is the empty cell, so the ball has left its starting place on the screen too.
    EXPECT_EQ(CellPixel(1, 1), FixtureBall(0));
    EXPECT_EQ(CellPixel(1, 5), FixtureBall(4));
    // The edge shows the ball's own picture again: the marker does not travel with it.
    EXPECT_EQ(CellPixel(1, 5, MarkerEdge), FixtureBall(4));
    EXPECT_EQ(CellPixel(6, 6), FixtureBall(2));
    EXPECT_EQ(CellPixel(7, 7), FixtureBall(3));
    EXPECT_EQ(CellPixel(8, 0), FixtureBall(5));
    // Four steps, each shown at board depth, then the press's own two compositions.
    EXPECT_EQ(fastWaiter.waits, std::vector<int>(4, StepDelayMs));

    // What the window paints is the frame, with the status bar over its bottom.
    const QImage shown = form.Client()->grab().toImage();
    EXPECT_EQ(shown.pixel(CellCenter(1, 5)), FixtureBall(4));
}

TEST_F(WindowTest, MessagesShowInTheStatusBarUntilTheTimerTicks) {
    TfrmMain& form = Started();
    Press(form, 3, 3);
    EXPECT_EQ(form.StatusText(), "There are not sphere.");
    // Stopped by hand so that the check below proves ShowStatus starts the timer again, not that
    // it was still running.
    form.StatusTimer()->stop();
    form.Host().ShowStatus("Here already occupy.");
    EXPECT_EQ(form.StatusText(), "Here already occupy.");
    EXPECT_TRUE(form.StatusTimer()->isActive());
    // Calling the handler directly stands for the timeout, without waiting for it.
    form.TimerTimer();
    EXPECT_EQ(form.StatusText(), "");
}

TEST_F(WindowTest, RightPressDeselectsAndMiddlePressClearsTheMessage) {
    TfrmMain& form = Started();
    Game& game = form.GameState();
    game.Board[2][2] = 7;
    Press(form, 2, 2);
    ASSERT_TRUE(game.Selected);
    Press(form, 5, 5, Qt::RightButton);
    EXPECT_FALSE(game.Selected);
    EXPECT_EQ(CellPixel(2, 2, MarkerEdge), FixtureBall(7));

    // Nothing is selected any more, so the same press is now refused with a message, which the
    // middle press then clears without touching the game.
    Press(form, 5, 5, Qt::RightButton);
    EXPECT_EQ(form.StatusText(), "Not selected sphere.");
    Press(form, 5, 5, Qt::MiddleButton);
    EXPECT_EQ(form.StatusText(), "");
    EXPECT_FALSE(game.Selected);
    EXPECT_EQ(game.Board[2][2], 7);
}

// The first press of the pair moves the ball from 0,0 to 3,0 and drops the selection; the second
// finds the ball there and selects it. This holds only if a double-click event is handled like an
// ordinary press.
TEST_F(WindowTest, DoubleClickOnFreeCellMovesTheBallAndSelectsItThere) {
    TfrmMain& form = Started();
    Game& game = form.GameState();
    game.Board[0][0] = 3;
    Press(form, 0, 0);
    // Through the window, as the window system delivers it: press, release, then the second
    // press arrives as a double-click event.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {},
                       form.Client()->mapTo(&form, CellCenter(3, 0)));
    EXPECT_EQ(game.Board[0][0], 0);
    EXPECT_EQ(game.Board[3][0], 3);
    EXPECT_TRUE(game.Selected);
    EXPECT_EQ(game.SelX, 3);
    EXPECT_EQ(game.SelY, 0);
    EXPECT_EQ(CellPixel(3, 0, MarkerEdge), FixtureMarker);
}

// Qt passes a mouse event that a widget does not accept on to its parent, here the client area. A
// selected ball and a known message make a leak visible: a right press would drop the selection,
// and a middle one would clear the text.
TEST_F(WindowTest, PressesOnTheStatusBarNeverReachTheGame) {
    TfrmMain& form = Started();
    Game& game = form.GameState();
    game.Board[4][8] = 2;
    Press(form, 4, 8);
    form.Host().ShowStatus("Keep me");
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(form.Status(), button, {}, QPoint(100, 10));
        QTest::mouseDClick(form.Status(), button, {}, QPoint(100, 10));
    }
    EXPECT_EQ(form.StatusText(), "Keep me");
    EXPECT_TRUE(game.Selected);
}

TEST_F(WindowTest, PaintEventComposesTheWholeFrame) {
    TfrmMain& form = Started();
    Game& game = form.GameState();
    game.Board[5][2] = 8;
    game.Score = 7;
    // Nothing has composed a frame since the board and score were changed, so the grab's own paint
    // has to bring both in.
    const QImage shown = form.Client()->grab().toImage();
    EXPECT_EQ(shown.pixel(CellCenter(5, 2)), FixtureBall(8));
    EXPECT_EQ(shown.pixel(QPoint(ScoreX + 5 * DigitWidth, ScoreY) + DigitInk), FixtureDigit(7));
}

// The window composes straight into its own buffer, so a repaint of a part of it must write
// that part and nothing else: the rest still shows what it showed, and the status bar, which
// Qt does not repaint for a part outside it, keeps its own pixels.
TEST_F(WindowTest, ARepaintWritesOnlyThePartRepainted) {
    TfrmMain& form = Started();
    form.FormPaint();
    // Read without grab(), which would paint the window and so bring in the very changes this test
    // wants kept out.
    const QImage before = ShownClientArea(form);
    ASSERT_EQ(before.size(), QSize(ClientWidth, ClientHeight));
    // Changed behind the window's back, inside the part repainted and outside it.
    Game& game = form.GameState();
    game.Board[0][0] = 1;
    game.Board[8][8] = 2;
    game.Score = 7;
    const QRect cell(CellOrigin(0, 0), QSize(CellSize, CellSize));
    const QRect aboveStatusBar(0, StatusBarTop - 4, ClientWidth, 4);
    // Two separate areas, so painting their bounding rectangle instead of the region itself would
    // be caught. The strip touches the top of the status bar, where an overrun would damage the
    // bar's pixels.
    const QRegion part = QRegion(cell) + aboveStatusBar;
    const QImage fresh = form.Frame().Frame().convertToFormat(QImage::Format_RGB32);
    // Both changes must differ from the old picture, or the comparison below could pass without
    // proving anything.
    ASSERT_NE(fresh.pixel(CellCenter(8, 8)), before.pixel(CellCenter(8, 8)));
    ASSERT_NE(fresh.pixel(CellCenter(0, 0)), before.pixel(CellCenter(0, 0)));

    // Unlike update(), repaint() paints before it returns, so the result can be read on the next
    // line.
    form.Client()->repaint(part);
    const QImage after = ShownClientArea(form);
    int wrong = 0;
    for (int y = 0; y < ClientHeight; ++y) {
        for (int x = 0; x < ClientWidth; ++x) {
            // Inside the region the new state is expected, outside it the old one: the ball at 8,8
            // and the score of 7 must not show yet.
            const QRgb expected =
                part.contains(QPoint(x, y)) ? fresh.pixel(x, y) : before.pixel(x, y);
            // Mismatches are counted, giving one failure with a total instead of one for each
            // pixel.
            wrong += after.pixel(x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(after.pixel(CellCenter(0, 0)), FixtureBall(1));
}

// A frame presented at board depth draws the board over what the window shows; the counters
// change only with a full one.
TEST_F(WindowTest, ABoardDepthFrameLeavesTheCountersAsShown) {
    TfrmMain& form = Started();
    form.FormPaint();
    const QPoint digit = QPoint(ScoreX + 5 * DigitWidth, ScoreY) + DigitInk;
    const QRgb zero = ShownClientArea(form).pixel(digit);
    ASSERT_EQ(zero, FixtureDigit(0));
    Game& game = form.GameState();
    game.Board[3][3] = 2;
    game.Score = 7;
    // The ball and the score changed together, but only the ball may appear now; the digit waits
    // for the full frame below.
    form.Host().ComposeFrame(Depth::Board);
    EXPECT_EQ(CellPixel(3, 3), FixtureBall(2));
    EXPECT_EQ(ShownClientArea(form).pixel(digit), zero);
    form.Host().ComposeFrame(Depth::Full);
    EXPECT_EQ(ShownClientArea(form).pixel(digit), FixtureDigit(7));
}

// Stands for presses the player makes while a ball travels: they are queued on the first step.
class PressQueueingWaiter : public Waiter {
public:
    std::function<void()> onFirstWait;
    std::vector<int> pressesSeen;
    // Borrowed, not owned; it must be set before the first step, since Wait reads through it
    // unconditionally.
    int* pressCount = nullptr;

    void Wait(int milliseconds) override {
        if (onFirstWait) {
            // The callback is emptied before it is called, so the presses are queued once however
            // many steps follow.
            std::exchange(onFirstWait, nullptr)();
        }
        // The count is taken after the real wait, so a wait that let queued events through would
        // show up as a higher number.
        real_.Wait(milliseconds);
        pressesSeen.push_back(*pressCount);
    }

private:
    BlockingWaiter real_;
};

// Counts the presses that reach the client area.
class PressCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            ++count;
        }
        // False lets the event go on to the widget, so counting does not change what the game
        // receives.
        return false;
    }
};

// Posted events wait in Qt's queue, which owns them from then on, until events are processed. The
// release carries no held buttons, as a real one does.
void PostClick(QWidget* widget, QPoint point) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            widget,
            new QMouseEvent(
                type, QPointF(point), widget->mapToGlobal(QPointF(point)), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
}

TEST_F(WindowTest, PressesDuringTheWalkAreHandledAfterTheTurnInOrder) {
    PressQueueingWaiter waiter;
    PressCounter counter;
    waiter.pressCount = &counter.count;
    TfrmMain& form = Started(&waiter);
    Game& game = form.GameState();
    form.Client()->installEventFilter(&counter);
    game.Board[0][0] = 1;
    game.Board[8][8] = 2;
    Press(form, 0, 0);
    // Select the other ball, then send it on: in the other order both presses would fail.
    waiter.onFirstWait = [&] {
        PostClick(form.Client(), CellCenter(8, 8));
        PostClick(form.Client(), CellCenter(6, 8));
    };
    Press(form, 0, 3);

    // From 0,0 to 0,3 is three steps, and at each the count is still 2: the press that selected
    // the ball and the one that sent it. The two queued clicks have not been delivered.
    EXPECT_EQ(waiter.pressesSeen, std::vector<int>(3, 2));
    EXPECT_EQ(game.Board[0][3], 1);
    EXPECT_EQ(game.Board[8][8], 2);

    waiter.pressCount = &counter.count;
    // Delivers the queued clicks in posting order: the first selects the ball at 8,8, the second
    // sends it to 6,8. With the two earlier presses that makes 4.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(counter.count, 4);
    EXPECT_EQ(game.Board[8][8], 0);
    EXPECT_EQ(game.Board[6][8], 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, GameOverStopsTheTimerWhileTheDialogIsUpThenRepaints) {
    TfrmMain& form = Started();
    // Starts as true, so the test also fails if the dialog is never called.
    bool timerDuringDialog = true;
    form.SetGameOverDialog([&] {
        timerDuringDialog = form.StatusTimer()->isActive();
        // Changed while the dialog is up, so the ball can reach the screen only through the
        // repaint that follows.
        form.GameState().Board[4][4] = 6;
    });
    form.Host().ShowGameOver();
    EXPECT_FALSE(timerDuringDialog);
    EXPECT_TRUE(form.StatusTimer()->isActive());
    EXPECT_EQ(CellPixel(4, 4), FixtureBall(6));
}

// The last character decides by its code: '/' is 47, just above the full stop's 46, and gets one,
// as letters and digits do; '-' (45), ')' (41) and '!' (33) do not. An empty message stays empty.
TEST(ErrorBoxTextTest, AddsAFullStopOnlyAfterCharactersSortingAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    for (const Case& c :
         {Case{"Cannot open file x.bmp", "Cannot open file x.bmp."}, Case{"Done.", "Done."},
          Case{"Really!", "Really!"}, Case{"(see file)", "(see file)"}, Case{"a/", "a/."},
          Case{"9", "9."}, Case{"-", "-"}, Case{"", ""}}) {
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
    }
}

TEST_F(WindowTest, AFailingHandlerShowsTheBoxAndOnlyItsRestIsSkipped) {
    TfrmMain& form = Started();
    bool afterThrow = false;
    // The exception has to be stopped inside the click handler and turned into a box; if it came
    // out of mnAboutClick, the test would fail here.
    form.SetAboutDialog([&] {
        throw std::runtime_error("Cannot open file about.bmp");
        afterThrow = true;
    });
    form.mnAboutClick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Cannot open file about.bmp.");
    EXPECT_FALSE(afterThrow);

    form.GameState().Board[1][1] = 5;
    // The window goes on working after the error: an ordinary press still selects.
    Press(form, 1, 1);
    EXPECT_TRUE(form.GameState().Selected);
}

TEST_F(WindowTest, NewGameDealsAndExitClosesTheWindow) {
    TfrmMain& form = Started();
    form.mnNewGameClick();
    // Only the balls dealt at the start take up cells; everything else on the board is free.
    EXPECT_EQ(form.GameState().CountFreeCells(), Cols * Rows - BallsPerTurn);
    EXPECT_EQ(form.StatusText(), "New game started.");
    form.mnExitClick();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace tarvo
