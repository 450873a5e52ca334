// Looks at a running game from outside, as a player's desktop would: finds the first frame on
// screen by its pixels, and asks a window to close the way a window manager's close box does.
//   tarvo-xprobe frame <asset folder> <window id>...   prints the id of the window showing it
//   tarvo-xprobe close <window id>
//   tarvo-xprobe class <window id>                     prints the window's class (WM_CLASS)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "install/pictures.h"

// After Qt: Xlib defines macros that clash with names in Qt's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// The window's pixels as they are on screen, or a null image when it is not viewable.
QImage Capture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return {};
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<int>((pixel >> shift) & mask);
    };
    QImage result(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            result.setPixel(x, y,
                            qRgb(channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                 channel(pixel, image->blue_mask)));
        }
    }
    XDestroyImage(image);
    return result;
}

int FindFrame(Display* display, const QDir& assets, const std::vector<Window>& windows) {
    const QImage strip = tarvo::testing::FirstFrameStrip(assets);
    for (Window window : windows) {
        const QImage shot = Capture(display, window);
        if (!shot.isNull() && tarvo::testing::Find(shot, strip)) {
            std::printf("%lu\n", window);
            return EXIT_SUCCESS;
        }
    }
    std::fprintf(stderr, "no window shows the first frame's counters\n");
    return EXIT_FAILURE;
}

int Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return EXIT_SUCCESS;
}

int PrintClass(Display* display, Window window) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) == 0) {
        std::fprintf(stderr, "the window has no class\n");
        return EXIT_FAILURE;
    }
    std::printf("%s\n", hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Only for reading the sheets: no window of our own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string command = argc > 1 ? argv[1] : "";
    if (!((command == "frame" && argc > 3) ||
          ((command == "close" || command == "class") && argc == 3))) {
        std::fprintf(stderr, "usage: %s frame <assets> <window>... | close|class <window>\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return EXIT_FAILURE;
    }
    // A window may go away between the listing and the capture.
    XSetErrorHandler(IgnoreErrors);
    int result;
    if (command == "close") {
        result = Close(display, std::strtoul(argv[2], nullptr, 10));
    } else if (command == "class") {
        result = PrintClass(display, std::strtoul(argv[2], nullptr, 10));
    } else {
        std::vector<Window> windows;
        for (int i = 3; i < argc; ++i) {
            windows.push_back(std::strtoul(argv[i], nullptr, 10));
        }
        result = FindFrame(display, QDir(QString::fromLocal8Bit(argv[2])), windows);
    }
    XCloseDisplay(display);
    return result;
}
