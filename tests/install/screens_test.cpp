// Real windows on a real X server, each device pixel checked: a window moved to a denser screen
// keeps its logical size and shows the whole frame at that screen's scale, and back; a scale
// below 1 still shows the whole game. Run under two_screens.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <functional>

#include "app/environment.h"
#include "forms/main.h"
#include "support/scale_options.h"
#include "tests/support/testsound.h"

// After Qt: Xlib defines macros that clash with names in Qt's headers.
#include <X11/Xlib.h>

namespace tarvo {
namespace {

using namespace GameParams;

// The window's size as the X server has it, in device pixels.
QSize NativeSize(QWidget& window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return {};
    }
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, static_cast<Window>(window.winId()), &root, &x, &y, &width, &height,
                 &border, &depth);
    XCloseDisplay(display);
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Moves the window as a window manager does: the X server moves it and Qt only hears of it.
void MoveNatively(QWidget& window, int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XMoveWindow(display, static_cast<Window>(window.winId()), x, y);
    XSync(display, False);
    XCloseDisplay(display);
}

// Lets Qt and the X server catch up until done() holds; false after a generous deadline.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 20000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// Device pixels of the frame above the status bar that the X server does not show as composed.
int WrongPixels(TfrmMain& form) {
    const int scale = form.Frame().Scale();
    const QImage shot =
        form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage frame = form.Frame().Frame().convertToFormat(QImage::Format_RGB32);
    const QPoint at = form.Client()->mapTo(&form, QPoint(0, 0)) * scale;
    if (frame.width() != ClientWidth * scale || shot.width() < at.x() + frame.width() ||
        shot.height() < at.y() + ClientHeight * scale) {
        return -1;  // the frame, or the window, is not of this scale's size
    }
    int wrong = 0;
    for (int y = 0; y < StatusBarTop * scale; ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            wrong += shot.pixel(at.x() + x, at.y() + y) != frame.pixel(x, y);
        }
    }
    return wrong;
}

// The whole window at the screen's scale: its device pixels are the logical size times the
// ratio, and they show the frame as composed.
void ExpectWholeGameShown(TfrmMain& form, QSize logical) {
    const qreal ratio = form.devicePixelRatioF();
    EXPECT_EQ(form.size(), logical);
    EXPECT_EQ(NativeSize(form), logical * ratio);
    EXPECT_EQ(form.Frame().Scale(), ScaleFor(ratio));
    int wrong = -1;
    EXPECT_TRUE(WaitFor([&] { return (wrong = WrongPixels(form)) == 0; }))
        << wrong << " device pixels wrong at ratio " << ratio;
}

class RealWindow : public ::testing::Test {
protected:
    void Show(QPoint at) {
        form.SetAboutDialog([] {});
        form.move(at);
        form.show();
        ASSERT_TRUE(form.FormActivate());
        ASSERT_TRUE(WaitFor([&] { return form.windowHandle()->isExposed(); }));
        logical = form.size();
    }

    TfrmMain form{QDir(QStringLiteral(TARVO_BUILT_ASSETS)), tarvo::testing::TestSound()};
    QSize logical;
};

TEST_F(RealWindow, MovedToADenserScreenAndBackItKeepsItsSizeAndShowsTheWholeFrame) {
    QScreen* left = ScreenNamed(QStringLiteral("LEFT"));
    QScreen* right = ScreenNamed(QStringLiteral("RIGHT"));
    ASSERT_TRUE(left != nullptr && right != nullptr) << "needs two_screens.sh and --two-screens";
    ASSERT_EQ(left->devicePixelRatio(), 1.0);
    ASSERT_EQ(right->devicePixelRatio(), 2.0);
    Show(left->geometry().topLeft() + QPoint(100, 0));
    ExpectWholeGameShown(form, logical);

    // RIGHT starts at device pixel 1024; at the top, the window fits its 768 rows.
    MoveNatively(form, 1024 + 100, 0);
    EXPECT_TRUE(WaitFor([&] {
        return form.screen() == right && form.size() == logical && NativeSize(form) == logical * 2;
    })) << "on "
        << form.screen()->name().toStdString() << ": " << form.width() << " x " << form.height()
        << " logical, " << NativeSize(form).width() << " x " << NativeSize(form).height()
        << " device pixels";
    ExpectWholeGameShown(form, logical);

    MoveNatively(form, 100, 0);
    EXPECT_TRUE(WaitFor([&] {
        return form.screen() == left && form.size() == logical && NativeSize(form) == logical;
    }));
    ExpectWholeGameShown(form, logical);
}

TEST_F(RealWindow, AScaleBelowOneStillShowsTheWholeGame) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) << "needs --scale";
    Show(QPoint(100, 100));
    EXPECT_GE(form.devicePixelRatioF(), 1.0);
    ExpectWholeGameShown(form, logical);
}

}  // namespace
}  // namespace tarvo

// Set before the application object exists, as the game's own start does.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    tarvo::TakeScaleOptions(argc, argv);
    tarvo::KeepScalesAtOrAboveOne();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
