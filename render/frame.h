// Frame composition: the three sprite sheets, the off-screen frame of the client area, and the
// board and counters drawn into it. The finished frame goes to the window through a presenter
// callback, so the renderer needs no window and tests can read its pixels.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>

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

class Renderer {
public:
    explicit Renderer(const Game& game);

    // Loads the three sheets from the folder and sizes the frame. Throws SheetError; on failure
    // the sheets loaded before stay as they were.
    void SetUpSheets(const QDir& folder);
    bool SheetsReady() const { return ready_; }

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

private:
    // Copies a rectangle of a sheet into the frame, clipped to it; masked leaves out the key.
    void CopyCell(const QImage& source, const QRect& from, QPoint at, bool opaque);
    void DrawBackground();

    const Game& game_;
    QImage frame_;
    QImage opaque_[SheetCount];
    // White made transparent once at load, so masked draws need no conversion.
    QImage masked_[SheetCount];
    QSize cell_[SheetCount];
    bool ready_ = false;
    std::function<void()> present_;
};

}  // namespace tarvo
