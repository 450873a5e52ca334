// What a main window shows, read back from its buffer as it stands: only a paint changes it, so
// a test can tell a repaint from none.
#pragma once

#include <QImage>
#include <QScreen>

#include "forms/main.h"

namespace tarvo::testing {

// The client area's pixels in the window's buffer, the status bar and the keyboard's cursor
// included. Null until the window has been exposed.
inline QImage ShownClientArea(TfrmMain& form) {
    const QPoint at = form.Client()->mapTo(&form, QPoint());
    return form.screen()
        ->grabWindow(form.winId(), at.x(), at.y(), GameParams::ClientWidth,
                     GameParams::ClientHeight)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace tarvo::testing
