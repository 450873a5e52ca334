/*
 * Checks the renderer pixel by pixel, from single sprites up to whole frames at scales 1 to 3, and
 * then the loading of the picture files behind it. Small generated sheets with known colours make
 * a probed pixel tell which sprite was drawn there. Whole frames are compared with a plain second
 * implementation of the layout, or with the 1x frame enlarged in blocks when scaled sheets cannot
 * be used. The loading tests feed forged, damaged, truncated and oversized files and expect a
 * refusal with the right message or fallback. Bitmaps and dense PNG files have separate readers,
 * so each has its own set of cases.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "render/densepng.h"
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
        // Each presented frame is kept as a QImage. Its pixels are shared until one side is
        // written, so later drawing does not change a picture already kept.
        renderer.SetPresenter([this] { presented.push_back(renderer.Frame()); });
    }

    QRgb At(QPoint p) { return renderer.Frame().pixel(p); }
    // MarkerHole falls on white inside the selection marker and MarkerEdge on its colour. Probing
    // both tells an opaque copy, which brings the white along, from a masked one, which lets the
    // ball show.
    QRgb AtCell(int x, int y, QPoint offset) { return At(CellOrigin(x, y) + offset); }

    QTemporaryDir dir;
    RecordingOutward outward;
    RecordingWaiter waiter;
    Game game{outward, waiter};
    Renderer renderer{game};
    std::vector<QImage> presented;
};

TEST_F(FrameTest, OpaqueCopyKeepsWhiteAndMaskedCopyLeavesOnlyWhiteOut) {
    renderer.DrawSprite(0, 0, PatternSheet, 0, 3, true);
    // The marker goes over a ball already drawn at the same place, so its hole must show ball 3.
    // The near-white pixel has to survive, as only the exact key colour is left out.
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
    // An empty cell has a sprite of its own in row 0 of the sheet and is not a gap showing the
    // background.
    EXPECT_EQ(AtCell(0, 0, MarkerHole), FixtureBall(0));
    EXPECT_EQ(At({2, 2}), FixtureBack);
    EXPECT_EQ(At({300, 340}), FixtureBack);
}

TEST_F(FrameTest, BoardValuesOutsideTheSheetAreNotDrawn) {
    renderer.ComposeFrame(Depth::Full);
    for (std::int32_t value : {10, 12345, -1}) {
        SCOPED_TRACE(value);
        game.Board[4][4] = value;
        // Ball 6 is painted into the cell first. Composing at Board depth does not restore the
        // background, so the ball is still there if the bad value draws nothing.
        renderer.DrawSprite(CellOrigin(4, 4).x(), CellOrigin(4, 4).y(), PatternSheet, 0, 6, true);
        renderer.ComposeFrame(Depth::Board);
        EXPECT_EQ(AtCell(4, 4, MarkerHole), FixtureBall(6));
    }
    game.Board[4][4] = 10;
    // A full composition lays the background down again, so the leftover ball disappears and the
    // skipped cell shows the background.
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
        // 4294967295 becomes -1 in the signed counter. It has to be shown through its unsigned
        // value, whose last six digits are 967295, the same as for the score.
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
    // Counting starts at 1 from the right, and positions beyond the first digit give 0. That is
    // where the leading zeros of the counters come from: 905 gives 0 for n = 4 to 6.
    for (const Case& c :
         {Case{1234567, 1, 7}, Case{1234567, 6, 2}, Case{1234567, 7, 1}, Case{1234567, 8, 0},
          Case{4294967295u, 10, 4}, Case{4294967295u, 11, 0}, Case{0, 3, 0}}) {
        EXPECT_EQ(Renderer::DigitAt(c.value, c.n), c.digit) << c.value << " n=" << c.n;
    }
}

TEST_F(FrameTest, BoardDepthLeavesBackgroundAndCountersAsTheyWere) {
    game.Score = 111111;
    renderer.ComposeFrame(Depth::Full);
    // A ball in the corner, outside the board, marks the background. It would be wiped out if
    // Board depth painted the background again.
    renderer.DrawSprite(0, 0, PatternSheet, 0, 5, true);
    game.Score = 222222;
    game.Board[1][1] = 3;
    renderer.ComposeFrame(Depth::Board);

    EXPECT_EQ(At(MarkerHole), FixtureBall(5));
    // The score has changed to 222222, but its digits belong to a full composition, so the first
    // of them still reads 1.
    EXPECT_EQ(At(QPoint(ScoreX, ScoreY) + DigitInk), FixtureDigit(1));
    EXPECT_EQ(AtCell(1, 1, MarkerHole), FixtureBall(3));
}

TEST_F(FrameTest, EveryCompositionIsPresentedOnceAndFinished) {
    game.Board[0][0] = 2;
    renderer.ComposeFrame(Depth::Board);
    game.Board[0][0] = 8;
    renderer.ComposeFrame(Depth::Full);
    // Two compositions give two pictures, and each already holds its own ball, so presenting
    // happens after drawing and not before or during it.
    ASSERT_EQ(presented.size(), 2u);
    EXPECT_EQ(presented[0].pixel(CellOrigin(0, 0) + MarkerHole), FixtureBall(2));
    EXPECT_EQ(presented[1].pixel(CellOrigin(0, 0) + MarkerHole), FixtureBall(8));
    EXPECT_EQ(presented[1].size(), QSize(ClientWidth, ClientHeight));
}

// The frame a full composition must give, pixel by pixel from the sheets at their scale.
QImage ExpectedFrame(const Game& game, const QImage& back, const QImage& pattern,
                     const QImage& number, int s) {
    QImage out =
        back.copy(0, 0, ClientWidth * s, ClientHeight * s).convertToFormat(QImage::Format_RGB32);
    // Positions are given at 1x and multiplied by s here, for the target and the sheet alike. With
    // cells of 32 pixels and s = 2, column 1 of row 4 is read from sheet pixel (64, 256) on.
    const auto put = [&](QPoint at, const QImage& sheet, QSize cell, int column, int row,
                         bool opaque) {
        for (int dy = 0; dy < cell.height() * s; ++dy) {
            for (int dx = 0; dx < cell.width() * s; ++dx) {
                const QRgb p =
                    sheet.pixel(column * cell.width() * s + dx, row * cell.height() * s + dy);
                // The alpha byte is masked off before the comparison, because pixel() returns it
                // together with the colour.
                if (opaque || (p & 0xFFFFFF) != KeyColor) {
                    out.setPixel(at.x() * s + dx, at.y() * s + dy, p);
                }
            }
        }
    };
    const QSize cell(CellSize, CellSize);
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            // Values without a sprite are skipped, which leaves the background copied at the
            // start.
            if (game.Board[x][y] >= 0 && game.Board[x][y] <= Colors) {
                put(CellOrigin(x, y), pattern, cell, 0, game.Board[x][y], true);
            }
        }
    }
    // The marker is put on after the balls because it is masked and needs its ball beneath it. The
    // announced balls are opaque and cover whatever their cell held.
    if (game.Selected) {
        put(CellOrigin(game.SelX, game.SelY), pattern, cell, 1, 0, false);
    }
    for (int i = 0; i < game.NextCount; ++i) {
        const TNextBall& ball = game.NextBalls[i];
        put(CellOrigin(ball.X, ball.Y), pattern, cell, 1, ball.Color, true);
    }
    const QSize digit(DigitWidth, DigitHeight);
    for (int n = 0; n < 6; ++n) {
        // Positions run from the left while DigitAt counts from the right, so n = 0 asks for digit
        // 6 and n = 5 for digit 1.
        put(QPoint(ScoreX + DigitWidth * n, ScoreY), number, digit,
            Renderer::DigitAt(game.Score, 6 - n), 0, false);
        put(QPoint(RunsX + DigitWidth * n, RunsY), number, digit,
            Renderer::DigitAt(static_cast<std::uint32_t>(game.RunsRemoved), 6 - n), 0, false);
    }
    return out;
}

// Empty when the two pictures hold the same pixels, else where they first differ.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return "size differs";
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                // The text names the first differing pixel and both colours in hexadecimal.
                // Callers compare it with an empty string, so the test log shows where a frame
                // went wrong.
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16)
                    .toStdString();
            }
        }
    }
    return {};
}

// The 1x frame with every pixel made a block of scale x scale.
QImage Blocks(const QImage& frame, int scale) {
    QImage out(frame.size() * scale, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // Integer division maps each block back to its pixel: at scale 2, columns 4 and 5 both
            // come from column 2.
            out.setPixel(x, y, frame.pixel(x / scale, y / scale));
        }
    }
    return out;
}

// Every kind of sprite, the counters' masked digits over the background included.
void DealEveryKindOfSprite(Game& game) {
    game.Board[0][0] = 1;
    game.Board[2][3] = 4;
    game.Board[8][8] = 9;
    game.Board[4][4] = 12;  // no sprite: the background shows
    game.Selected = true;
    game.SelX = 2;
    game.SelY = 3;
    game.NextBalls[0] = {5, 6, 7};
    game.NextBalls[1] = {8, 0, 2};
    game.NextCount = 2;
    // Seven digits, so the counter has to drop the leading 1, while the 90 below has to be padded
    // with zeros.
    game.Score = 1234567;
    game.RunsRemoved = 90;
}

TEST_F(FrameTest, EachScaleComposesFromItsOwnSheetsAtTheScaledLayout) {
    // SetUp has written only the 1x sheets. The files for 2x and 3x are added here, so no scale
    // has to fall back on another.
    for (int scale : {2, 3}) {
        ASSERT_TRUE(WriteFixtureSheets(QDir(dir.path()), scale));
    }
    DealEveryKindOfSprite(game);
    // Back and forth, as when the window moves between screens.
    for (int scale : {2, 1, 3, 2, 1}) {
        SCOPED_TRACE(scale);
        renderer.SetScale(scale);
        EXPECT_EQ(renderer.Scale(), scale);
        renderer.ComposeFrame(Depth::Full);
        const QImage& frame = renderer.Frame();
        // The frame carries its scale as the device pixel ratio, so its logical size stays that of
        // the window while its pixels grow.
        EXPECT_EQ(frame.devicePixelRatio(), scale);
        EXPECT_EQ(frame.deviceIndependentSize(), QSizeF(ClientWidth, ClientHeight));
        EXPECT_EQ(FirstDifference(frame, ExpectedFrame(game, FixtureBackSheet(scale),
                                                       FixturePatternSheet(scale),
                                                       FixtureNumberSheet(scale), scale)),
                  "");
    }
    // Five compositions give five presentations, so changing the scale presents nothing by itself.
    EXPECT_EQ(presented.size(), 5u);
}

TEST(ScaledFrameTest, TheGamesOwnSheetsGiveTheFrameOfTheLayoutAtOneX) {
    RecordingOutward outward;
    RecordingWaiter waiter;
    Game game(outward, waiter);
    DealEveryKindOfSprite(game);
    Renderer renderer(game);
    // These are the sheets built for the game itself, so a fault in their layout shows here even
    // when the generated sheets of the other tests are right.
    const QDir assets(QStringLiteral(TARVO_BUILT_ASSETS));
    renderer.SetUpSheets(assets);
    renderer.ComposeFrame(Depth::Full);
    const auto load = [&](const char* file, QSize size) {
        return Renderer::LoadBitmap(assets.filePath(QString::fromLatin1(file)), size);
    };
    EXPECT_EQ(FirstDifference(renderer.Frame(),
                              ExpectedFrame(game, load(BackFile, {ClientWidth, ClientHeight}),
                                            load(PatternFile, {2 * CellSize, 10 * CellSize}),
                                            load(NumberFile, {10 * DigitWidth, DigitHeight}), 1)),
              "");
}

TEST_F(FrameTest, UnusableScaledSheetsGiveTheOneXSheetsInWholePixelBlocks) {
    DealEveryKindOfSprite(game);
    renderer.ComposeFrame(Depth::Full);
    // A deep copy, taken at scale 1 before any change of scale, serves as the measure for every
    // case below.
    const QImage oneX = renderer.Frame().copy();

    const QDir folder(dir.path());
    const auto bytesOf = [&](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    struct Case {
        const char* what;
        // What replaces a good scaled file, given it and its 1x file; null for no file.
        std::function<QByteArray(const QByteArray& good, const QByteArray& oneX)> damaged;
    };
    const Case cases[] = {
        {"missing", [](const QByteArray&, const QByteArray&) { return QByteArray(); }},
        {"not a picture",
         [](const QByteArray&, const QByteArray&) { return QByteArray("\x89PNG?"); }},
        {"cut short",
         [](const QByteArray& good, const QByteArray&) { return good.left(good.size() / 2); }},
        {"the 1x picture", [](const QByteArray&, const QByteArray& oneX) { return oneX; }},
        {"the 1x picture as a PNG file",
         [](const QByteArray&, const QByteArray& oneX) {
             QByteArray png;
             QBuffer buffer(&png);
             buffer.open(QIODevice::WriteOnly);
             QImage::fromData(oneX).save(&buffer, "PNG");
             return png;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Good files are written anew for every case, because the case before left damaged ones or
        // none.
        ASSERT_TRUE(WriteFixtureSheets(folder, 2));
        for (const char* file : {BackFile, PatternFile, NumberFile}) {
            const QString scaled = ScaledFileName(QString::fromLatin1(file), 2);
            // Worked out before the file is removed, since some cases are made from the good
            // file's own bytes.
            const QByteArray damaged = c.damaged(bytesOf(scaled), bytesOf(file));
            QFile::remove(folder.filePath(scaled));
            // Null and empty differ here: a null array means that no file is written at all.
            if (!damaged.isNull()) {
                QFile out(folder.filePath(scaled));
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                ASSERT_EQ(out.write(damaged), damaged.size());
            }
        }
        renderer.SetScale(2);
        renderer.ComposeFrame(Depth::Full);
        // All three sheets are damaged at once, so the whole frame has to equal the 1x frame with
        // every pixel doubled.
        EXPECT_EQ(FirstDifference(renderer.Frame(), Blocks(oneX, 2)), "");
        // Returning to scale 1 makes the next SetScale(2) a real change of scale, after the next
        // set of files has been written.
        renderer.SetScale(1);
    }
}

TEST_F(FrameTest, SheetsSetUpOnADenseScreenNeedTheOneXFilesOnlyAsAFallback) {
    DealEveryKindOfSprite(game);
    renderer.ComposeFrame(Depth::Full);
    const QImage oneX = renderer.Frame().copy();
    const QDir folder(dir.path());
    for (bool withDenseFiles : {false, true}) {
        SCOPED_TRACE(withDenseFiles);
        ASSERT_TRUE(WriteFixtureSheets(folder));
        for (const char* file : {BackFile, PatternFile, NumberFile}) {
            // Any 2x file is removed first, so the first round has only the 1x files and the
            // second gets its dense files from the call below.
            QFile::remove(folder.filePath(ScaledFileName(QString::fromLatin1(file), 2)));
        }
        if (withDenseFiles) {
            ASSERT_TRUE(WriteFixtureSheets(folder, 2));
        }
        Renderer dense(game);
        // The scale is set before the sheets are, as for a window that opens on a dense screen.
        // The renderer therefore goes to scale 2 without having composed at 1x.
        dense.SetScale(2);
        dense.SetUpSheets(folder);
        dense.ComposeFrame(Depth::Full);
        const QImage expected =
            withDenseFiles ? ExpectedFrame(game, FixtureBackSheet(2), FixturePatternSheet(2),
                                           FixtureNumberSheet(2), 2)
                           : Blocks(oneX, 2);
        EXPECT_EQ(FirstDifference(dense.Frame(), expected), "");
        if (!withDenseFiles) {
            // The rest needs sheets loaded at scale 2, which only the second round has.
            continue;
        }
        // The 1x files gone after start-up: another scale still composes, from what is loaded.
        for (const char* file : {BackFile, PatternFile, NumberFile}) {
            ASSERT_TRUE(QFile::remove(folder.filePath(QString::fromLatin1(file))));
        }
        for (int scale : {1, 3}) {
            // With the 1x files removed and no 3x files written, both scales have to be made from
            // the 2x sheets in memory.
            dense.SetScale(scale);
            dense.ComposeFrame(Depth::Full);
            EXPECT_EQ(dense.Frame().size(), QSize(ClientWidth, ClientHeight) * scale);
            EXPECT_EQ(dense.Frame().pixel(CellCenter(0, 0) * scale), FixtureBall(1));
            // The background came along, the part under the board too: the cell with no
            // sprite had it read at scale 2.
            for (const QPoint logical :
                 {QPoint(0, 0), QPoint(ClientWidth - 1, ClientHeight - 1), CellCenter(4, 4)}) {
                EXPECT_EQ(dense.Frame().pixel(logical * scale), FixtureBack);
            }
        }
    }
}

// Composing reads no file: the background under a cell with no sprite is in memory at every
// scale, even once every picture has gone from the folder.
TEST_F(FrameTest, ACellWithNoSpriteOnADenseScreenShowsTheBackgroundWithNoFileLeft) {
    ASSERT_TRUE(WriteFixtureSheets(QDir(dir.path()), 2));
    renderer.SetScale(2);
    QDir folder(dir.path());
    // entryList returns a finished list, so removing files during the loop does not disturb it.
    for (const QString& file : folder.entryList(QDir::Files)) {
        ASSERT_TRUE(folder.remove(file));
    }
    game.Board[4][4] = 12;
    renderer.ComposeFrame(Depth::Full);
    EXPECT_EQ(renderer.Frame().pixel(CellCenter(4, 4) * 2), FixtureBack);
    // The cell below has a valid value of 0 and shows its sprite, so the background in cell (4, 4)
    // comes from the missing sprite and not from an empty board.
    EXPECT_EQ(renderer.Frame().pixel(CellCenter(4, 5) * 2), FixtureBall(0));
    // A change of scale with no file to read resizes what is in memory.
    renderer.SetScale(3);
    renderer.ComposeFrame(Depth::Full);
    EXPECT_EQ(renderer.Frame().pixel(CellCenter(4, 4) * 3), FixtureBack);
    EXPECT_EQ(renderer.Frame().pixel(0, 0), FixtureBack);
}

TEST(ScaleTest, FractionalRatiosComposeAtTheNextWholeScaleUp) {
    struct Case {
        qreal ratio;
        int scale;
    };
    // Ratios are rounded up and held between 1 and 3: 1.25 gives 2, 4.0 gives 3 and 0.5 gives 1. A
    // tiny excess such as 1.0000001 counts as rounding noise and stays at 1.
    for (const Case& c :
         {Case{1.0, 1}, Case{1.0000001, 1}, Case{1.25, 2}, Case{1.5, 2}, Case{1.75, 2},
          Case{2.0, 2}, Case{2.5, 3}, Case{3.0, 3}, Case{4.0, 3}, Case{0.5, 1}}) {
        EXPECT_EQ(ScaleFor(c.ratio), c.scale) << c.ratio;
    }
    // Only a suffix of the file name is replaced. The dots in the folders a.b and dir.x must stay,
    // and at scale 1 the name is returned unchanged.
    EXPECT_EQ(ScaledFileName(QStringLiteral("/a.b/back.bmp"), 2), "/a.b/back@2x.png");
    EXPECT_EQ(ScaledFileName(QStringLiteral("about.bmp"), 3), "about@3x.png");
    EXPECT_EQ(ScaledFileName(QStringLiteral("dir.x/noext"), 2), "dir.x/noext@2x.png");
    EXPECT_EQ(ScaledFileName(QStringLiteral("back.bmp"), 1), "back.bmp");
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
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end.
    const QByteArray pixels("\x00\x01", 2);  // end of bitmap
    // The pixels follow both headers and the palette: 14 + 40 + 256 * 4 = 1078. With the two bytes
    // of pixel data the file is 1080 bytes long, whatever size it claims.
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
        // The header claims over 31 million pixels for a file of 1080 bytes, so the refusal has to
        // come from the claimed size.
        file.write(ForgedRleBitmap(5600, 5600));
    }
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const FifoGuard guard(pipe.toStdString());
    // A valid bitmap with 300 rows where 320 are required. The end of the test loads it with a
    // minimum of 300, which shows that its height alone was the reason.
    ASSERT_TRUE(FixturePatternSheet().copy(0, 0, 64, 300).save(small, "BMP"));
    // The name ends in .bmp but the content is PNG, so a reader that chose the format by looking
    // at the content would accept it wrongly.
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
        // Sizing a picture from its header refuses what loading it refuses.
        for (const auto& read : std::initializer_list<std::function<void()>>{
                 [&] { Renderer::LoadBitmap(c.path, need); },
                 [&] { Renderer::BitmapSize(c.path, need); }}) {
            try {
                read();
                // Reached only when nothing was thrown. Another type of exception would pass the
                // handler below and fail the test by itself.
                ADD_FAILURE() << "read";
            } catch (const SheetError& e) {
                EXPECT_EQ(e.what(), c.message);
                EXPECT_EQ(e.File(), c.path);
            }
        }
    }
    EXPECT_EQ(Renderer::LoadBitmap(dir.filePath("small.bmp"), QSize(64, 300)).size(),
              QSize(64, 300));
    EXPECT_EQ(Renderer::BitmapSize(dir.filePath("small.bmp"), QSize(64, 300)), QSize(64, 300));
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
            // The same forged kind of file is accepted at 640 x 480. Pixel data that ends early is
            // therefore no reason for refusal, which leaves the claimed size as the reason at 5600
            // x 5600.
            file.write(ForgedRleBitmap(c.size.width(), c.size.height()));
        } else {
            QImage picture(c.size, QImage::Format_RGB32);
            picture.fill(qRgb(10, 20, 30));
            ASSERT_TRUE(picture.save(path, "BMP"));
        }
        EXPECT_EQ(Renderer::LoadBitmap(path, c.minSize).size(), c.size);
    }
}

// The picture as an interlaced 8-bit RGB PNG file, which Qt does not write.
QByteArray InterlacedPngOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands over the file in pieces. The callback is a plain function and cannot capture
    // anything, so it finds the output array through the io pointer registered here.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, std::size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // An interlaced picture is written in several passes over all rows, so libpng needs every row
    // pointer at once. They point into rgb, which has to live until the image is written.
    std::vector<png_bytep> rows(static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        // libpng takes pointers to non-const rows but only reads them when writing, and
        // constScanLine avoids detaching the image.
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(rgb.constScanLine(y));
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A PNG chunk: length, type, data and the checksum of type and data.
QByteArray Chunk(const char* type, const QByteArray& data) {
    QByteArray chunk = QByteArray(type, 4) + data;
    const auto crc = static_cast<quint32>(
        ::crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), chunk.size()));
    // PNG numbers have their most significant byte first, the reverse of the bitmap fields above.
    const auto big32 = [](quint32 n) {
        const char bytes[] = {static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                              static_cast<char>(n >> 8), static_cast<char>(n)};
        return QByteArray(bytes, 4);
    };
    // The length counts the data alone, without type or checksum, so a chunk with 1000 bytes of
    // data takes 1012 in the file.
    return big32(static_cast<quint32>(data.size())) + chunk + big32(crc);
}

// The PNG file with chunks put in after its header: the signature and IHDR are 33 bytes.
QByteArray WithChunks(const QByteArray& png, const QByteArray& chunks) {
    // The signature has 8 bytes and IHDR 25: four for the length, four for the type, 13 of data
    // and four for the checksum. The result is still a valid file, as each chunk carries its own
    // checksum.
    return png.left(33) + chunks + png.mid(33);
}

QByteArray PngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The picture as ReadDensePngFile and VisitDensePngRows give it, every row once and in order;
// null when refused.
QImage RowByRow(const QString& path, QSize size) {
    auto read = ReadDensePngFile(QFile::encodeName(path).toStdString(), size);
    const auto* bytes = std::get_if<QByteArray>(&read);
    if (bytes == nullptr) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    int next = 0;
    const auto failure =
        VisitDensePngRows(*bytes, size, size.height() - 1, [&](int y, const uchar* row) {
            EXPECT_EQ(y, next);
            next = y + 1;
            // The row is copied as it comes, so the visitor has to deliver rows in the RGB32
            // layout of the image. That layout takes four bytes a pixel and needs no padding.
            std::memcpy(image.scanLine(y), row, static_cast<std::size_t>(image.bytesPerLine()));
        });
    // Rows decoded before the failure are dropped, so a damaged file never gives part of a
    // picture.
    if (failure) {
        return {};
    }
    EXPECT_EQ(next, size.height());
    return image;
}

// The picture for a dense screen is taken only from a regular PNG file of exactly the scaled
// size, in any layout PNG has, within bounds on all of the file: its pixels, and every chunk
// beside them, which is skipped unread into memory. Anything else gives a null image, a line on
// stderr once a run when the file is there, and the caller the 1x picture in blocks.
TEST(SheetLoadingTest, ADensePictureIsAPngFileOfExactlyTheScaledSizeWithinItsBounds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The background: at 16 bits a channel Qt's reader needs twice the memory of the picture
    // the game keeps.
    const QSize oneX(ClientWidth, ClientHeight);
    const QImage good = FixtureBackSheet(2);
    const QByteArray png = PngOf(good);
    // Text that inflates to 8 MB from a few kilobytes.
    const QByteArray bomb = Chunk(
        "zTXt", "Comment" + QByteArray(2, '\0') + qCompress(QByteArray(8 << 20, 'x'), 9).mid(4));
    struct Case {
        const char* what;
        std::function<bool(const QString& path)> write;
        QImage drawn;  // null: refused
    };
    const auto bytes = [](const QByteArray& content) {
        // The returned writer keeps its own copy of the content, because it runs long after the
        // argument of this call has gone.
        return [content](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        };
    };
    const auto layout = [&](QImage::Format format) {
        return good.convertToFormat(format, Qt::ThresholdDither);
    };
    const auto asPng = [&](QImage::Format format) { return bytes(PngOf(layout(format))); };
    // The expected picture goes through the same layout as the file before it becomes RGB32. What
    // a layout loses, such as the colours in grey or in one bit a pixel, is therefore missing on
    // both sides.
    const auto drawn = [&](QImage::Format format) {
        return layout(format).convertToFormat(QImage::Format_RGB32);
    };
    // The accepted cases cover PNG's colour types and large extra chunks. The refused ones include
    // about 7 MB of small chunks, which shows that the whole file has a bound even when everything
    // in it could be skipped.
    const Case cases[] = {
        {"8-bit RGB", bytes(png), good.convertToFormat(QImage::Format_RGB32)},
        {"16-bit RGB", asPng(QImage::Format_RGBX64), drawn(QImage::Format_RGBX64)},
        {"16-bit RGBA", asPng(QImage::Format_RGBA64), drawn(QImage::Format_RGBA64)},
        {"8-bit RGBA", asPng(QImage::Format_ARGB32), drawn(QImage::Format_ARGB32)},
        {"a palette", asPng(QImage::Format_Indexed8), drawn(QImage::Format_Indexed8)},
        {"grey", asPng(QImage::Format_Grayscale8), drawn(QImage::Format_Grayscale8)},
        {"16-bit grey", asPng(QImage::Format_Grayscale16), drawn(QImage::Format_Grayscale16)},
        {"one bit a pixel", asPng(QImage::Format_Mono), drawn(QImage::Format_Mono)},
        {"text of 8 MB each in 40 chunks, never inflated",
         bytes(WithChunks(png, bomb.repeated(40))), good.convertToFormat(QImage::Format_RGB32)},
        {"a chunk of its own of 1 MiB, skipped",
         bytes(WithChunks(png, Chunk("tiNy", QByteArray(1 << 20, 'x')))),
         good.convertToFormat(QImage::Format_RGB32)},
        {"more bytes than such a picture needs",
         bytes(WithChunks(png, Chunk("tiNy", QByteArray(1000, 'x')).repeated(7100))),
         {}},
        {"a bitmap of the size", [&](const QString& path) { return good.save(path, "BMP"); }, {}},
        {"a PNG file a row short",
         [&](const QString& path) {
             return good.copy(0, 0, good.width(), good.height() - 1).save(path, "PNG");
         },
         {}},
        {"a PNG file cut short", bytes(png.left(png.size() - 100)), {}},
        {"a pipe",
         [](const QString& path) { return ::mkfifo(path.toLocal8Bit().constData(), 0600) == 0; },
         {}},
        {"no file", [](const QString&) { return true; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a file name of its own, so the notice printed once for one file cannot
        // silence the next case.
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.what) + ".bmp");
        const QString dense = ScaledFileName(path, 2);
        // Only the scaled file is written. The 1x file never exists here, so a picture that comes
        // back can only be from the dense file.
        ASSERT_TRUE(c.write(dense));
        const FifoGuard guard(dense.toStdString());
        // The second look has to give the same answer in silence, because a refused file is
        // reported only the first time.
        for (int look = 0; look < 2; ++look) {
            ::testing::internal::CaptureStderr();
            const QImage image = LoadScaledBitmap(path, oneX, 2);
            const std::string told = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(image.isNull(), c.drawn.isNull());
            if (!c.drawn.isNull()) {
                EXPECT_EQ(image.format(), QImage::Format_RGB32);
                EXPECT_EQ(image, c.drawn);
            }
            if (look == 0) {
                // Read as bytes and decoded a row at a time, as the background's bands and the
                // dialogs' pictures are: the same pixels, or refused.
                EXPECT_EQ(RowByRow(dense, oneX * 2), c.drawn);
            }
            // A notice is due only for a file that exists and is refused, on the first look. The
            // pipe counts as existing, while the case with no file stays silent.
            const bool notice = c.drawn.isNull() && look == 0 && QFileInfo::exists(dense);
            EXPECT_EQ(told.empty(), !notice) << told;
            if (notice) {
                EXPECT_TRUE(told.starts_with("tarvo: " + dense.toStdString() + ": ")) << told;
                EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
            }
        }
    }
}

// Rows are decoded only as far as asked, and an interlaced file, whose rows come whole only
// at the end, gives the same rows.
TEST(SheetLoadingTest, RowsAreDecodedOnlyAsFarAsAsked) {
    const QImage good = FixtureBackSheet(2);
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced);
        const QByteArray png = interlaced ? InterlacedPngOf(good) : PngOf(good);
        // The number of rows delivered is last + 1, held to the height: -1 gives none, 0 gives
        // one, 9 gives ten, and a value beyond the picture gives all of it without a failure.
        for (const int last : {-1, 0, 9, good.height() - 1, good.height() + 5}) {
            int rows = 0;
            EXPECT_FALSE(VisitDensePngRows(png, good.size(), last, [&](int y, const uchar* row) {
                // The row number is compared with a counter that moves on with each call, so a
                // skipped, repeated or misplaced row is noticed.
                EXPECT_EQ(y, rows++);
                EXPECT_EQ(std::memcmp(row, good.constScanLine(y),
                                      static_cast<std::size_t>(good.bytesPerLine())),
                          0);
            }));
            EXPECT_EQ(rows, std::min(last + 1, good.height()));
        }
        // Damaged pixels are found as they are decoded.
        QByteArray damaged = png;
        // The exclusive or with a value other than zero always changes the byte, so the file is
        // damaged whatever the byte was.
        damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5A);
        EXPECT_TRUE(
            VisitDensePngRows(damaged, good.size(), good.height() - 1, [](int, const uchar*) {}));
        // The file is intact but twice as wide and high as asked for. The size is checked even
        // when only the first row is wanted.
        EXPECT_TRUE(VisitDensePngRows(png, good.size() / 2, 0, [](int, const uchar*) {}));
    }
}

TEST(SheetLoadingTest, AFailedSetUpLeavesNothingHalfLoaded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteFixtureSheets(QDir(dir.path())));
    // The other two sheets are still there and could load. SheetsReady must be false all the same,
    // so that nothing is drawn from an incomplete set.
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
