#include "forms/picturedialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <cmath>

#include "render/frame.h"

namespace tarvo {

namespace {

QScreen* ScreenOf(const QWidget* widget) {
    if (widget != nullptr && widget->screen() != nullptr) {
        return widget->screen();
    }
    return QGuiApplication::primaryScreen();
}

}  // namespace

QPixmap DensePicture(const QString& path, qreal ratio) {
    const int scale = ScaleFor(ratio);
    if (scale > 1) {
        // The 1x picture is required and gives the size, but is decoded only when needed.
        const QSize oneX = Renderer::BitmapSize(path, QSize(1, 1));
        QImage image = LoadScaledBitmap(path, oneX, scale);
        if (!image.isNull()) {
            if (ratio < scale) {
                // Drawn down smoothly once here, rather than coarsely at every paint.
                const QSize size(static_cast<int>(std::ceil(oneX.width() * ratio)),
                                 static_cast<int>(std::ceil(oneX.height() * ratio)));
                image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                image.setDevicePixelRatio(ratio);
            } else {
                image.setDevicePixelRatio(scale);
            }
            // Moved in, so the pixmap takes the pixels rather than a copy.
            return QPixmap::fromImage(std::move(image));
        }
    }
    return QPixmap::fromImage(Renderer::LoadBitmap(path, QSize(1, 1)));
}

qreal ScreenDpi(const QWidget* parent) {
    const QScreen* screen = ScreenOf(parent);
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

PictureDialog::PictureDialog(const QString& picturePath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Image1(new QLabel(this)),
      SpeedButton1(new QToolButton(this)) {
    setWindowTitle(QStringLiteral("Tarvo!"));

    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    // Natural size from the top-left corner: the label's box clips what does not fit.
    try {
        const QScreen* screen = ScreenOf(parent);
        Image1->setPixmap(
            DensePicture(picturePath, screen != nullptr ? screen->devicePixelRatio() : 1.0));
        Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        hasPicture_ = true;
    } catch (const SheetError& e) {
        Image1->setText(e.Text());
        Image1->setWordWrap(true);
        Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Image1->setMargin(8);
    }
    Image1->setScaledContents(false);

    // A flat button that never takes the keyboard, so Enter, Escape and space reach the dialog.
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(SpeedButton1, &QToolButton::clicked, this, &PictureDialog::SpeedButton1Click);
}

void PictureDialog::SpeedButton1Click() {
    accept();
}

void PictureDialog::Arrange(QSize client, QRect image, QRect button) {
    Image1->setGeometry(image);
    SpeedButton1->setGeometry(button);
    setFixedSize(client);

    const QScreen* screen = ScreenOf(parentWidget());
    if (screen != nullptr) {
        QRect placed(QPoint(), client);
        placed.moveCenter(screen->geometry().center());
        move(placed.topLeft());
    }
}

void PictureDialog::FitCaption() {
    QFont font = SpeedButton1->font();
    const int room = SpeedButton1->width() - 8;
    int size = font.pixelSize();
    while (size > 8 && QFontMetrics(font).horizontalAdvance(SpeedButton1->text()) > room) {
        font.setPixelSize(--size);
    }
    SpeedButton1->setFont(font);
}

void PictureDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            if (held_.Begins(*event)) {
                accept();
            }
            return;
        default:
            event->ignore();
    }
}

void PictureDialog::keyReleaseEvent(QKeyEvent* event) {
    held_.Released(*event);
    event->ignore();
}

}  // namespace tarvo
