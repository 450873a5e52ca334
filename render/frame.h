// Frame composition: the three sprite sheets, the off-screen frame of the client area, and the
// board and counters drawn into it. The finished frame goes to the window through a presenter
// callback, so the renderer needs no window and tests can read its pixels. On a dense screen the
// frame is composed in device pixels: the same layout times a whole-number scale, drawn from
// sheets made for that scale ("pattern@2x.png").
#pragma once

#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/game.h"

namespace tarvo {

// A picture that cannot be used; names the file so start-up can say which one failed.
class SheetError : public std::runtime_error {
public:
    SheetError(const std::string& message, const QString& file)
        : std::runtime_error(message), file_(file) {}
    const QString& File() const { return file_; }
    // The message as the player is shown it: the file is named once.
    QString Text() const;

private:
    QString file_;
};

enum Sheet { FrameBitmap = 0, BackSheet = 1, PatternSheet = 2, NumberSheet = 3, SheetCount = 4 };

// The picture files, in the order the sheet set-up loads them.
inline constexpr const char* NumberFile = "number.bmp";
inline constexpr const char* PatternFile = "pattern.bmp";
inline constexpr const char* BackFile = "back.bmp";

// The logical rectangles the two counters' digits cover.
inline QRect ScoreArea() {
    return {GameParams::ScoreX, GameParams::ScoreY,
            GameParams::ScoreDigits * GameParams::DigitWidth, GameParams::DigitHeight};
}
inline QRect RunsArea() {
    return {GameParams::RunsX, GameParams::RunsY, GameParams::RunsDigits * GameParams::DigitWidth,
            GameParams::DigitHeight};
}

// The densest scale with pictures of its own; a denser screen gets this frame drawn up by Qt.
inline constexpr int MaxScale = 3;

// The whole-number scale to compose at for a device-pixel ratio: the next one up, so a
// fractional ratio only ever draws the frame down.
int ScaleFor(qreal devicePixelRatio);

// The pictures made for dense screens are PNG files beside the 1x bitmaps: "dir/pattern.bmp"
// at scale 2 is "dir/pattern@2x.png"; scale 1 keeps the name.
QString ScaledFileName(const QString& path, int scale);

// The picture made for scale beside the 1x one it stands for, a PNG file exactly scale times its
// size; a null image when it is missing, unreadable, damaged or of another size. Never throws:
// only the 1x pictures are required.
QImage LoadScaledBitmap(const QString& path, QSize oneX, int scale);

class Renderer {
public:
    explicit Renderer(const Game& game);

    // Loads the three sheets from the folder and sizes the frame. Throws SheetError; on failure
    // the sheets loaded before stay as they were.
    void SetUpSheets(const QDir& folder);
    bool SheetsReady() const { return ready_; }

    // Composes from now on at scale (1..MaxScale): the sheets made for it, or the 1x sheet in
    // whole-pixel blocks where one is missing or unusable. The frame keeps its logical size (its
    // device-pixel ratio is the scale) and starts plain until the next full composition. Only the
    // sheets of the scale in use are kept: another scale reads its files again.
    void SetScale(int scale);
    int Scale() const { return scale_; }

    // Called at the end of every ComposeFrame; it must put the frame on the screen before it
    // returns.
    void SetPresenter(std::function<void()> present) { present_ = std::move(present); }

    void ComposeFrame(Depth depth);
    void DrawSprite(int x, int y, int sheet, int column, int row, bool opaque);
    void DrawBoard();
    void DrawNextBalls();
    void DrawCounter(std::uint32_t value, int x0, int y, int digits);
    static int DigitAt(std::uint32_t value, int n);

    const QImage& Frame() const { return frame_; }

    // Reads one picture; "Cannot open file %s" (also for anything but a regular file) or
    // "Bitmap image is not valid" (also for a picture smaller than minSize, or one whose header
    // claims far more pixels than minSize: 64 times its area, and at least four million).
    static QImage LoadBitmap(const QString& path, QSize minSize);
    // The picture's size, from its header alone, with the same checks and errors as LoadBitmap
    // short of decoding the pixels.
    static QSize BitmapSize(const QString& path, QSize minSize);

private:
    // A part of the background picture: where it goes in the frame, in device pixels, and its
    // pixels. At 1x one piece holds the whole picture; on a dense screen only the bands around
    // the board are kept.
    struct BackPiece {
        QRect area;
        QImage pixels;
    };
    // The picture as the pieces kept at scale: whole at 1x, the bands on a dense screen.
    static std::vector<BackPiece> CutBack(QImage whole, int scale);
    static std::vector<BackPiece> WholeBack(QImage whole);
    // Copies the background under a logical rectangle into the frame; false when no piece
    // holds all of it.
    bool CopyBack(const QRect& logical);
    QString SheetPath(int sheet) const;

    // Copies a rectangle of a sheet into the frame, clipped to it; masked leaves out the key.
    // Both in device pixels.
    void CopyCell(const QImage& source, const QRect& from, QPoint at, bool opaque);
    void DrawBackground();
    void ResetFrame();

    const Game& game_;
    QDir folder_;
    int scale_ = 1;
    QImage frame_;
    // The 1x sheets' sizes and the least each may be.
    QSize oneX_[SheetCount];
    QSize minSize_[SheetCount];
    // The sheets at the scale in use (the 1x ones at scale 1), but for the background, which is
    // held in back_. A masked copy leaves out the key colour as it goes, so no second,
    // transparent copy is kept.
    QImage sheet_[SheetCount];
    std::vector<BackPiece> back_;
    // Logical sizes: the layout is the same at every scale.
    QSize cell_[SheetCount];
    bool ready_ = false;
    std::function<void()> present_;
};

}  // namespace tarvo
