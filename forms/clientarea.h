// The main window's client area: shows the composed frame, puts a frame the engine has just
// composed on the screen before returning, names the counters' regions in tooltips, and hands
// the presses on it over. The status bar lies along its foot.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

class QStatusBar;

namespace tarvo {

class Renderer;

// What a counter under a point of the client area counts, or nothing away from them.
QString CounterToolTip(QPoint point);

class ClientArea : public QWidget {
public:
    // paintFrame: composes a fresh frame for a paint the window system asked for. press: a
    // press at a point of the client area.
    ClientArea(Renderer& renderer, std::function<void()> paintFrame,
               std::function<void(Qt::MouseButton, QPoint)> press, QWidget* parent);

    QStatusBar* StatusBar() const { return statusBar_; }
    // The frame just composed reaches the screen before this returns.
    void Present();

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Press(event); }
    // The second press of a double click is a press of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override { Press(event); }

private:
    void Press(QMouseEvent* event);

    Renderer& renderer_;
    std::function<void()> paintFrame_;
    std::function<void(Qt::MouseButton, QPoint)> press_;
    QStatusBar* statusBar_;
    bool composing_ = false;   // a paint event is composing the frame itself
    bool presenting_ = false;  // a repaint asked for by Present: the frame is ready
};

}  // namespace tarvo
