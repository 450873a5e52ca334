#include "forms/picturedialog.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "forms/messages.h"
#include "render/densepng.h"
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

void PictureLabel::SetDensePicture(QByteArray png, QSize size, int scale,
                                   std::function<void(const DensePngFailure&)> fallback) {
    png_ = std::move(png);
    size_ = size;
    scale_ = scale;
    fallback_ = std::move(fallback);
    update();
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    if (png_.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // Bands of a whole number of logical rows, each drawn as soon as it is decoded; rows below
    // what is to be painted are not decoded at all.
    const int bandRows = 16 * scale_;
    const int last = std::min(size_.height(), (event->rect().bottom() + 1) * scale_) - 1;
    const int first = event->rect().top() * scale_;
    QImage band(size_.width(), bandRows, QImage::Format_RGB32);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const auto draw = [&](int top, int rows) {
        if (top + rows <= first) {
            return;
        }
        // The band's own rows as a picture of their height, so that drawing it is a plain copy
        // into the window's pixels.
        QImage part(band.constBits(), band.width(), rows, band.bytesPerLine(), band.format());
        part.setDevicePixelRatio(scale_);
        painter.drawImage(QPoint(0, top / scale_), part);
    };
    const auto failure = VisitDensePngRows(png_, size_, last, [&](int y, const uchar* row) {
        std::memcpy(band.scanLine(y % bandRows), row,
                    static_cast<std::size_t>(band.bytesPerLine()));
        if (y % bandRows == bandRows - 1 || y == last) {
            draw(y - y % bandRows, y % bandRows + 1);
        }
    });
    if (failure) {
        painter.end();
        png_.clear();
        if (fallback_) {
            std::exchange(fallback_, nullptr)(*failure);
        }
    }
}

qreal ScreenDpi(const QWidget* parent) {
    const QScreen* screen = ScreenOf(parent);
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

PictureDialog::PictureDialog(const QString& picturePath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Image1(new PictureLabel(this)),
      SpeedButton1(new QToolButton(this)) {
    setWindowTitle(QStringLiteral("Tarvo!"));

    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    // Natural size from the top-left corner: the label's box clips what does not fit.
    Image1->setScaledContents(false);
    try {
        const QScreen* screen = ScreenOf(parent);
        ShowPicture(picturePath, screen != nullptr ? screen->devicePixelRatio() : 1.0);
        hasPicture_ = true;
    } catch (const SheetError& e) {
        ShowError(e);
    }

    // A flat button that never takes the keyboard, so Enter, Escape and space reach the dialog.
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(SpeedButton1, &QToolButton::clicked, this, &PictureDialog::SpeedButton1Click);
}

void PictureDialog::ShowPicture(const QString& path, qreal ratio) {
    // The picture keeps its layout right to left too: it shows its own left part, as it does
    // left to right.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
    const int scale = ScaleFor(ratio);
    if (scale > 1 && ratio == scale) {
        // The 1x picture is required and gives the size.
        const QSize oneX = Renderer::BitmapSize(path, QSize(1, 1));
        const QString dense = ScaledFileName(path, scale);
        auto read = ReadDensePngFile(QFile::encodeName(dense).toStdString(), oneX * scale);
        if (auto* png = std::get_if<QByteArray>(&read)) {
            // Its header is read now, its pixels as it paints.
            if (!VisitDensePngRows(*png, oneX * scale, -1, {})) {
                Image1->SetDensePicture(std::move(*png), oneX * scale, scale,
                                        [this, path, dense, scale](const DensePngFailure& why) {
                                            TellUnusableDensePicture(dense, why, scale);
                                            try {
                                                Image1->setPixmap(QPixmap::fromImage(
                                                    Renderer::LoadBitmap(path, {1, 1})));
                                            } catch (const SheetError& e) {
                                                ShowError(e);
                                            }
                                        });
                return;
            }
        }
    }
    Image1->setPixmap(DensePicture(path, ratio));
}

void PictureDialog::ShowError(const SheetError& error) {
    Image1->setText(ShownSheetError(error));
    Image1->setWordWrap(true);
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1->setMargin(8);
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
