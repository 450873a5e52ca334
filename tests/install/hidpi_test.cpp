// On a high-density screen the window keeps its size in logical pixels and every pixel of the
// frame becomes a sharp square block of device pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include "forms/main.h"

namespace tarvo {
namespace {

using namespace GameParams;

TEST(HighDensityScreen, FramePixelsBecomeWholeBlocksWithoutBlur) {
    TfrmMain form{QDir(QStringLiteral(TARVO_SOURCE_ASSETS))};
    form.SetAboutDialog([] {});
    form.show();
    ASSERT_TRUE(form.FormActivate());

    QWidget* client = form.Client();
    const qreal ratio = client->devicePixelRatioF();
    const int scale = qRound(ratio);
    // The test is registered with whole scale factors; anything else means the set-up is off.
    ASSERT_GE(scale, 2);
    ASSERT_DOUBLE_EQ(ratio, scale);
    EXPECT_EQ(client->size(), QSize(ClientWidth, ClientHeight));

    const QImage shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(ClientWidth * scale, ClientHeight * scale));
    const QImage frame = form.Frame().Frame().convertToFormat(QImage::Format_RGB32);

    int wrong = 0;
    QString first;
    // The status bar is a widget of its own below the frame.
    for (int y = 0; y < StatusBarTop; ++y) {
        for (int x = 0; x < ClientWidth; ++x) {
            const QRgb expected = frame.pixel(x, y);
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb actual = shot.pixel(x * scale + dx, y * scale + dy);
                    if (actual != expected && wrong++ == 0) {
                        first = QStringLiteral("(%1, %2)+(%3, %4): %5 instead of %6")
                                    .arg(x)
                                    .arg(y)
                                    .arg(dx)
                                    .arg(dy)
                                    .arg(actual, 8, 16)
                                    .arg(expected, 8, 16);
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first wrong device pixel " << first.toStdString();
}

}  // namespace
}  // namespace tarvo

// The scale must be set before the application object exists: --scale=N on the command line.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--scale=")) {
            qputenv("QT_SCALE_FACTOR", arg.mid(8));
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
