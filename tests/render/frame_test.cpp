#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "render/frame.h"
#include "support/fixture_sheets.h"
#include "support/recording.h"

namespace tarvo {
namespace {

using namespace GameParams;
using namespace tarvo::testing;

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteFixtureSheets(QDir(dir.path())));
        renderer.SetUpSheets(QDir(dir.path()));
        renderer.SetPresenter([this] { presented.push_back(renderer.Frame()); });
    }

    QRgb At(QPoint p) const { return renderer.Frame().pixel(p); }
    QRgb AtCell(int x, int y, QPoint offset) const { return At(CellOrigin(x, y) + offset); }

    QTemporaryDir dir;
    RecordingOutward outward;
    RecordingWaiter waiter;
    Game game{outward, waiter};
    Renderer renderer{game};
    std::vector<QImage> presented;
};

TEST_F(FrameTest, OpaqueCopyKeepsWhiteAndMaskedCopyLeavesOnlyWhiteOut) {
    renderer.DrawSprite(0, 0, PatternSheet, 0, 3, true);
    renderer.DrawSprite(0, 0, PatternSheet, 1, 0, false);
    EXPECT_EQ(At(MarkerHole), FixtureBall(3));
    EXPECT_EQ(At(MarkerEdge), FixtureMarker);
    EXPECT_EQ(At(MarkerNearWhite), FixtureNearWhite);

    renderer.DrawSprite(40, 0, PatternSheet, 1, 0, true);
    EXPECT_EQ(At(QPoint(40, 0) + MarkerHole), FixtureWhite);
    EXPECT_EQ(At(QPoint(40, 0) + MarkerEdge), FixtureMarker);
}

TEST_F(FrameTest, FullFrameShowsBoardSelectionAnnouncedBallsAndBackground) {
    game.Board[2][3] = 4;
    game.Board[8][8] = 9;
    game.Selected = true;
    game.SelX = 2;
    game.SelY = 3;
    game.NextBalls[0] = {5, 6, 7};
    game.NextCount = 1;
    renderer.ComposeFrame(Depth::Full);

    EXPECT_EQ(AtCell(2, 3, MarkerHole), FixtureBall(4));
    EXPECT_EQ(AtCell(2, 3, MarkerEdge), FixtureMarker);
    EXPECT_EQ(AtCell(8, 8, MarkerHole), FixtureBall(9));
    EXPECT_EQ(AtCell(8, 8, MarkerEdge), FixtureBall(9));
    EXPECT_EQ(AtCell(5, 6, MarkerHole), FixtureAnnounced(7));
    EXPECT_EQ(AtCell(0, 0, MarkerHole), FixtureBall(0));
    EXPECT_EQ(At({2, 2}), FixtureBack);
    EXPECT_EQ(At({300, 340}), FixtureBack);
}

TEST_F(FrameTest, BoardValuesOutsideTheSheetAreNotDrawn) {
    renderer.ComposeFrame(Depth::Full);
    for (std::int32_t value : {10, 12345, -1}) {
        SCOPED_TRACE(value);
        game.Board[4][4] = value;
        renderer.DrawSprite(CellOrigin(4, 4).x(), CellOrigin(4, 4).y(), PatternSheet, 0, 6, true);
        renderer.ComposeFrame(Depth::Board);
        EXPECT_EQ(AtCell(4, 4, MarkerHole), FixtureBall(6));
    }
    game.Board[4][4] = 10;
    renderer.ComposeFrame(Depth::Full);
    EXPECT_EQ(AtCell(4, 4, MarkerHole), FixtureBack);
}

TEST_F(FrameTest, CountersShowTheLastSixDigitsWithLeadingZeros) {
    struct Case {
        std::uint32_t value;
        const char* digits;
    };
    for (const Case& c : {Case{0, "000000"}, Case{1234567, "234567"}, Case{905, "000905"},
                          Case{4294967295u, "967295"}}) {
        SCOPED_TRACE(c.digits);
        game.Score = c.value;
        game.RunsRemoved = static_cast<std::int32_t>(c.value);
        renderer.ComposeFrame(Depth::Full);
        for (int i = 0; i < 6; ++i) {
            const int digit = c.digits[i] - '0';
            EXPECT_EQ(At(QPoint(ScoreX + DigitWidth * i, ScoreY) + DigitInk), FixtureDigit(digit));
            EXPECT_EQ(At(QPoint(RunsX + DigitWidth * i, RunsY) + DigitInk), FixtureDigit(digit));
            // White around a digit is left out: the background shows.
            EXPECT_EQ(At(QPoint(ScoreX + DigitWidth * i, ScoreY) + DigitPaper), FixtureBack);
        }
    }
}

TEST(DigitAtTest, ReadsTheNthDigitFromTheRight) {
    struct Case {
        std::uint32_t value;
        int n;
        int digit;
    };
    for (const Case& c :
         {Case{1234567, 1, 7}, Case{1234567, 6, 2}, Case{1234567, 7, 1}, Case{1234567, 8, 0},
          Case{4294967295u, 10, 4}, Case{4294967295u, 11, 0}, Case{0, 3, 0}}) {
        EXPECT_EQ(Renderer::DigitAt(c.value, c.n), c.digit) << c.value << " n=" << c.n;
    }
}

TEST_F(FrameTest, BoardDepthLeavesBackgroundAndCountersAsTheyWere) {
    game.Score = 111111;
    renderer.ComposeFrame(Depth::Full);
    renderer.DrawSprite(0, 0, PatternSheet, 0, 5, true);
    game.Score = 222222;
    game.Board[1][1] = 3;
    renderer.ComposeFrame(Depth::Board);

    EXPECT_EQ(At(MarkerHole), FixtureBall(5));
    EXPECT_EQ(At(QPoint(ScoreX, ScoreY) + DigitInk), FixtureDigit(1));
    EXPECT_EQ(AtCell(1, 1, MarkerHole), FixtureBall(3));
}

TEST_F(FrameTest, EveryCompositionIsPresentedOnceAndFinished) {
    game.Board[0][0] = 2;
    renderer.ComposeFrame(Depth::Board);
    game.Board[0][0] = 8;
    renderer.ComposeFrame(Depth::Full);
    ASSERT_EQ(presented.size(), 2u);
    EXPECT_EQ(presented[0].pixel(CellOrigin(0, 0) + MarkerHole), FixtureBall(2));
    EXPECT_EQ(presented[1].pixel(CellOrigin(0, 0) + MarkerHole), FixtureBall(8));
    EXPECT_EQ(presented[1].size(), QSize(ClientWidth, ClientHeight));
}

TEST(SheetLoadingTest, UnusableFilesAreRefusedWithTheirMessage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("missing.bmp");
    const QString garbage = dir.filePath("garbage.bmp");
    const QString small = dir.filePath("small.bmp");
    const QString png = dir.filePath("png.bmp");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM this is no bitmap at all");
    }
    ASSERT_TRUE(FixturePatternSheet().copy(0, 0, 64, 300).save(small, "BMP"));
    ASSERT_TRUE(FixturePatternSheet().save(png, "PNG"));

    struct Case {
        QString path;
        std::string message;
    };
    const QSize need(64, 320);
    for (const Case& c :
         {Case{missing, "Cannot open file " + missing.toStdString()},
          Case{garbage, "Bitmap image is not valid"}, Case{small, "Bitmap image is not valid"},
          Case{png, "Bitmap image is not valid"}}) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            Renderer::LoadBitmap(c.path, need);
            ADD_FAILURE() << "loaded";
        } catch (const SheetError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.File(), c.path);
        }
    }
    EXPECT_EQ(Renderer::LoadBitmap(dir.filePath("small.bmp"), QSize(64, 300)).size(),
              QSize(64, 300));
}

TEST(SheetLoadingTest, AFailedSetUpLeavesNothingHalfLoaded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteFixtureSheets(QDir(dir.path())));
    ASSERT_TRUE(QFile::remove(dir.filePath("back.bmp")));
    RecordingOutward outward;
    RecordingWaiter waiter;
    Game game(outward, waiter);
    Renderer renderer(game);
    EXPECT_THROW(renderer.SetUpSheets(QDir(dir.path())), SheetError);
    EXPECT_FALSE(renderer.SheetsReady());
    // With no sheets the frame stays plain and drawing reads nothing.
    game.Board[0][0] = 1;
    renderer.ComposeFrame(Depth::Full);
    EXPECT_EQ(renderer.Frame().pixel(CellOrigin(0, 0) + MarkerHole), qRgb(128, 128, 128));
}

}  // namespace
}  // namespace tarvo
