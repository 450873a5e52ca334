#include <QFile>

#include "app/assets.h"
#include "window_fixture.h"

namespace tarvo {
namespace {

using namespace GameParams;
using namespace tarvo::testing;

TEST_F(WindowTest, StartUpLoadsSheetsShowsAboutThenDealsOnce) {
    TfrmMain form(QDir(dir.path()), &fastWaiter);
    int freeCellsAtAbout = -1;
    form.SetAboutDialog([&] {
        EXPECT_TRUE(form.Frame().SheetsReady());
        freeCellsAtAbout = form.GameState().CountFreeCells();
    });
    form.show();
    ASSERT_TRUE(form.FormActivate());
    EXPECT_EQ(freeCellsAtAbout, Cols * Rows);
    EXPECT_EQ(form.GameState().CountFreeCells(), Cols * Rows - BallsPerTurn);

    form.GameState().Board[0][0] = 0;
    const int freeCells = form.GameState().CountFreeCells();
    EXPECT_TRUE(form.FormActivate());
    EXPECT_EQ(form.GameState().CountFreeCells(), freeCells);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, StartUpWithABrokenPictureNamesItAndStopsBeforeTheDeal) {
    for (const char* file : {"number.bmp", "pattern.bmp", "back.bmp"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(WriteFixtureSheets(QDir(dir.path())));
        boxes.clear();
        const QString path = QDir(dir.path()).filePath(file);
        QFile broken(path);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
        broken.close();

        TfrmMain form(QDir(dir.path()), &fastWaiter);
        form.SetSearchedFolders({"/first/place", dir.path()});
        bool aboutShown = false;
        form.SetAboutDialog([&] { aboutShown = true; });
        EXPECT_FALSE(form.FormActivate());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].startsWith("Bitmap image is not valid")) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(path));
        EXPECT_TRUE(boxes[0].contains("/first/place"));
        EXPECT_FALSE(aboutShown);
        EXPECT_EQ(form.GameState().CountFreeCells(), Cols * Rows);
    }
}

TEST_F(WindowTest, AssetFolderIsTheFirstCandidateHoldingAllThreePictures) {
    QTemporaryDir partial;
    ASSERT_TRUE(partial.isValid());
    ASSERT_TRUE(WriteFixtureSheets(QDir(partial.path())));
    ASSERT_TRUE(QFile::remove(QDir(partial.path()).filePath("pattern.bmp")));
    const QStringList candidates{"/no/such/folder", partial.path(), dir.path()};

    const AssetFolder found = FindAssetFolder(candidates);
    EXPECT_EQ(found.folder, QDir(dir.path()));
    EXPECT_EQ(found.searched, candidates);

    const AssetFolder none = FindAssetFolder({"/no/such/folder", partial.path()});
    EXPECT_EQ(none.folder, QDir("/no/such/folder"));

    const QStringList real = AssetFolderCandidates();
    ASSERT_GE(real.size(), 2);
    EXPECT_EQ(real.front(), QDir::currentPath());
    EXPECT_TRUE(real.back().endsWith("/assets"));
}

}  // namespace
}  // namespace tarvo
