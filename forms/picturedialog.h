// What the About and Game Over dialogs share: a picture shown at its natural size, one flat
// button over it, and the ways to close the dialog (the button, Enter, Escape, space, the close
// box).
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <functional>

#include "forms/heldkeys.h"
#include "render/sheets.h"

class QToolButton;

namespace tarvo {

// The dialogs' picture box. On a screen of a whole-number scale it shows the picture made for
// that scale from the file's bytes, decoded a band of rows at a time as it paints, so the
// picture is held only in the window's own buffer: at 3x the About picture alone is 2.7 MB.
// Otherwise, a label like any other.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

    // png: a file ReadDensePngFile accepted for a picture of size at scale. fallback is called,
    // once, with why, should its pixels turn out damaged; it gives the label what to show
    // instead.
    void SetDensePicture(QByteArray png, QSize size, int scale,
                         std::function<void(const DensePngFailure&)> fallback);
    bool HasDensePicture() const { return !png_.isEmpty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray png_;
    QSize size_;
    int scale_ = 1;
    std::function<void(const DensePngFailure&)> fallback_;
};

class PictureDialog : public QDialog {
    Q_OBJECT

public:
    // Reads the picture from picturePath. One that cannot be read leaves the dialog usable: its
    // place shows why, and the button still closes it. The dialog opens on the screen of parent,
    // or on the primary screen without one.
    PictureDialog(const QString& picturePath, QWidget* parent);

    PictureLabel* Image1;
    QToolButton* SpeedButton1;

    bool HasPicture() const { return hasPicture_; }
    void SpeedButton1Click();

protected:
    // Gives the client area, the picture's box and the button their places, then centres the
    // dialog on its screen.
    void Arrange(QSize client, QRect image, QRect button);
    // Shrinks the button's font until its caption fits the button, so it stays readable with a
    // substitute face that runs wider than the one the layout was made for.
    void FitCaption();
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Shows the picture at path on a screen of this ratio; throws SheetError when it cannot.
    void ShowPicture(const QString& path, qreal ratio);
    void ShowError(const SheetError& error);

    bool hasPicture_ = false;
    // A key held since before the dialog opened repeats into it; only a fresh press closes it.
    HeldKeys held_;
};

// The picture at path for a screen of this device-pixel ratio, at the 1x picture's logical size:
// the one made for the scale the ratio needs ("about@2x.png"), or the 1x picture where that is
// missing or unusable. Throws SheetError when the 1x picture itself is unusable.
QPixmap DensePicture(const QString& path, qreal ratio);

// The logical dots per inch of the screen a dialog with this parent opens on.
qreal ScreenDpi(const QWidget* parent);

}  // namespace tarvo
