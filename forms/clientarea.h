// The main window's client area: composes the frame into the window's own buffer as it paints,
// puts a frame the engine asks for on the screen before returning, names the counters' regions
// in tooltips, and hands the presses on it over. The status bar lies along its foot.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "engine/game.h"

class QStatusBar;

namespace tarvo {

class Renderer;

// What a counter under a point of the client area counts, or nothing away from them.
QString CounterToolTip(QPoint point);

// Where the status bar writes its message, in the status bar's own coordinates.
QRect StatusMessageRoom();

// How a status message is drawn in room with font: one that fits as it is; a longer one, as a
// translation's may be, in a smaller face, then on two lines, and only when nothing else fits
// cut short with an ellipsis, so that it is read whole wherever it can be.
struct MessageFit {
    int pixelSize;
    bool wrapped;
    QString text;  // the message, or its start and an ellipsis
};
MessageFit FitMessage(const QFont& font, QRect room, const QString& message);

class ClientArea : public QWidget {
public:
    // The client area composes the renderer's frames as it paints. press: a press at a point of
    // the client area.
    ClientArea(Renderer& renderer, std::function<void(Qt::MouseButton, QPoint)> press,
               QWidget* parent);

    QStatusBar* StatusBar() const { return statusBar_; }
    // A frame of this depth reaches the screen before this returns.
    void Present(Depth depth);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Press(event); }
    // The second press of a double click is a press of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override { Press(event); }

private:
    void Press(QMouseEvent* event);

    Renderer& renderer_;
    std::function<void(Qt::MouseButton, QPoint)> press_;
    QStatusBar* statusBar_;
};

}  // namespace tarvo
