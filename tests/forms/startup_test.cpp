#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/assets.h"
#include "app/commandline.h"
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

    // The build tree's art is a fallback for a program with the build's marker beside it only:
    // the game in the build tree finds it, a program elsewhere or installed never looks there.
    const QString built = QDir::cleanPath(QStringLiteral(TARVO_BUILT_ASSETS));
    EXPECT_TRUE(AssetFolderCandidates(QStringLiteral(TARVO_GAME_DIR)).contains(built));
    EXPECT_EQ(AssetFolderCandidates(QStringLiteral(TARVO_GAME_DIR)).back(), built);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString marked = elsewhere.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(marked));
    {
        QFile marker(QDir(marked).filePath(QString::fromLatin1(BuildAssetsMarker)));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("../art\n");
    }
    struct Case {
        QString appDir;
        QString lookedIn;  // the build's art, or nothing
    };
    for (const Case& c : {Case{QStringLiteral(TARVO_GAME_DIR), built},
                          Case{marked, QDir::cleanPath(elsewhere.filePath("art"))},
                          Case{QCoreApplication::applicationDirPath(), QString()},
                          Case{elsewhere.path(), QString()}, Case{"/usr/bin", QString()},
                          Case{QString(), QString()}}) {
        SCOPED_TRACE(c.appDir.toStdString());
        const QStringList real = AssetFolderCandidates(c.appDir);
        ASSERT_GE(real.size(), 2);
        EXPECT_EQ(real.front(), QDir::currentPath());
        EXPECT_EQ(real.contains(built), c.lookedIn == built);
        if (!c.lookedIn.isEmpty()) {
            EXPECT_EQ(real.back(), c.lookedIn);
        }
    }
}

TEST(CommandLineTest, AnswersHelpAndVersionAndRefusesAnythingElse) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<int> status;
        std::string out;  // a part of what goes to standard output
        std::string err;  // a part of what goes to standard error
    };
    const Case cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--version"}, 0, "Tarvo! 1.0.2.28\n", ""},
        {{"--help"}, 0, "Usage: tarvo [--help | --version]\n", ""},
        {{"-h"}, 2, "", "tarvo: unknown argument '-h'\nUsage: tarvo"},
        {{"game.tvo"}, 2, "", "'game.tvo'"},
        {{"--version", "--help"}, 2, "", "Usage: tarvo"},
        {{"--versions"}, 2, "", "Usage: tarvo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("no arguments") : std::string(c.args[0]));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(AnswerCommandLine(c.args, {"Tarvo!", "1.0.2.28"}, out, err), c.status);
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        EXPECT_TRUE(c.out.empty() ? out.str().empty() : err.str().empty());
    }
}

}  // namespace
}  // namespace tarvo
