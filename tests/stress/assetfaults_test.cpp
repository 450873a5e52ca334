// Starting the game with each of its files missing in turn, or damaged: the pictures it cannot
// draw without stop the start with a box that names the file and the folders searched; sounds,
// the tune and the icon only cost their own part. Never a crash.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/assets.h"
#include "forms/about.h"
#include "forms/errorbox.h"
#include "forms/gameover.h"
#include "forms/main.h"
#include "tests/support/recording.h"
#include "tests/support/testsound.h"

namespace tarvo {
namespace {

const char* const Pictures[] = {"number.bmp", "pattern.bmp", "back.bmp"};

bool IsPicture(const QString& name) {
    for (const char* picture : Pictures) {
        if (name == picture) {
            return true;
        }
    }
    return false;
}

class AssetFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousBox =
            SetErrorBoxHandler([this](QWidget*, const QString& text) { boxes.push_back(text); });
    }
    void TearDown() override { SetErrorBoxHandler(previousBox); }

    // A fresh copy of every shipped file.
    void CopyAssets() {
        QDir target(dir.path());
        for (const QString& name : target.entryList(QDir::Files)) {
            ASSERT_TRUE(target.remove(name));
        }
        for (const QString& name : QDir(TARVO_ASSET_DIR).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(QDir(TARVO_ASSET_DIR).filePath(name), target.filePath(name)));
        }
    }

    // Starts a window on the copy the way the program does; true when the start-up went through.
    bool Start() {
        boxes.clear();
        const AssetFolder assets = FindAssetFolder({dir.path()});
        form = std::make_unique<TfrmMain>(assets.folder, tarvo::testing::TestSound(), &waiter);
        form->SetSearchedFolders({QStringLiteral("/elsewhere/first"), dir.path()});
        // The real dialogs, shown and closed at once rather than run modal.
        form->SetAboutDialog([this] {
            TfrmAbout about(QDir(dir.path()).filePath(TfrmAbout::PictureFile), form.get());
            about.show();
            about.close();
        });
        form->SetGameOverDialog([this] {
            TfrmGameOver over(QDir(dir.path()).filePath(TfrmGameOver::PictureFile), form.get());
            over.show();
            over.close();
        });
        form->show();
        return form->FormActivate();
    }

    // The started game plays on: every effect, a repaint and a whole turn's presses.
    void PlayALittle() {
        for (int id = 0; id < Effect::Count; ++id) {
            form->Host().PlayEffect(id);
        }
        form->FormPaint();
        form->Host().ShowGameOver();
        Game& game = form->GameState();
        for (int x = 0; x < GameParams::Cols; ++x) {
            for (int y = 0; y < GameParams::Rows; ++y) {
                form->FormMouseDown(Qt::LeftButton,
                                    QPoint(GameParams::BoardLeft + GameParams::CellSize * x + 1,
                                           GameParams::BoardTop + GameParams::CellSize * y + 1));
            }
        }
        EXPECT_GT(game.CountFreeCells(), 0);
    }

    // The box for a picture: the loader's message, the file and every folder searched.
    void ExpectPictureBox(const QString& name, const char* message) {
        ASSERT_EQ(boxes.size(), 1u);
        const QString& box = boxes[0];
        EXPECT_TRUE(box.startsWith(message)) << box.toStdString();
        EXPECT_TRUE(box.contains(QDir(dir.path()).filePath(name))) << box.toStdString();
        EXPECT_TRUE(box.contains("/elsewhere/first")) << box.toStdString();
        // Nothing was dealt: the start-up stopped at the pictures.
        EXPECT_EQ(form->GameState().CountFreeCells(), GameParams::Cols * GameParams::Rows);
    }

    QTemporaryDir dir;
    ErrorBoxHandler previousBox;
    std::vector<QString> boxes;
    testing::RecordingWaiter waiter;
    std::unique_ptr<TfrmMain> form;
};

TEST_F(AssetFaultTest, EachMissingFileCostsOnlyWhatNeedsIt) {
    const QStringList shipped = QDir(TARVO_ASSET_DIR).entryList(QDir::Files);
    ASSERT_TRUE(shipped.contains("pattern.bmp"));
    for (const QString& name : shipped) {
        SCOPED_TRACE(name.toStdString());
        CopyAssets();
        ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(name)));
        if (IsPicture(name)) {
            EXPECT_FALSE(Start());
            ExpectPictureBox(name, "Cannot open file ");
        } else {
            EXPECT_TRUE(Start());
            EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
            PlayALittle();
        }
    }
}

TEST_F(AssetFaultTest, EachDamagedFileCostsOnlyWhatNeedsIt) {
    const QStringList shipped = QDir(TARVO_ASSET_DIR).entryList(QDir::Files);
    for (const QString& name : shipped) {
        // Cut in half: the header is whole, the data is not.
        SCOPED_TRACE(name.toStdString());
        CopyAssets();
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
        file.close();
        const bool started = Start();
        if (IsPicture(name)) {
            EXPECT_FALSE(started);
            ExpectPictureBox(name, "Bitmap image is not valid");
        } else {
            EXPECT_TRUE(started);
            EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
            PlayALittle();
        }
    }
}

}  // namespace
}  // namespace tarvo
