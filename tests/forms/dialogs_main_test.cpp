// The About and Game Over dialogs as the main window shows them: at start-up, from the menu,
// and at the end of a game played through presses on the board.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "forms/about.h"
#include "forms/gameover.h"
#include "forms/main.h"
#include "tests/support/recording.h"
#include "tests/support/testsound.h"

namespace tarvo {
namespace {

using namespace GameParams;

// Pictures of the sizes the game reads; their content does not matter here.
void WriteFixturePictures(const QDir& dir) {
    // BMP stores pixels without loss and needs no extra image plugin, so a plain one-colour image
    // of the right size is enough to load as a real picture.
    const struct {
        const char* name;
        QSize size;
    } files[] = {{"back.bmp", {305, 360}},
                 {"pattern.bmp", {64, 320}},
                 {"number.bmp", {160, 24}},
                 {"about.bmp", {356, 215}},
                 {"gameover.bmp", {727, 358}}};
    for (const auto& f : files) {
        QImage image(f.size, QImage::Format_RGB888);
        image.fill(QColor(90, 140, 200));
        // A failed ASSERT returns from this helper alone: SetUp records the failure but still goes
        // on to build the window.
        ASSERT_TRUE(image.save(dir.filePath(f.name), "BMP")) << f.name;
    }
}

// The recorder and the expected lists both build their entries here, so they compare as plain
// strings; id 3 gives "effect 3".
std::string EffectEntry(int id) {
    return "effect " + std::to_string(id);
}

// Writes down the effects and full frames the game asks for, in order.
struct OutwardLog : Outward {
    // DialogCloser appends its "dialog ..." entries to this same list, which is what lets a test
    // check effects, dialogs and frames in one order.
    std::vector<std::string> entries;

    void ShowStatus(const std::string&) override {}
    void PlayEffect(int id) override { entries.push_back(EffectEntry(id)); }
    void ComposeFrame(Depth depth) override {
        // Full frames in a row count as one entry, so a test does not depend on how often the
        // window repaints. Full, full, effect 3, full is logged as "full frame", "effect 3", "full
        // frame".
        if (depth == Depth::Full && (entries.empty() || entries.back() != "full frame")) {
            entries.push_back("full frame");
        }
    }
    void RestartMusic() override {}
    void ShowGameOver() override {}
};

// The main window with its outward requests written down in order.
class LoggedMain : public TfrmMain {
    // As a member of the derived class, this is built after TfrmMain and destroyed before it. The
    // observer is therefore attached in the constructor body and detached in the destructor; what
    // the base constructor asks for is not logged.
    OutwardLog outward_;

public:
    LoggedMain(const QDir& assetDir, Waiter* waiter)
        : TfrmMain(assetDir, tarvo::testing::TestSound(), waiter) {
        Host().SetObserver(&outward_);
    }
    // The body runs while outward_ still exists, so the base class is never left holding a pointer
    // to a destroyed observer.
    ~LoggedMain() override { Host().SetObserver(nullptr); }
    std::vector<std::string>& log = outward_.entries;
};

// A cell holds 0 when empty and a colour number otherwise. Announced balls are kept apart from
// Board, so they are not counted.
int BallsOnBoard(const Game& game) {
    int n = 0;
    for (const auto& column : game.Board) {
        for (const std::int32_t v : column) {
            n += v != 0;
        }
    }
    return n;
}

// Closes every modal dialog as soon as it is up, with Escape, after noting what it and the main
// window looked like at that moment. The modal loop never blocks the test.
class DialogCloser {
public:
    // The values are copied while the dialog is up, because by the time a test looks at them the
    // game has moved on. The QPointer turns null when the dialog is destroyed, and that is how the
    // tests check its lifetime.
    struct Seen {
        QPointer<QWidget> dialog;
        const char* className;
        bool timerActive;
        bool mainVisible;
        int balls;
        std::uint32_t score;
        std::int32_t runs;
        // Taken before the dialog's own entry is added: log[logSize] is the dialog, log[logSize -
        // 1] what came just before it.
        std::size_t logSize;
    };

    explicit DialogCloser(LoggedMain& main) : main_(main) {
        // A zero interval fires whenever the running event loop has no other work, and that
        // includes the nested loop of a modal dialog.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    std::vector<Seen> seen;

private:
    void Poll() {
        QWidget* dialog = QApplication::activeModalWidget();
        // The timer can fire again before a closed dialog is gone, so the same one is noted once.
        // A destroyed dialog leaves a null pointer here, so a later dialog at the same address
        // still counts as new.
        if (dialog == nullptr || (!seen.empty() && seen.back().dialog == dialog)) {
            return;
        }
        const Game& game = main_.GameState();
        // State is noted before Escape is sent, since closing the dialog lets the main window
        // continue with its repaint and deal.
        seen.push_back({dialog, dialog->metaObject()->className(), main_.StatusTimer()->isActive(),
                        main_.isVisible(), BallsOnBoard(game), game.Score, game.RunsRemoved,
                        main_.log.size()});
        main_.log.push_back(std::string("dialog ") + dialog->metaObject()->className());
        QTest::keyClick(dialog, Qt::Key_Escape);
    }

    // The closer must not outlive the window; the tests keep it as a local, which goes before the
    // fixture's main_.
    LoggedMain& main_;
    QTimer timer_;
};

class DialogsInMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        WriteFixturePictures(QDir(dir_.path()));
        main_ = std::make_unique<LoggedMain>(QDir(dir_.path()), &waiter_);
        main_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    }

    QPoint CellCenter(int x, int y) const {
        return QPoint(BoardLeft + x * CellSize + CellSize / 2,
                      BoardTop + y * CellSize + CellSize / 2);
    }

    // One move of some ball to some free cell it can reach; false when none could move.
    bool PlayOneMove() {
        // A reference, so each read of the board below sees the effect of the presses already
        // made.
        const Game& game = main_->GameState();
        for (int bx = 0; bx < Cols; ++bx) {
            for (int by = 0; by < Rows; ++by) {
                if (game.Board[bx][by] == 0) {
                    continue;
                }
                for (int tx = 0; tx < Cols; ++tx) {
                    for (int ty = 0; ty < Rows; ++ty) {
                        // Announced cells are not tried as targets, so the result is also false
                        // when they are the only free cells left.
                        if (game.Board[tx][ty] != 0 || game.IsAnnouncedCell(tx, ty)) {
                            continue;
                        }
                        Press(bx, by);
                        // Counted between the two presses: the first only selects, the second may
                        // move, land balls, remove lines or end the game.
                        const int ballsBefore = BallsOnBoard(game);
                        Press(tx, ty);
                        // A refused move ("no way") leaves the board as it was.
                        if (game.Board[bx][by] == 0 || BallsOnBoard(game) != ballsBefore) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

    void Press(int x, int y) {
        QTest::mouseClick(main_->Client(), Qt::LeftButton, {}, CellCenter(x, y));
    }

    // Members are destroyed in reverse order, so main_ goes first, while the waiter it was given
    // and its picture folder still exist.
    QTemporaryDir dir_;
    testing::RecordingWaiter waiter_;
    std::unique_ptr<LoggedMain> main_;
};

TEST_F(DialogsInMainWindow, StartUpShowsAboutOverAnEmptyBoardBeforeTheFirstDeal) {
    // The closer must exist before FormActivate, which does not return until the start-up dialog
    // is closed.
    DialogCloser closer(*main_);
    ASSERT_TRUE(main_->FormActivate());

    ASSERT_EQ(closer.seen.size(), 1u);
    const auto& about = closer.seen[0];
    EXPECT_STREQ(about.className, "tarvo::TfrmAbout");
    EXPECT_TRUE(about.mainVisible);
    EXPECT_EQ(about.balls, 0);
    EXPECT_EQ(about.score, 0u);
    EXPECT_EQ(about.runs, 0);
    EXPECT_TRUE(about.timerActive);
    EXPECT_TRUE(about.dialog.isNull()) << "destroyed when closed";

    // Effect, dialog, repaint, then the first deal with its own effect.
    const std::vector<std::string> expected = {EffectEntry(Effect::About),
                                               "dialog tarvo::TfrmAbout", "full frame",
                                               EffectEntry(Effect::NewGame)};
    // Guards the begin() + 4 below. Entries after the fourth are allowed and not compared.
    ASSERT_GE(main_->log.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(main_->log.begin(), main_->log.begin() + 4), expected);
    EXPECT_EQ(BallsOnBoard(main_->GameState()), BallsPerTurn);
}

TEST_F(DialogsInMainWindow, TheMenuCommandShowsAFreshAboutDialogEachTime) {
    DialogCloser closer(*main_);
    ASSERT_TRUE(main_->FormActivate());
    main_->log.clear();

    main_->Menu().mnAbout->trigger();
    main_->Menu().mnAbout->trigger();

    // One dialog from start-up and two from the menu: log was cleared above, seen was not.
    ASSERT_EQ(closer.seen.size(), 3u);
    for (const auto& s : closer.seen) {
        EXPECT_STREQ(s.className, "tarvo::TfrmAbout");
        EXPECT_TRUE(s.dialog.isNull());
    }
    const std::vector<std::string> once = {EffectEntry(Effect::About), "dialog tarvo::TfrmAbout",
                                           "full frame"};
    std::vector<std::string> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    // The whole log is compared, so an extra effect such as that of a new game would fail here.
    EXPECT_EQ(main_->log, expected);
    EXPECT_EQ(BallsOnBoard(main_->GameState()), BallsPerTurn) << "the game is untouched";
}

TEST_F(DialogsInMainWindow, AGamePlayedToItsEndShowsGameOverThenDealsANewGame) {
    DialogCloser closer(*main_);
    ASSERT_TRUE(main_->FormActivate());
    // Drops the start-up dialog, so an empty list again means that no dialog has appeared during
    // play.
    closer.seen.clear();

    int moves = 0;
    // The limit of 500 makes a game that never ends fail at the next assertion instead of hanging
    // the test.
    while (closer.seen.empty() && moves < 500) {
        ASSERT_TRUE(PlayOneMove()) << "stuck after " << moves << " moves";
        ++moves;
    }
    ASSERT_EQ(closer.seen.size(), 1u) << "no game over after " << moves << " moves";
    const auto& over = closer.seen[0];
    EXPECT_STREQ(over.className, "tarvo::TfrmGameOver");
    EXPECT_FALSE(over.timerActive) << "no message may expire while the dialog is up";
    // With 9 by 9 cells and 3 balls a turn this means at least 78 balls, so the dialog came before
    // the board was cleared.
    EXPECT_GE(over.balls, Cols * Rows - BallsPerTurn) << "the finished board shows under it";
    EXPECT_TRUE(over.dialog.isNull()) << "destroyed when closed";

    // The dialog came right after the game-over effect; the new game's effect follows it.
    const std::vector<std::string>& log = main_->log;
    // logSize is unsigned: at 0, the index logSize - 1 below would wrap to a huge number.
    ASSERT_GE(over.logSize, 1u);
    EXPECT_EQ(log[over.logSize - 1], EffectEntry(Effect::GameOver));
    const std::vector<std::string> after(log.begin() + over.logSize, log.end());
    const std::vector<std::string> expected = {"dialog tarvo::TfrmGameOver", "full frame",
                                               EffectEntry(Effect::NewGame)};
    ASSERT_GE(after.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3), expected);

    EXPECT_TRUE(main_->StatusTimer()->isActive());
    EXPECT_EQ(BallsOnBoard(main_->GameState()), BallsPerTurn);
    EXPECT_EQ(main_->GameState().Score, 0u);
}

}  // namespace
}  // namespace tarvo
