/*
 * Drives the main window's save, load and record commands as a player would, with the file dialogs
 * answered by a script. The fixture shows a real window and compares what it displays with a newly
 * composed frame, which tells whether a command repainted by itself. The chooser's recorded
 * requests show which folder each dialog starts in, and error boxes are collected as texts instead
 * of being shown. Game state is changed directly between commands to make the effect of a load
 * visible.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "forms/errorbox.h"
#include "forms/main.h"
#include "persist/savegame.h"
#include "support/recording.h"
#include "support/shown.h"

namespace tarvo {
namespace {

// Answers the file dialogs with prepared names and remembers what the window asked.
struct ScriptedChooser : FileChooser {
    struct Ask {
        QString fileName;
        QString defaultSuffix;
        QString startDir;
    };
    // Requests are kept in the order they arrive, cancelled ones included, so a test can follow
    // how the start folder moves from one dialog to the next.
    std::vector<Ask> opens;
    std::vector<Ask> saves;
    QString answer;  // empty: the player cancels

    QString ChooseOpenFile(QWidget*, const QString& fileName, const QString& suffix,
                           const QString& startDir) override {
        opens.push_back({fileName, suffix, startDir});
        return answer;
    }
    QString ChooseSaveFile(QWidget*, const QString& fileName, const QString& suffix,
                           const QString& startDir) override {
        saves.push_back({fileName, suffix, startDir});
        return answer;
    }
};

class WindowFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Installed before the window is built, so that an error raised during construction is
        // collected too.
        previousBox =
            SetErrorBoxHandler([this](QWidget*, const QString& text) { boxes.push_back(text); });
        form = std::make_unique<TfrmMain>(QDir(TARVO_BUILT_ASSETS), &waiter);
        // The about and game-over dialogs do nothing here, so no test waits for someone to close
        // one.
        form->SetAboutDialog([] {});
        form->SetGameOverDialog([] {});
        form->SetFileChooser(&chooser);
        form->show();
        // Exposed, so repaints reach the window's buffer as they do on a screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(form->FormActivate());
    }
    // The handler captures this fixture, so it has to be replaced before the fixture's members are
    // gone.
    void TearDown() override { SetErrorBoxHandler(previousBox); }

    // What the window shows of the frame above the status bar: only a repaint changes it.
    QImage Picture() const {
        return testing::ShownClientArea(*form).copy(0, 0, GameParams::ClientWidth,
                                                    GameParams::StatusBarTop);
    }
    // Composes first and then reads the window. Use Picture alone to learn whether the code under
    // test has repainted.
    QImage FreshPicture() {
        form->Host().ComposeFrame(Depth::Full);
        return Picture();
    }
    QString Status() const { return form->Status()->currentMessage(); }

    QTemporaryDir dir;
    ErrorBoxHandler previousBox;
    std::vector<QString> boxes;
    testing::RecordingWaiter waiter;
    ScriptedChooser chooser;
    // Declared last and so destroyed first, while the chooser and the waiter it points to still
    // exist.
    std::unique_ptr<TfrmMain> form;
};

TEST_F(WindowFilesTest, SaveThenLoadRestoresThePictureAndDropsTheSelection) {
    Game& game = form->GameState();
    game.Score = 1000;
    game.RunsRemoved = 10;
    const QImage saved = FreshPicture();
    chooser.answer = dir.filePath("game.tvo");
    const QString status = Status();
    form->mnSaveClick();
    ASSERT_EQ(chooser.saves.size(), 1u);
    EXPECT_EQ(chooser.saves[0].fileName, "*.tvo");
    EXPECT_EQ(chooser.saves[0].defaultSuffix, "tvo");
    EXPECT_EQ(Status(), status);  // success is silent

    form->mnNewGameClick();
    game.Selected = true;
    // The new game must look different, or the match after the load would prove nothing. This call
    // also brings the window up to date, so a later change comes from the load.
    ASSERT_NE(FreshPicture(), saved);
    const QString newGameStatus = Status();
    form->mnLoadClick();
    ASSERT_EQ(chooser.opens.size(), 1u);
    EXPECT_EQ(chooser.opens[0].fileName, "*.tvo");
    EXPECT_EQ(chooser.opens[0].defaultSuffix, "tvo");
    EXPECT_EQ(game.Score, 1000u);
    EXPECT_EQ(game.RunsRemoved, 10);
    EXPECT_FALSE(game.Selected);
    // The load itself repainted: no further composing is needed to see the saved game.
    EXPECT_EQ(Picture(), saved);
    EXPECT_EQ(Status(), newGameStatus);
    EXPECT_TRUE(boxes.empty());
}

// Load opens where Save saves: the game just saved is where Load looks.
TEST_F(WindowFilesTest, GameDialogsStartInDocumentsThenWhereTheLastSaveOrLoadWent) {
    // The expected start folder falls back to the home folder when the documents folder does not
    // exist on this machine.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists()) {
        documents = QDir::homePath();
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("games"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("other"));
    // A cancelled load chooses no folder, so the first save that follows must still start in
    // documents.
    chooser.answer.clear();
    form->mnLoadClick();
    chooser.answer = dir.filePath("games/first.tvo");
    form->mnSaveClick();
    form->mnLoadClick();
    // The folder does not exist, so the save and the load both fail, and the next dialog still has
    // to start in games.
    chooser.answer = dir.filePath("missing/second.tvo");
    form->mnSaveClick();
    EXPECT_EQ(Status(), "Save impossible!");
    form->mnLoadClick();
    EXPECT_EQ(Status(), "Load impossible!");
    ASSERT_TRUE(QFile::copy(dir.filePath("games/first.tvo"), dir.filePath("other/third.tvo")));
    chooser.answer = dir.filePath("other/third.tvo");
    // This dialog still starts in games. Its success moves the start folder to other, and the
    // cancelled save below is made only to observe that.
    form->mnLoadClick();
    chooser.answer.clear();
    form->mnSaveClick();

    const auto from = [](const std::vector<ScriptedChooser::Ask>& asks) {
        std::vector<QString> dirs;
        for (const auto& ask : asks) {
            dirs.push_back(ask.startDir);
        }
        return dirs;
    };
    // Neither a failed save nor a failed load moves the dialogs.
    EXPECT_EQ(from(chooser.opens),
              (std::vector<QString>{documents, dir.filePath("games"), dir.filePath("games"),
                                    dir.filePath("games")}));
    EXPECT_EQ(from(chooser.saves),
              (std::vector<QString>{documents, dir.filePath("games"), dir.filePath("other")}));
    EXPECT_TRUE(QFile::exists(dir.filePath("games/first.tvo")));
}

TEST_F(WindowFilesTest, LoadRepaintsWhetherChosenCancelledOrFailed) {
    Game& game = form->GameState();
    // The empty answer stands for a cancelled dialog and the other for a failed load. Only the
    // failure may change the status text.
    for (const QString& answer : {QString(), dir.filePath("missing.tvo")}) {
        SCOPED_TRACE(answer.toStdString());
        chooser.answer = answer;
        const SavedGame before = CaptureGame(game);
        // Changed behind the window's back: only a repaint shows it.
        game.Score += 111;
        const QImage stale = Picture();
        const QString status = Status();
        form->mnLoadClick();
        EXPECT_NE(Picture(), stale);
        EXPECT_EQ(Picture(), FreshPicture());
        // The added 111 must survive, since a load that brings no game has nothing to put in its
        // place.
        EXPECT_EQ(game.Score, before.Score + 111);
        EXPECT_EQ(Status(), answer.isEmpty() ? status : "Load impossible!");
    }
}

TEST_F(WindowFilesTest, LoadedRunsStayOnTheBoard) {
    Game& game = form->GameState();
    game.ClearBoard();
    game.NextCount = 0;
    // Five equal balls in a line are what a move would normally clear. A load that looked for runs
    // would change the board, the score or RunsRemoved, and all three are checked.
    for (int x = 0; x < 5; ++x) {
        game.Board[x][4] = 7;
    }
    game.Score = 5;
    chooser.answer = dir.filePath("run.tvo");
    form->mnSaveClick();
    form->mnNewGameClick();
    form->mnLoadClick();
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(game.Board[x][4], 7);
    }
    EXPECT_EQ(game.Score, 5u);
    EXPECT_EQ(game.RunsRemoved, 0);
}

TEST_F(WindowFilesTest, RecordesOnlyShowsItsNotice) {
    const SavedGame before = CaptureGame(form->GameState());
    const QImage picture = FreshPicture();
    form->mnRecordClick();
    EXPECT_EQ(Status(), "Sorry.In this version this not avialable.");
    EXPECT_EQ(FreshPicture(), picture);
    // The encoded images cover the board, the announced balls and the counters in one comparison.
    EXPECT_EQ(EncodeImage(CaptureGame(form->GameState())), EncodeImage(before));
    EXPECT_TRUE(chooser.opens.empty() && chooser.saves.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowFilesTest, RecordStoreResetFailureGoesToTheErrorBoxOnly) {
    // A regular file stands where a folder is needed, so no settings file can be created below it.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("plain/cfg"));
    form->ResetRecordStore();
    // Three values are stored when the reset works, yet a failure gives a single box, which names
    // the first of them.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ErrorBoxText(boxes[0]), "Failed to set data for '1'.");

    boxes.clear();
    // setPath acts on the whole process and reaches only settings objects created afterwards, so
    // the second reset has to open its store anew to succeed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("cfg"));
    form->ResetRecordStore();
    EXPECT_TRUE(boxes.empty());
    // On Linux the native format is an INI file ending in .conf, so the store can be read back
    // here through its full path.
    QSettings store(dir.filePath("cfg/tarvo.conf"), QSettings::IniFormat);
    EXPECT_EQ(store.allKeys(), (QStringList{"Recordes/1", "Recordes/2", "Recordes/3"}));
}

}  // namespace
}  // namespace tarvo
