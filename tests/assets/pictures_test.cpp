// The pictures the game loads: bitmap format and sizes, and the pixel rules the sprite
// drawing relies on (key colour only where a masked sprite must be see-through).
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "asset_bytes.h"
#include "engine/game.h"

namespace {

using namespace assettest;

// Checks the committed pictures in two ways: the raw header bytes against the exact format and
// size, and the decoded pixels against the rules for key colour, ball colours, digits and counter
// panels. The 1x pictures are judged on their own first; the 2x and 3x ones are then averaged down
// block by block and compared with them, so the 1x art is the reference for the scaled art. Sizes
// are asserted before the tile comparison because its loops take their bounds from the 1x picture.
constexpr QRgb Key = 0xFFFFFF;
constexpr int Cell = 32;

// Pixels of an RGB32 image read back with 0xFF in the top byte, so that byte is masked off before
// comparing.
bool IsKey(QRgb c) {
    return (c & 0xFFFFFF) == Key;
}

// One pixel format for all callers lets colours from bitmap and PNG files be compared directly. A
// file that does not decode gives a null image, which fails the size checks.
QImage Load(const std::string& name) {
    QImage img(QString::fromStdString(AssetPath(name)));
    return img.convertToFormat(QImage::Format_RGB32);
}

struct BitmapCase {
    const char* file;
    int width;
    int height;
};

class BitmapFile : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFile, IsAnUncompressed24BitWindowsBitmapOfTheExactSize) {
    const BitmapCase c = GetParam();
    const auto b = ReadBytes(AssetPath(c.file));
    // 14 bytes of file header and 40 of info header: with these present, the fixed offsets below
    // lie inside the data.
    ASSERT_GE(b.size(), 54u) << c.file;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le32(b, 2), b.size());
    EXPECT_EQ(Le32(b, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<int>(Le32(b, 18)), c.width);
    // A bitmap stored top-down has a negative height here and fails.
    EXPECT_EQ(static_cast<int>(Le32(b, 22)), c.height);
    EXPECT_EQ(Le16(b, 26), 1u) << "planes";
    EXPECT_EQ(Le16(b, 28), 24u) << "bits per pixel";
    EXPECT_EQ(Le32(b, 30), 0u) << "BI_RGB";
    // Bitmap rows are padded to a multiple of four bytes: a width of 305 takes 915 bytes, and (915
    // + 3) / 4 * 4 = 916.
    const std::uint32_t stride = (c.width * 3 + 3) / 4 * 4;
    // The pixel data must start where the header says and end with the file, with nothing after
    // it.
    EXPECT_EQ(Le32(b, 10) + stride * c.height, b.size());

    const QImage img = Load(c.file);
    EXPECT_EQ(img.size(), QSize(c.width, c.height));
}

std::string CaseName(std::string file) {
    file = file.substr(0, file.find('.'));
    if (const auto at = file.find('@'); at != std::string::npos) {
        file[at] = '_';
    }
    return file;
}

INSTANTIATE_TEST_SUITE_P(Assets, BitmapFile,
                         ::testing::Values(BitmapCase{"back.bmp", 305, 360},
                                           BitmapCase{"pattern.bmp", 64, 320},
                                           BitmapCase{"number.bmp", 160, 24},
                                           BitmapCase{"about.bmp", 356, 215},
                                           BitmapCase{"gameover.bmp", 727, 358}),
                         [](const auto& info) { return CaseName(info.param.file); });

// The pictures for dense screens: PNG files, 8-bit RGB with no alpha and no interlacing, so
// that they decode straight into the frame's 32-bit pixels.
class DenseFile : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(DenseFile, IsAPlainRgbPngOfTheExactSize) {
    const BitmapCase c = GetParam();
    const auto b = ReadBytes(AssetPath(c.file));
    // The 8-byte signature and the whole IHDR chunk: 4 bytes of length, 4 of type, 13 of data and
    // 4 of checksum.
    ASSERT_GE(b.size(), 33u) << c.file;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(Tag(b, 12), "IHDR");
    EXPECT_EQ(static_cast<int>(Be32(b, 16)), c.width);
    EXPECT_EQ(static_cast<int>(Be32(b, 20)), c.height);
    EXPECT_EQ(b[24], 8) << "bits per channel";
    EXPECT_EQ(b[25], 2) << "colour type RGB";
    EXPECT_EQ(b[28], 0) << "not interlaced";
    // The closing chunk has no data, so its type stands just before the last four bytes, its
    // checksum.
    EXPECT_EQ(std::string(b.end() - 8, b.end() - 4), "IEND");

    const QImage img = Load(c.file);
    EXPECT_EQ(img.size(), QSize(c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(
    Assets, DenseFile,
    ::testing::Values(BitmapCase{"back@2x.png", 610, 720}, BitmapCase{"pattern@2x.png", 128, 640},
                      BitmapCase{"number@2x.png", 320, 48}, BitmapCase{"about@2x.png", 712, 430},
                      BitmapCase{"gameover@2x.png", 1454, 716},
                      BitmapCase{"back@3x.png", 915, 1080}, BitmapCase{"pattern@3x.png", 192, 960},
                      BitmapCase{"number@3x.png", 480, 72}, BitmapCase{"about@3x.png", 1068, 645},
                      BitmapCase{"gameover@3x.png", 2181, 1074}),
    [](const auto& info) { return CaseName(info.param.file); });

TEST(PatternSheet, MarkerIsSeeThroughOverTheBallAndDrawnAroundIt) {
    const QImage img = Load("pattern.bmp");
    int key = 0, drawn = 0;
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            // The marker is the second cell of the top row, hence the offset of one cell in x.
            const bool see = IsKey(img.pixel(Cell + x, y));
            see ? ++key : ++drawn;
            // The selected ball must stay visible under the marker.
            if (x >= 8 && x < 24 && y >= 8 && y < 24) {
                EXPECT_TRUE(see) << "marker covers the ball at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(drawn, 40);
    // The two counts add up to 32 * 32 = 1024, so between 41 and 511 pixels may be drawn.
    EXPECT_GT(key, drawn);
}

// How far a cell's pixels stray from the empty cell: the ball's footprint.
int Footprint(const QImage& img, int col, int row) {
    int count = 0;
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            const QColor a(img.pixel(col * Cell + x, row * Cell + y));
            const QColor e(img.pixel(x, y));
            // The three channel differences are added before the test: 25 + 20 + 15 = 60 does not
            // count, 61 does.
            if (std::abs(a.red() - e.red()) + std::abs(a.green() - e.green()) +
                    std::abs(a.blue() - e.blue()) >
                60) {
                ++count;
            }
        }
    }
    return count;
}

struct Average {
    double r = 0, g = 0, b = 0, grey = 0;
};

// Averages the pixels whose distance from the cell's centre (16, 16) is from 5 up to radius. With
// radius 10, offset (3, 4) is in at 25 and (8, 7) is out at 113. A radius below 5 would leave no
// pixels and divide by zero; one above 10 is cut off by the loops.
Average BallAverage(const QImage& img, int col, int row, int radius = 10) {
    Average a;
    int n = 0;
    // A ring between the glyph and the rim: the body of the ball.
    for (int y = -10; y <= 10; ++y) {
        for (int x = -10; x <= 10; ++x) {
            if (x * x + y * y > radius * radius || x * x + y * y < 25) {
                continue;
            }
            const QColor c(img.pixel(col * Cell + 16 + x, row * Cell + 16 + y));
            a.r += c.red();
            a.g += c.green();
            a.b += c.blue();
            // The weights add up to 1, so grey stays on the same 0 to 255 scale as the channels.
            a.grey += 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
            ++n;
        }
    }
    a.r /= n;
    a.g /= n;
    a.b /= n;
    a.grey /= n;
    return a;
}

TEST(PatternSheet, NineBallColoursDifferInColourAndInGrey) {
    const QImage img = Load("pattern.bmp");
    for (int i = 1; i <= 9; ++i) {
        const Average a = BallAverage(img, 0, i);
        // Starting at i + 1 takes each pair once, 36 in all, and leaves out a ball against itself.
        for (int j = i + 1; j <= 9; ++j) {
            const Average b = BallAverage(img, 0, j);
            const double dist = std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
            EXPECT_GT(dist, 60) << "colours " << i << " and " << j;
            // Tested apart from the colour distance, since two strong colours can be far apart and
            // still have the same brightness.
            EXPECT_GT(std::abs(a.grey - b.grey), 8) << "grey levels " << i << " and " << j;
        }
    }
}

QColor Hue(const Average& a) {
    return QColor::fromRgbF(a.r / 255, a.g / 255, a.b / 255);
}

TEST(PatternSheet, AnnouncedBallsAreSmallerAndKeepTheirColour) {
    const QImage img = Load("pattern.bmp");
    EXPECT_EQ(Footprint(img, 0, 0), 0);
    for (int colour = 1; colour <= 9; ++colour) {
        const int landed = Footprint(img, 0, colour);
        const int announced = Footprint(img, 1, colour);
        EXPECT_GT(landed, 300) << colour;
        EXPECT_GT(announced, 30) << colour;
        // More than twice as many pixels must differ for the landed ball: with 301 landed, at most
        // 150 announced.
        EXPECT_LT(announced * 2, landed) << colour;
        // The announced ball keeps the hue of its landed ball (a paler tint, not another
        // colour); a colourless ball stays colourless.
        const QColor own = Hue(BallAverage(img, 1, colour, 7));
        // Finds the landed ball nearest in hue to the announced one; it must be the ball of the
        // same row.
        int closest = 0;
        double best = 1e9;
        for (int other = 1; other <= 9; ++other) {
            const QColor l = Hue(BallAverage(img, 0, other));
            double d = std::abs(own.hsvHueF() - l.hsvHueF());
            // Hue runs in a circle, so the shorter way round counts: 0.95 and 0.05 are 0.1 apart,
            // not 0.9.
            d = std::min(d, 1.0 - d);
            if (own.hsvSaturationF() < 0.15 || l.hsvSaturationF() < 0.15) {
                // Hue means nothing for a nearly grey colour, so saturation decides. Two greyish
                // balls match fully at 0; otherwise 1 is worse than a real hue distance, which is
                // at most 0.5.
                d = std::abs(own.hsvSaturationF() - l.hsvSaturationF()) < 0.15 ? 0.0 : 1.0;
            }
            // Strictly smaller, so on a tie the lower-numbered ball stays the closest.
            if (d < best) {
                best = d;
                closest = other;
            }
        }
        EXPECT_EQ(closest, colour);
    }
}

TEST(NumberSheet, DigitsAreDrawnOnKeyColourAndAllDiffer) {
    const QImage img = Load("number.bmp");
    const int w = 16, h = 24;
    // Holds the full pixel list of each digit's cell, so two digits are the same only if they
    // agree in every pixel.
    std::set<std::vector<QRgb>> seen;
    for (int d = 0; d < 10; ++d) {
        std::vector<QRgb> pixels;
        int drawn = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = img.pixel(d * w + x, y);
                pixels.push_back(c);
                if (!IsKey(c)) {
                    ++drawn;
                }
                // A clear border keeps a digit from running into its neighbour when the cells are
                // drawn side by side.
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    EXPECT_TRUE(IsKey(c)) << "digit " << d << " touches its cell edge";
                }
            }
        }
        EXPECT_GT(drawn, 30) << "digit " << d;
        // insert reports false when an equal pixel list is already in the set.
        EXPECT_TRUE(seen.insert(pixels).second) << "digit " << d << " repeats another";
    }
}

// Digit edges are blended against the panel colour, so the panels under the counters must be
// that one flat colour.
TEST(BackPicture, CounterPanelsAreFlatUnderTheDigits) {
    namespace GP = tarvo::GameParams;
    const QImage back = Load("back.bmp");
    const QRgb panel = back.pixel(GP::ScoreX, GP::ScoreY);
    // Without this, a panel area filled with key colour would pass as flat.
    EXPECT_FALSE(IsKey(panel));
    for (const int x0 : {GP::ScoreX, GP::RunsX}) {
        // The row is chosen by comparing the column, which works only while ScoreX and RunsX
        // differ.
        const int y0 = x0 == GP::ScoreX ? GP::ScoreY : GP::RunsY;
        for (int y = y0; y < y0 + GP::DigitHeight; ++y) {
            for (int x = x0; x < x0 + GP::ScoreDigits * GP::DigitWidth; ++x) {
                // The assertion ends the test at the first stray pixel instead of reporting a
                // whole panel of them.
                ASSERT_EQ(back.pixel(x, y), panel) << "at " << x << "," << y;
            }
        }
    }
}

// High-density pictures: the same drawing at 2x and 3x, so a box average of each k x k block
// must look like the 1x picture, and the key colour must sit where it sits at 1x.
struct ScaledCase {
    // The name has no extension, as both the 1x and the scaled file names are built from it.
    const char* name;
    int scale;
};

std::string ScaledName(const char* name, int scale) {
    return std::string(name) + "@" + std::to_string(scale) + "x.png";
}

// The mean of a k x k block, per channel.
std::array<double, 3> BlockMean(const QImage& img, int x0, int y0, int k) {
    std::array<double, 3> m{};
    for (int y = y0; y < y0 + k; ++y) {
        for (int x = x0; x < x0 + k; ++x) {
            const QRgb c = img.pixel(x, y);
            m[0] += qRed(c);
            m[1] += qGreen(c);
            m[2] += qBlue(c);
        }
    }
    for (double& v : m) {
        // The sums cover k * k pixels, so this brings them back to the 0 to 255 range.
        v /= k * k;
    }
    return m;
}

// Mean absolute difference per channel between a 1x tile and the matching block-averaged
// tile of the scaled picture.
double TileDistance(const QImage& one, const QImage& big, int k, QRect tile, QRect bigTile) {
    // Only the top-left corner of bigTile is used; its extent is taken to be k times that of tile.
    // With k = 3, pixel 5 of a row is compared with the block that starts 15 pixels in. The two
    // tiles need not be the same cell, which lets a ball be measured against other balls.
    double sum = 0;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb c = one.pixel(tile.x() + x, tile.y() + y);
            const auto m = BlockMean(big, bigTile.x() + x * k, bigTile.y() + y * k, k);
            // The block is averaged before the difference is taken, so values of 90 and 110 in
            // equal number match a 1x value of 100 exactly.
            sum +=
                std::abs(qRed(c) - m[0]) + std::abs(qGreen(c) - m[1]) + std::abs(qBlue(c) - m[2]);
        }
    }
    // Dividing by 3 gives a figure per channel: if red alone is off by 3 in every pixel, the
    // result is 1.
    return sum / (3.0 * tile.width() * tile.height());
}

class ScaledPicture : public ::testing::TestWithParam<ScaledCase> {};

// The digits as the player sees them: laid over the counter panel, key colour left out.
QImage OnPanel(QImage digits) {
    namespace GP = tarvo::GameParams;
    // The panel colour comes from the 1x background at every scale, so both pictures being
    // compared get the same ground. The digits are passed by value and the caller's image stays as
    // it was.
    const QRgb panel = Load("back.bmp").pixel(GP::ScoreX, GP::ScoreY);
    for (int y = 0; y < digits.height(); ++y) {
        for (int x = 0; x < digits.width(); ++x) {
            if (IsKey(digits.pixel(x, y))) {
                digits.setPixel(x, y, panel);
            }
        }
    }
    return digits;
}

TEST_P(ScaledPicture, LooksLikeTheOneTimesPictureInEveryTile) {
    const ScaledCase c = GetParam();
    QImage one = Load(std::string(c.name) + ".bmp");
    QImage big = Load(ScaledName(c.name, c.scale));
    // The loops below go by the 1x size, so a scaled picture of another size would be read at the
    // wrong places or outside its bounds.
    ASSERT_EQ(big.size(), one.size() * c.scale);
    // Digit edges are blended against the panel while the ground is white, so averaging the raw
    // sheet would mix white into the blocks along the edges.
    if (std::string(c.name) == "number") {
        one = OnPanel(one);
        big = OnPanel(big);
    }
    for (int y = 0; y < one.height(); y += Cell) {
        for (int x = 0; x < one.width(); x += Cell) {
            // Tiles at the right and bottom may be cut short: in a 305 x 360 picture the last one
            // starts at (288, 352) and measures 17 x 8. At scale 2 it maps to (576, 704) and 34 x
            // 16.
            const QRect tile = QRect(x, y, Cell, Cell).intersected(one.rect());
            const QRect bigTile(tile.topLeft() * c.scale, tile.size() * c.scale);
            // The limit holds for each tile by itself, so a fault in one small area is not thinned
            // out over the whole picture.
            EXPECT_LT(TileDistance(one, big, c.scale, tile, bigTile), 3.0)
                << "tile at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, ScaledPicture,
                         ::testing::Values(ScaledCase{"back", 2}, ScaledCase{"back", 3},
                                           ScaledCase{"pattern", 2}, ScaledCase{"pattern", 3},
                                           ScaledCase{"number", 2}, ScaledCase{"number", 3},
                                           ScaledCase{"about", 2}, ScaledCase{"about", 3},
                                           ScaledCase{"gameover", 2}, ScaledCase{"gameover", 3}),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_" +
                                    std::to_string(info.param.scale) + "x";
                         });

class ScaledSheets : public ::testing::TestWithParam<int> {};

// Each ball, landed and announced, box-averaged down to 1x is nearer its own 1x cell than any
// other: the colour and the glyph are the same.
TEST_P(ScaledSheets, EveryBallKeepsItsColourAndGlyph) {
    const int k = GetParam();
    const QImage one = Load("pattern.bmp");
    const QImage big = Load(ScaledName("pattern", k));
    for (int col = 0; col < 2; ++col) {
        for (int row = 1; row <= 9; ++row) {
            const QRect bigCell(col * Cell * k, row * Cell * k, Cell * k, Cell * k);
            int nearest = 0;
            double best = 1e9;
            // Rivals come from the same column only: landed balls are measured against landed
            // ones, announced against announced.
            for (int other = 1; other <= 9; ++other) {
                const double d =
                    TileDistance(one, big, k, QRect(col * Cell, other * Cell, Cell, Cell), bigCell);
                if (d < best) {
                    best = d;
                    nearest = other;
                }
            }
            EXPECT_EQ(nearest, row) << "column " << col;
            // Being the nearest of nine does not prove a good match, so the distance itself is
            // limited too.
            EXPECT_LT(best, 4.0) << "column " << col << " ball " << row;
            // Drawn at the finer size, not 1x pixels enlarged: most blocks are not flat.
            int detailed = 0;
            for (int y = 0; y < Cell; ++y) {
                for (int x = 0; x < Cell; ++x) {
                    const QPoint at = bigCell.topLeft() + QPoint(x, y) * k;
                    const QRgb first = big.pixel(at);
                    bool flat = true;
                    // Pixel 0 of the block is first itself, so the walk starts at 1. With k = 3, b
                    // = 5 is the pixel at (2, 1).
                    for (int b = 1; b < k * k; ++b) {
                        flat = flat && big.pixel(at + QPoint(b % k, b / k)) == first;
                    }
                    detailed += !flat;
                }
            }
            // More than 256 of the cell's 1024 blocks must hold more than one colour; a plain
            // enlargement of the 1x cell would score 0.
            EXPECT_GT(detailed, Cell * Cell / 4) << "column " << col << " ball " << row;
            // The ball's centre, where the glyph sits, in the same colour.
            const QRect centre(col * Cell + 12, row * Cell + 12, 8, 8);
            const QRect bigCentre(centre.topLeft() * k, centre.size() * k);
            // The centre is 64 of 1024 pixels, so a difference of 16 there adds only 1 to the mean
            // of the whole cell. Measuring it alone brings out a wrong glyph; the limit is wider
            // than the whole cell's in return.
            EXPECT_LT(TileDistance(one, big, k, centre, bigCentre), 12.0)
                << "column " << col << " ball " << row;
        }
    }
}

TEST_P(ScaledSheets, MarkerIsSeeThroughExactlyWhereItIsAtOneTimes) {
    const int k = GetParam();
    const QImage one = Load("pattern.bmp");
    const QImage big = Load(ScaledName("pattern", k));
    for (int y = 0; y < Cell * k; ++y) {
        for (int x = 0; x < Cell * k; ++x) {
            // Whole-number division leads each scaled pixel back to its 1x source: with k = 3, x =
            // 50 belongs to 1x column 16. Equality checks both ways, key where it should be and
            // nowhere else.
            ASSERT_EQ(IsKey(big.pixel(Cell * k + x, y)), IsKey(one.pixel(Cell + x / k, y / k)))
                << "at " << x << "," << y;
        }
    }
    // Nothing but the marker's ground is key colour.
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x) {
            // This leaves out just the second cell of the top row, which the loop above has
            // covered.
            if (x < Cell * k || y >= Cell * k) {
                ASSERT_FALSE(IsKey(big.pixel(x, y))) << "at " << x << "," << y;
            }
        }
    }
}

// The digits' ground is key colour as at 1x: the cell's edge everywhere and the open ground
// away from the segments; the lit segments never are. Pixels on a segment's edge at 1x may
// differ, as the anti-aliased edge falls a little differently at the finer size.
TEST_P(ScaledSheets, DigitGroundIsKeyColourAsAtOneTimes) {
    namespace GP = tarvo::GameParams;
    const int k = GetParam();
    const QImage one = Load("number.bmp");
    const QImage big = Load(ScaledName("number", k));
    const int w = GP::DigitWidth, h = GP::DigitHeight;
    const auto keyAround = [&](int x, int y) {
        int keys = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint n(x + dx, y + dy);
                // A neighbour outside the picture counts as key. The bounds are tested first, so
                // such a pixel is not read. The count runs from 0, no key nearby, to 9, nothing
                // but key.
                keys += !one.rect().contains(n) || IsKey(one.pixel(n));
            }
        }
        return keys;
    };
    int checked = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < 10 * w; ++x) {
            const bool edge = x % w == 0 || y == 0 || x % w == w - 1 || y == h - 1;
            const bool ground = edge || keyAround(x, y) == 9;
            // Lit needs both a neighbourhood free of key colour and a strong red; a pixel that is
            // neither ground nor lit is skipped.
            const bool lit = keyAround(x, y) == 0 && qRed(one.pixel(x, y)) > 160;
            if (!ground && !lit) {
                continue;
            }
            ++checked;
            for (int by = 0; by < k; ++by) {
                for (int bx = 0; bx < k; ++bx) {
                    // The whole k x k block must agree with its 1x pixel: key throughout for
                    // ground, no key at all for lit.
                    ASSERT_EQ(IsKey(big.pixel(x * k + bx, y * k + by)), ground)
                        << "digit " << x / w << " at " << x % w << "," << y;
                }
            }
        }
    }
    // Guards against a test that skips nearly everything. The edges of ten 16 x 24 cells make only
    // 760 pixels, short of the 960 needed, so inner ground or lit pixels must have been checked as
    // well.
    EXPECT_GT(checked, 10 * w * h / 4);
}

TEST_P(ScaledSheets, CounterPanelsAreFlatUnderTheDigits) {
    namespace GP = tarvo::GameParams;
    const int k = GetParam();
    const QImage back = Load(ScaledName("back", k));
    // Taken from the 1x background, so the scaled panel must have that very colour and not merely
    // be flat.
    const QRgb panel = Load("back.bmp").pixel(GP::ScoreX, GP::ScoreY);
    for (const int x0 : {GP::ScoreX, GP::RunsX}) {
        const int y0 = x0 == GP::ScoreX ? GP::ScoreY : GP::RunsY;
        // The end is scaled as a whole, so the last 1x row is covered by all k of its scaled rows.
        for (int y = y0 * k; y < (y0 + GP::DigitHeight) * k; ++y) {
            for (int x = x0 * k; x < (x0 + GP::ScoreDigits * GP::DigitWidth) * k; ++x) {
                ASSERT_EQ(back.pixel(x, y), panel) << "at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, ScaledSheets, ::testing::Values(2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

TEST(Icons, EveryDesktopSizeIsASquareImageWithTransparentCorners) {
    for (int size : {32, 48, 64, 128, 256}) {
        // Read directly rather than through Load, whose conversion to RGB32 would drop the alpha
        // channel tested here.
        const QImage icon(
            QString::fromStdString(AssetPath("icon-" + std::to_string(size) + ".png")));
        // Must hold before the pixels are read, as an icon that failed to load has none.
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
}

}  // namespace
