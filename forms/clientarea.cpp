#include "forms/clientarea.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include "engine/game.h"
#include "forms/counters.h"
#include "forms/errorbox.h"
#include "render/frame.h"

namespace tarvo {

using namespace GameParams;

namespace {

// Dark as the board's surround, with the counters' amber.
constexpr QRgb StatusGround = qRgb(28, 34, 46);
constexpr QRgb StatusInk = qRgb(240, 196, 92);

// The status bar, with room for a message longer than the window is wide, as a translation's may
// be.
class MessageBar : public QStatusBar {
public:
    using QStatusBar::QStatusBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QString message = currentMessage();
        const MessageFit fit = FitMessage(font(), StatusMessageRoom(), message);
        if (fit.pixelSize == font().pixelSize() && !fit.wrapped) {
            QStatusBar::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
        painter.setPen(palette().windowText().color());
        QFont smaller = font();
        smaller.setPixelSize(fit.pixelSize);
        painter.setFont(smaller);
        painter.drawText(StatusMessageRoom(),
                         Qt::AlignLeading | Qt::AlignVCenter |
                             (fit.wrapped ? Qt::TextWordWrap : Qt::TextSingleLine),
                         fit.text);
    }
};

QStatusBar* MakeStatusBar(QWidget* client) {
    auto* bar = new MessageBar(client);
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

// What a frame of board depth draws: the cells, the announced balls and the marker.
QRect BoardArea() {
    return {QPoint(BoardLeft, BoardTop), QSize(Cols, Rows) * CellSize};
}

// The client area's pixels in the buffer a paint writes to, as an image of the client area's
// device pixels at scale over the same memory, or null where that buffer is no image of 32-bit
// pixels at that whole-number scale (a fractional ratio). The frame's pixels are opaque, so
// they are the same bytes in any of the three formats.
QImage BufferView(QPainter& painter, QSize size, int scale) {
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) {
        return {};
    }
    auto* buffer = static_cast<QImage*>(device);
    switch (buffer->format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            break;
        default:
            return {};
    }
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != scale ||
        toDevice.m22() != scale) {
        return {};
    }
    const QPoint origin(qRound(toDevice.dx()), qRound(toDevice.dy()));
    const QRect area(origin, size * scale);
    // A shared buffer would be copied by the first write, and the window would never see it.
    if (QPointF(origin) != QPointF(toDevice.dx(), toDevice.dy()) ||
        !buffer->rect().contains(area) || !buffer->isDetached()) {
        return {};
    }
    const qsizetype stride = buffer->bytesPerLine();
    QImage view(buffer->bits() + origin.y() * stride + origin.x() * qsizetype{sizeof(QRgb)},
                area.width(), area.height(), stride, buffer->format());
    view.setDevicePixelRatio(scale);
    return view;
}

QRegion Scaled(const QRegion& logical, int scale) {
    QRegion device;
    for (const QRect& rect : logical) {
        device += QRect(rect.topLeft() * scale, rect.size() * scale);
    }
    return device;
}

}  // namespace

QRect StatusMessageRoom() {
    // Qt's own margins around a status bar's message.
    return QRect(0, 0, ClientWidth, StatusBarHeight).adjusted(6, 0, -12, 0);
}

MessageFit FitMessage(const QFont& font, QRect room, const QString& message) {
    constexpr int SmallestPixelSize = 10;
    QFont face = font;
    if (message.isEmpty() || QFontMetrics(face).horizontalAdvance(message) <= room.width()) {
        return {face.pixelSize(), false, message};
    }
    for (int size = face.pixelSize() - 1; size >= SmallestPixelSize; --size) {
        face.setPixelSize(size);
        if (QFontMetrics(face).horizontalAdvance(message) <= room.width()) {
            return {size, false, message};
        }
    }
    const QFontMetrics metrics(face);
    const QRect wrapped = metrics.boundingRect(room, Qt::AlignLeading | Qt::TextWordWrap, message);
    if (wrapped.height() <= room.height() && wrapped.width() <= room.width()) {
        return {SmallestPixelSize, true, message};
    }
    return {SmallestPixelSize, false, metrics.elidedText(message, Qt::ElideRight, room.width())};
}

QString CounterToolTip(QPoint point) {
    for (const CounterLabel& counter : CounterLabels()) {
        if (counter.area.contains(point)) {
            return counter.name + QLatin1Char('\n') + counter.description;
        }
    }
    return {};
}

ClientArea::ClientArea(Renderer& renderer, std::function<void(Qt::MouseButton, QPoint)> press,
                       QWidget* parent)
    : QWidget(parent), renderer_(renderer), press_(std::move(press)) {
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(palette);
    // The frame covers the whole client area, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    statusBar_ = MakeStatusBar(this);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    renderer_.SetScale(ScaleFor(devicePixelRatioF()));
    QPainter painter(this);
    // A failure while composing goes to the error box, as in any other handler, rather than
    // out of the paint event.
    RunGuarded(this, [&] {
        // Every paint composes the game as it stands, within what Qt repaints: straight into
        // the window's buffer, as a frame of our own would be a second copy of the same pixels,
        // megabytes on a dense screen.
        if (QImage view = BufferView(painter, size(), renderer_.Scale()); !view.isNull()) {
            renderer_.ComposeInto(view, Scaled(event->region(), renderer_.Scale()));
            return;
        }
        // At a fractional ratio Qt draws the next larger frame down, smoothly.
        const QImage& frame = renderer_.Frame();
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              frame.devicePixelRatio() != devicePixelRatioF());
        painter.drawImage(0, 0, frame);
    });
}

void ClientArea::Present(Depth depth) {
    // The frame reaches the window before we return: a travelling ball blocks the event loop.
    // A frame of board depth changes only the board: the counters keep what they show.
    if (depth == Depth::Board) {
        repaint(BoardArea());
    } else {
        repaint();
    }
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
