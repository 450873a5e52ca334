// The pictures the game loads: bitmap format and sizes, and the pixel rules the sprite
// drawing relies on (key colour only where a masked sprite must be see-through).
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>

#include "asset_bytes.h"
#include "engine/game.h"

namespace {

using namespace assettest;

constexpr QRgb Key = 0xFFFFFF;
constexpr int Cell = 32;

bool IsKey(QRgb c) {
    return (c & 0xFFFFFF) == Key;
}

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
    ASSERT_GE(b.size(), 54u) << c.file;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le32(b, 2), b.size());
    EXPECT_EQ(Le32(b, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<int>(Le32(b, 18)), c.width);
    EXPECT_EQ(static_cast<int>(Le32(b, 22)), c.height);
    EXPECT_EQ(Le16(b, 26), 1u) << "planes";
    EXPECT_EQ(Le16(b, 28), 24u) << "bits per pixel";
    EXPECT_EQ(Le32(b, 30), 0u) << "BI_RGB";
    const std::uint32_t stride = (c.width * 3 + 3) / 4 * 4;
    EXPECT_EQ(Le32(b, 10) + stride * c.height, b.size());

    const QImage img = Load(c.file);
    EXPECT_EQ(img.size(), QSize(c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(Assets, BitmapFile,
                         ::testing::Values(BitmapCase{"back.bmp", 305, 360},
                                           BitmapCase{"pattern.bmp", 64, 320},
                                           BitmapCase{"number.bmp", 160, 24},
                                           BitmapCase{"about.bmp", 356, 215},
                                           BitmapCase{"gameover.bmp", 727, 358}),
                         [](const auto& info) {
                             const std::string f = info.param.file;
                             return f.substr(0, f.find('.'));
                         });

TEST(PatternSheet, MarkerIsSeeThroughOverTheBallAndDrawnAroundIt) {
    const QImage img = Load("pattern.bmp");
    int key = 0, drawn = 0;
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            const bool see = IsKey(img.pixel(Cell + x, y));
            see ? ++key : ++drawn;
            // The selected ball must stay visible under the marker.
            if (x >= 8 && x < 24 && y >= 8 && y < 24) {
                EXPECT_TRUE(see) << "marker covers the ball at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(drawn, 40);
    EXPECT_GT(key, drawn);
}

// How far a cell's pixels stray from the empty cell: the ball's footprint.
int Footprint(const QImage& img, int col, int row) {
    int count = 0;
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            const QColor a(img.pixel(col * Cell + x, row * Cell + y));
            const QColor e(img.pixel(x, y));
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
        for (int j = i + 1; j <= 9; ++j) {
            const Average b = BallAverage(img, 0, j);
            const double dist = std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
            EXPECT_GT(dist, 60) << "colours " << i << " and " << j;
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
        EXPECT_LT(announced * 2, landed) << colour;
        // The announced ball keeps the hue of its landed ball (a paler tint, not another
        // colour); a colourless ball stays colourless.
        const QColor own = Hue(BallAverage(img, 1, colour, 7));
        int closest = 0;
        double best = 1e9;
        for (int other = 1; other <= 9; ++other) {
            const QColor l = Hue(BallAverage(img, 0, other));
            double d = std::abs(own.hsvHueF() - l.hsvHueF());
            d = std::min(d, 1.0 - d);
            if (own.hsvSaturationF() < 0.15 || l.hsvSaturationF() < 0.15) {
                d = std::abs(own.hsvSaturationF() - l.hsvSaturationF()) < 0.15 ? 0.0 : 1.0;
            }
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
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    EXPECT_TRUE(IsKey(c)) << "digit " << d << " touches its cell edge";
                }
            }
        }
        EXPECT_GT(drawn, 30) << "digit " << d;
        EXPECT_TRUE(seen.insert(pixels).second) << "digit " << d << " repeats another";
    }
}

// Digit edges are blended against the panel colour, so the panels under the counters must be
// that one flat colour.
TEST(BackPicture, CounterPanelsAreFlatUnderTheDigits) {
    namespace GP = tarvo::GameParams;
    const QImage back = Load("back.bmp");
    const QRgb panel = back.pixel(GP::ScoreX, GP::ScoreY);
    EXPECT_FALSE(IsKey(panel));
    for (const int x0 : {GP::ScoreX, GP::RunsX}) {
        const int y0 = x0 == GP::ScoreX ? GP::ScoreY : GP::RunsY;
        for (int y = y0; y < y0 + GP::DigitHeight; ++y) {
            for (int x = x0; x < x0 + GP::ScoreDigits * GP::DigitWidth; ++x) {
                ASSERT_EQ(back.pixel(x, y), panel) << "at " << x << "," << y;
            }
        }
    }
}

TEST(Icons, EveryDesktopSizeIsASquareImageWithTransparentCorners) {
    for (int size : {32, 64, 128, 256}) {
        const QImage icon(
            QString::fromStdString(AssetPath("icon-" + std::to_string(size) + ".png")));
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
}

}  // namespace
