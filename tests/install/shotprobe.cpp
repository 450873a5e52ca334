// Looks at a screenshot of the whole screen for the game's own pictures at start-up: the About
// picture, and the main window's frame before the deal wherever the About dialog leaves it in
// sight.
//   tarvo-shotprobe <asset folder> <screenshot.png>
// Exit status 0 when both are there pixel for pixel, 1 when one is missing, 2 on bad use.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "install/pictures.h"

namespace {

// The About dialog's client area, and the most a decoration around a window may take.
constexpr QSize AboutDialogSize(345, 215);
constexpr int DecorationRoom = 16;

}  // namespace

int main(int argc, char** argv) {
    // Only for reading the pictures: no window of our own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <assets> <screenshot.png>\n", argv[0]);
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const QImage shot(QString::fromLocal8Bit(argv[2]));
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read the screenshot %s\n", argv[2]);
        return 2;
    }
    int status = EXIT_SUCCESS;
    const QImage about = tarvo::testing::AboutPictureAboveButton(assets);
    const QImage frame = tarvo::testing::FrameBeforeTheDeal(assets);
    if (about.isNull() || frame.isNull()) {
        std::fprintf(stderr, "cannot make the expected pictures from %s\n", argv[1]);
        return 2;
    }
    const auto aboutAt = tarvo::testing::Find(shot, about);
    if (aboutAt) {
        std::printf("About picture at %d,%d\n", aboutAt->x(), aboutAt->y());
    } else {
        std::printf("no About picture on the screen\n");
        status = EXIT_FAILURE;
    }
    // The dialog, with room for any frame and title bar a compositor or toolkit draws around
    // it, hides part of the main window; the rest must be there, and at least a tenth of it.
    const QRect dialog =
        aboutAt ? QRect(aboutAt->x() - DecorationRoom, aboutAt->y() - DecorationRoom * 3,
                        AboutDialogSize.width() + DecorationRoom * 2,
                        AboutDialogSize.height() + DecorationRoom * 4)
                : QRect();
    if (const auto frameAt = tarvo::testing::Find(shot, frame, dialog, 0.1)) {
        std::printf("main window's frame at %d,%d\n", frameAt->x(), frameAt->y());
    } else {
        std::printf("no main window's frame on the screen\n");
        status = EXIT_FAILURE;
    }
    return status;
}
