// The real executable in a real X server: presses made with xdotool, pixels read back from
// screenshots and compared with the sprites that must be at those cells.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>

#include "engine/game.h"

namespace tarvo {
namespace {

using namespace GameParams;

constexpr int Unknown = -1;
constexpr int Announced = 10;  // + colour
constexpr int Marked = 20;     // + colour: a ball with the selection marker over it

// What each board cell shows, [x][y].
using Shown = std::vector<std::vector<int>>;

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}

// Every picture a board cell can show, from the game's own pattern sheet.
struct Sprites {
    explicit Sprites(const QImage& pattern) {
        const QImage sheet = Rgb(pattern);
        const QImage marker = sheet.copy(CellSize, 0, CellSize, CellSize);
        for (int row = 0; row <= Colors; ++row) {
            const QImage ball = sheet.copy(0, row * CellSize, CellSize, CellSize);
            cells.push_back({row, ball});
            if (row > 0) {
                cells.push_back(
                    {Announced + row, sheet.copy(CellSize, row * CellSize, CellSize, CellSize)});
                QImage marked = ball;
                for (int y = 0; y < CellSize; ++y) {
                    for (int x = 0; x < CellSize; ++x) {
                        if ((marker.pixel(x, y) & 0xFFFFFF) != KeyColor) {
                            marked.setPixel(x, y, marker.pixel(x, y));
                        }
                    }
                }
                cells.push_back({Marked + row, marked});
            }
        }
    }
    int Classify(const QImage& cell) const {
        for (const auto& [code, image] : cells) {
            if (SamePixels(cell, image)) {
                return code;
            }
        }
        return Unknown;
    }
    std::vector<std::pair<int, QImage>> cells;
};

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import"}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
                << tool << " is needed (tools/dev.sh installs it)";
        }
        xvfb.setProgram("Xvfb");
        xvfb.setArguments({"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        xvfb.start();
        ASSERT_TRUE(xvfb.waitForStarted(10000));
        QByteArray number;
        while (!number.contains('\n') && xvfb.waitForReadyRead(20000)) {
            number += xvfb.readAllStandardOutput();
        }
        ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display";
        env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LSAN_OPTIONS", "suppressions=" TARVO_LSAN_SUPPRESSIONS ":print_suppressions=0");
        back = Rgb(QImage(QStringLiteral(TARVO_BUILT_ASSETS "/back.bmp")));
        ASSERT_FALSE(back.isNull());
    }

    void TearDown() override {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished(5000);
        }
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }

    QByteArray Tool(const QString& program, const QStringList& args) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, args);
        if (!process.waitForFinished(20000) || process.exitCode() != 0) {
            ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString()
                          << " failed: " << process.readAllStandardError().toStdString();
            return {};
        }
        return process.readAllStandardOutput();
    }

    QImage Screenshot() {
        return Rgb(QImage::fromData(Tool("import", {"-window", window, "png:-"})));
    }

    // The client area lies below the menu bar: find it by the strip of background between the
    // board and the status bar, which nothing is drawn over.
    std::optional<int> ClientTop(const QImage& shot) {
        const int top = BoardTop + Rows * CellSize + 1;
        const QImage strip = back.copy(0, top, ClientWidth, StatusBarTop - top);
        for (int dy = 0; dy + ClientHeight <= shot.height(); ++dy) {
            if (SamePixels(shot.copy(0, dy + top, ClientWidth, strip.height()), strip)) {
                return dy;
            }
        }
        return std::nullopt;
    }

    // What each board cell shows, [x][y], or nothing while the window is not drawn yet.
    std::optional<Shown> ReadBoard(const Sprites& sprites) {
        const QImage shot = Screenshot();
        const std::optional<int> dy = ClientTop(shot);
        if (!dy) {
            return std::nullopt;
        }
        clientTop = *dy;
        Shown cells(Cols, std::vector<int>(Rows));
        for (int x = 0; x < Cols; ++x) {
            for (int y = 0; y < Rows; ++y) {
                cells[x][y] = sprites.Classify(shot.copy(BoardLeft + CellSize * x,
                                                         clientTop + BoardTop + CellSize * y,
                                                         CellSize, CellSize));
            }
        }
        return cells;
    }

    // Screenshots until the board satisfies the condition; the last board read.
    Shown AwaitBoard(const Sprites& sprites, const std::function<bool(const Shown&)>& done) {
        Shown last;
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (auto cells = ReadBoard(sprites)) {
                last = *cells;
                if (done(last)) {
                    break;
                }
            }
            QThread::msleep(100);
        }
        return last;
    }

    void Click(int cellX, int cellY, int clicks = 1) {
        const QPoint p(BoardLeft + CellSize * cellX + CellSize / 2,
                       clientTop + BoardTop + CellSize * cellY + CellSize / 2);
        Tool("xdotool",
             {"mousemove", "--window", window, QString::number(p.x()), QString::number(p.y()),
              "click", "--repeat", QString::number(clicks), "--delay", "60", "1"});
    }

    QProcess xvfb;
    QProcess game;
    QProcessEnvironment env;
    QImage back;
    QString window;
    int clientTop = 0;
};

TEST_F(EndToEndTest, PressesOnTheBoardMoveABallAndTheScreenShowsIt) {
    const Sprites sprites(QImage(QStringLiteral(TARVO_BUILT_ASSETS "/pattern.bmp")));
    ASSERT_FALSE(sprites.cells.empty());

    // Started away from the assets: the game finds them itself.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(elsewhere.path());
    game.start(QStringLiteral(TARVO_EXECUTABLE), {});
    ASSERT_TRUE(game.waitForStarted(10000));
    // The start-up About dialog carries the same caption: the main window is the first shown.
    window = QString::fromLatin1(Tool("xdotool", {"search", "--sync", "--name", "^Tarvo!$"}))
                 .split('\n')
                 .value(0);
    ASSERT_FALSE(window.isEmpty());

    auto count = [](const Shown& b, auto pred) {
        int n = 0;
        for (const auto& column : b) {
            for (int v : column) {
                n += pred(v) ? 1 : 0;
            }
        }
        return n;
    };
    auto isBall = [](int v) { return v >= 1 && v <= Colors; };
    auto isAnnounced = [](int v) { return v > Announced && v <= Announced + Colors; };
    // The first deal follows the About dialog: close it with a key as the player would.
    const Shown start = AwaitBoard(sprites, [&](const Shown& b) {
        if (count(b, isBall) == BallsPerTurn && count(b, isAnnounced) == BallsPerTurn) {
            return true;
        }
        const QByteArray windows = Tool("xdotool", {"search", "--name", "^Tarvo!$"});
        if (windows.trimmed().count('\n') >= 1) {
            Tool("xdotool", {"key", "Escape"});
        }
        return false;
    });
    ASSERT_FALSE(start.empty()) << "the window never showed the board";
    ASSERT_EQ(count(start, isBall), BallsPerTurn);
    ASSERT_EQ(count(start, isAnnounced), BallsPerTurn);
    ASSERT_EQ(count(start, [](int v) { return v == Unknown; }), 0);

    // A ball, and an empty cell far from it with no ball beside it, so the way is open.
    int ax = -1, ay = -1, tx = -1, ty = -1;
    for (int x = 0; x < Cols && ax < 0; ++x) {
        for (int y = 0; y < Rows && ax < 0; ++y) {
            if (isBall(start[x][y])) {
                ax = x;
                ay = y;
            }
        }
    }
    int bestDistance = 0;
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            bool open = start[x][y] == 0;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                open = open && !(Game::InBounds(nx, ny) && isBall(start[nx][ny]));
            }
            const int distance = std::abs(x - ax) + std::abs(y - ay);
            if (open && distance > bestDistance) {
                bestDistance = distance;
                tx = x;
                ty = y;
            }
        }
    }
    ASSERT_GE(tx, 0);
    const int color = start[ax][ay];

    Click(ax, ay);
    const Shown selected =
        AwaitBoard(sprites, [&](const Shown& b) { return b[ax][ay] == Marked + color; });
    EXPECT_EQ(selected[ax][ay], Marked + color);

    // The second press comes while the ball travels: it is handled after the turn and selects
    // the ball at its new cell.
    Click(tx, ty, 2);
    const Shown moved =
        AwaitBoard(sprites, [&](const Shown& b) { return b[tx][ty] == Marked + color; });
    EXPECT_EQ(moved[tx][ty], Marked + color);
    // The ball has left; a new announcement may fall on the cell it left.
    EXPECT_TRUE(moved[ax][ay] == 0 || isAnnounced(moved[ax][ay])) << moved[ax][ay];
    EXPECT_EQ(count(moved, isAnnounced), BallsPerTurn);
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (isAnnounced(start[x][y])) {
                // Landed, unless a run took it at once.
                EXPECT_TRUE(moved[x][y] == start[x][y] - Announced || moved[x][y] == 0)
                    << x << "," << y;
            }
        }
    }

    // File > Exit ends the program cleanly.
    Tool("xdotool",
         {"mousemove", "--window", window, "12", QString::number(clientTop / 2), "click", "1"});
    QThread::msleep(300);
    Tool("xdotool", {"key", "Down", "Down", "Down", "Down", "Return"});
    ASSERT_TRUE(game.waitForFinished(20000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().right(3000).toStdString();
}

}  // namespace
}  // namespace tarvo
