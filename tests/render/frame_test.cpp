#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "render/frame.h"
#include "support/fifoguard.h"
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

// A run-length coded 8-bit bitmap whose header claims width × height and whose pixels end at
// once: a kilobyte that a reader would turn into a picture of that size.
QByteArray ForgedRleBitmap(int width, int height) {
    auto le32 = [](std::uint32_t v) {
        return QByteArray(1, char(v)) + char(v >> 8) + char(v >> 16) + char(v >> 24);
    };
    auto le16 = [](std::uint16_t v) { return QByteArray(1, char(v)) + char(v >> 8); };
    QByteArray palette;
    for (int i = 0; i < 256; ++i) {
        palette += le32(static_cast<std::uint32_t>(i * 0x010101));
    }
    const QByteArray pixels("\x00\x01", 2);  // end of bitmap
    const std::uint32_t pixelsAt = 14 + 40 + static_cast<std::uint32_t>(palette.size());
    constexpr std::uint32_t Rle8 = 1;
    return "BM" + le32(pixelsAt + 2) + le32(0) + le32(pixelsAt) + le32(40) + le32(width) +
           le32(height) + le16(1) + le16(8) + le32(Rle8) + le32(2) + le32(2835) + le32(2835) +
           le32(256) + le32(0) + palette + pixels;
}

TEST(SheetLoadingTest, UnusableFilesAreRefusedWithTheirMessage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("missing.bmp");
    const QString garbage = dir.filePath("garbage.bmp");
    const QString small = dir.filePath("small.bmp");
    const QString png = dir.filePath("png.bmp");
    const QString forged = dir.filePath("forged.bmp");
    const QString pipe = dir.filePath("pipe.bmp");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM this is no bitmap at all");
    }
    {
        QFile file(forged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ForgedRleBitmap(5600, 5600));
    }
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const FifoGuard guard(pipe.toStdString());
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
          Case{png, "Bitmap image is not valid"}, Case{forged, "Bitmap image is not valid"},
          Case{pipe, "Cannot open file " + pipe.toStdString()}}) {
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

// The bound on a header is far above what the game draws: sheets drawn for dense screens at
// three times the size, and pictures of any sensible size, still load.
TEST(SheetLoadingTest, LargeButSensiblePicturesStillLoad) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        QSize size;
        QSize minSize;
        QByteArray format;
    };
    for (const Case& c : {Case{"pattern at 3x", QSize(192, 960), QSize(64, 320), "BMP"},
                          Case{"back at 3x", QSize(915, 1080), QSize(305, 360), "BMP"},
                          Case{"a dialog picture", QSize(1600, 1200), QSize(1, 1), "BMP"},
                          Case{"run-length coded", QSize(640, 480), QSize(1, 1), "RLE"}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".bmp");
        if (c.format == "RLE") {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ForgedRleBitmap(c.size.width(), c.size.height()));
        } else {
            QImage picture(c.size, QImage::Format_RGB32);
            picture.fill(qRgb(10, 20, 30));
            ASSERT_TRUE(picture.save(path, "BMP"));
        }
        EXPECT_EQ(Renderer::LoadBitmap(path, c.minSize).size(), c.size);
    }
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
