// On a high-density screen the window keeps its size in logical pixels and the frame is composed
// in the screen's own device pixels; the picture dialogs show the picture made for the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <string>

#include "forms/about.h"
#include "forms/main.h"
#include "support/scale_options.h"
#include "tests/support/testsound.h"

namespace tarvo {
namespace {

using namespace GameParams;

TEST(HighDensityScreen, TheFrameIsComposedAtTheScreensScaleAndShownPixelForPixel) {
    TfrmMain form{QDir(QStringLiteral(TARVO_BUILT_ASSETS)), tarvo::testing::TestSound()};
    form.SetAboutDialog([] {});
    form.show();
    ASSERT_TRUE(form.FormActivate());

    QWidget* client = form.Client();
    const qreal ratio = client->devicePixelRatioF();
    // The test is registered with scale factors above 1; anything else means the set-up is off.
    ASSERT_GT(ratio, 1.0);
    const int scale = ScaleFor(ratio);
    EXPECT_EQ(client->size(), QSize(ClientWidth, ClientHeight));

    const QImage shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage frame = form.Frame().Frame().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(form.Frame().Scale(), scale);
    EXPECT_EQ(frame.size(), QSize(ClientWidth, ClientHeight) * scale);
    EXPECT_EQ(form.Frame().Frame().devicePixelRatio(), scale);
    if (ratio != scale) {
        return;  // Qt draws the larger frame down: nothing to match pixel for pixel
    }
    ASSERT_EQ(shot.size(), frame.size());
    int wrong = 0;
    QString first;
    // The status bar is a widget of its own below the frame.
    for (int y = 0; y < StatusBarTop * scale; ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (shot.pixel(x, y) != frame.pixel(x, y) && wrong++ == 0) {
                first = QStringLiteral("(%1, %2): %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(shot.pixel(x, y), 8, 16)
                            .arg(frame.pixel(x, y), 8, 16);
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first wrong device pixel " << first.toStdString();
}

TEST(HighDensityScreen, AboutShowsThePictureMadeForTheScreenAtItsLogicalSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const qreal ratio = qApp->devicePixelRatio();
    const int scale = ScaleFor(ratio);
    const QSize size(356, 215);
    QImage oneX(size, QImage::Format_RGB32);
    oneX.fill(Qt::darkBlue);
    QImage dense(size * scale, QImage::Format_RGB32);
    dense.fill(Qt::darkGreen);
    const QString path = dir.filePath(QString::fromLatin1(TfrmAbout::PictureFile));
    ASSERT_TRUE(oneX.save(path, "BMP"));
    const QString densePath = ScaledFileName(path, scale);
    ASSERT_TRUE(dense.save(densePath, "PNG"));

    TfrmAbout about(path);
    if (ratio != scale) {
        // Drawn down once, smoothly, to the ratio.
        const QPixmap shown = about.Image1->pixmap();
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_NEAR(shown.deviceIndependentSize().width(), size.width(), 1.0);
        EXPECT_NEAR(shown.deviceIndependentSize().height(), size.height(), 1.0);
        EXPECT_EQ(shown.toImage().pixel(0, 0), QColor(Qt::darkGreen).rgb());
        return;
    }
    // At a whole-number ratio it is decoded as it paints, into the window's own pixels.
    EXPECT_TRUE(about.Image1->HasDensePicture());
    const QImage shown = about.Image1->grab().toImage();
    EXPECT_EQ(shown.devicePixelRatio(), ratio);
    const QRect box = about.Image1->rect();
    for (const QPoint logical : {QPoint(0, 0), QPoint(box.right(), size.height() - 1),
                                 QPoint(box.width() / 2, 16), QPoint(box.width() / 2, 17)}) {
        EXPECT_EQ(shown.pixel(logical * scale), QColor(Qt::darkGreen).rgb())
            << logical.x() << "," << logical.y();
    }

    // Pixels found damaged only as they are decoded: the 1x picture stands in.
    QFile file(densePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 200);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    TfrmAbout damaged(path);
    ASSERT_TRUE(damaged.HasPicture());
    ::testing::internal::CaptureStderr();
    damaged.Image1->grab();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(told.starts_with("tarvo: " + densePath.toStdString() + ": ")) << told;
    EXPECT_FALSE(damaged.Image1->HasDensePicture());
    EXPECT_EQ(damaged.Image1->grab().toImage().pixel(QPoint(4, 4) * scale),
              QColor(Qt::darkBlue).rgb());
}

}  // namespace
}  // namespace tarvo

// The scale must be set before the application object exists: --scale=N on the command line.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    tarvo::TakeScaleOptions(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
