#include "forms/clientarea.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolTip>

#include "engine/game.h"
#include "forms/counters.h"
#include "render/frame.h"

namespace tarvo {

using namespace GameParams;

namespace {

// Dark as the board's surround, with the counters' amber.
constexpr QRgb StatusGround = qRgb(28, 34, 46);
constexpr QRgb StatusInk = qRgb(240, 196, 92);

QStatusBar* MakeStatusBar(QWidget* client) {
    auto* bar = new QStatusBar(client);
    bar->setSizeGripEnabled(false);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(StatusGround));
    palette.setColor(QPalette::WindowText, QColor(StatusInk));
    bar->setPalette(palette);
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    bar->setFont(font);
    bar->setGeometry(0, StatusBarTop, ClientWidth, StatusBarHeight);
    // Presses on the status bar are not presses on the board.
    bar->setAttribute(Qt::WA_NoMousePropagation);
    return bar;
}

}  // namespace

QString CounterToolTip(QPoint point) {
    for (const CounterLabel& counter : CounterLabels()) {
        if (counter.area.contains(point)) {
            return counter.name + QLatin1Char('\n') + counter.description;
        }
    }
    return {};
}

ClientArea::ClientArea(Renderer& renderer, std::function<void()> paintFrame,
                       std::function<void(Qt::MouseButton, QPoint)> press, QWidget* parent)
    : QWidget(parent),
      renderer_(renderer),
      paintFrame_(std::move(paintFrame)),
      press_(std::move(press)) {
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(palette);
    // The frame covers the whole client area, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    statusBar_ = MakeStatusBar(this);
}

void ClientArea::paintEvent(QPaintEvent*) {
    // A paint event from the window system composes a fresh frame; one asked for by Present
    // only shows the frame that is ready, unless the window has since moved to a screen of
    // another density.
    const int scale = ScaleFor(devicePixelRatioF());
    const bool rescaled = scale != renderer_.Scale();
    renderer_.SetScale(scale);
    if (!presenting_ || rescaled) {
        composing_ = true;
        paintFrame_();
        composing_ = false;
    }
    QPainter painter(this);
    // At a whole-number ratio the frame's device pixels are the screen's; at a fractional one
    // Qt draws the next larger frame down, smoothly.
    const QImage& frame = renderer_.Frame();
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          frame.devicePixelRatio() != devicePixelRatioF());
    painter.drawImage(0, 0, frame);
}

void ClientArea::Present() {
    if (composing_) {
        return;  // the paint event under way copies the frame next
    }
    // The frame reaches the window before we return: a travelling ball blocks the event loop.
    presenting_ = true;
    repaint();
    presenting_ = false;
}

bool ClientArea::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip: {
            // The counters are regions of the frame, not widgets of their own.
            const auto* help = static_cast<QHelpEvent*>(event);
            const QString tip = CounterToolTip(help->pos());
            if (tip.isEmpty()) {
                QToolTip::hideText();
                event->ignore();
            } else {
                QToolTip::showText(help->globalPos(), tip, this);
            }
            return true;
        }
        case QEvent::ScreenChangeInternal: {
            // Another screen may have another density: the next paint composes for it.
            update();
            // The window system keeps the window's size in its own pixels, so Qt shrinks or
            // grows the window's logical size with the density and the frame no longer fits.
            // Put the fixed size back once Qt has done that.
            QWidget* top = window();
            QMetaObject::invokeMethod(
                top, [top] { top->resize(top->minimumSize()); }, Qt::QueuedConnection);
            break;
        }
        default:
            break;
    }
    return QWidget::event(event);
}

void ClientArea::Press(QMouseEvent* event) {
    event->accept();
    press_(event->button(), event->position().toPoint());
}

}  // namespace tarvo
