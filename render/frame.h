// Frame composition: the three sprite sheets, the off-screen frame of the client area, and the
// board and counters drawn into it. The finished frame goes to the window through a presenter
// callback, so the renderer needs no window and tests can read its pixels. On a dense screen the
// frame is composed in device pixels: the same layout times a whole-number scale, drawn from
// sheets made for that scale ("pattern@2x.png"). The sheets themselves are loaded in sheets.h.
#pragma once

#include <QDir>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>

#include "engine/game.h"
#include "render/sheets.h"

namespace tarvo {

// The logical rectangles the two counters' digits cover.
inline QRect ScoreArea() {
    return {GameParams::ScoreX, GameParams::ScoreY,
            GameParams::ScoreDigits * GameParams::DigitWidth, GameParams::DigitHeight};
}
inline QRect RunsArea() {
    return {GameParams::RunsX, GameParams::RunsY, GameParams::RunsDigits * GameParams::DigitWidth,
            GameParams::DigitHeight};
}

// The whole-number scale to compose at for a device-pixel ratio: the next one up, so a
// fractional ratio only ever draws the frame down.
int ScaleFor(qreal devicePixelRatio);

class Renderer {
public:
    explicit Renderer(const Game& game);

    // Loads the three sheets from the folder and sizes the frame. Throws SheetError; on failure
    // the sheets loaded before stay as they were. Composing never reads a file: the sheets are
    // read here and at a change of scale only.
    void SetUpSheets(const QDir& folder);
    bool SheetsReady() const { return ready_; }

    // Composes from now on at scale (1..MaxScale): the sheets made for it, or the 1x sheet in
    // whole-pixel blocks where one is missing or unusable. The frame keeps its logical size (its
    // device-pixel ratio is the scale) and starts plain until the next full composition. Only the
    // sheets of the scale in use are kept: another scale reads its files again. Never throws.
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

    // Plain until the first composition.
    const QImage& Frame() const;

    // The sheets' pictures, read as the sheet set-up reads them (render/sheets.h).
    static QImage LoadBitmap(const QString& path, QSize minSize) {
        return tarvo::LoadBitmap(path, minSize);
    }
    static QSize BitmapSize(const QString& path, QSize minSize) {
        return tarvo::BitmapSize(path, minSize);
    }

private:
    // Copies the background under a logical rectangle into the frame.
    void CopyBack(const QRect& logical);
    // Copies a rectangle of a sheet into the frame, clipped to it; masked leaves out the key.
    // Both in device pixels.
    void CopyCell(const QImage& source, const QRect& from, QPoint at, bool opaque);
    void DrawBackground();
    // Drops the frame; the next composition or look at it makes it again, at the scale in use.
    void ResetFrame();
    // Makes the frame if there is none, plain or left as allocated.
    void MakeFrame(bool plain) const;

    const Game& game_;
    QDir folder_;
    int scale_ = 1;
    mutable QImage frame_;
    // The sheets at the scale in use, the background as the frame shows it. A masked copy
    // leaves out the key colour as it goes, so no second, transparent copy is kept.
    SheetSet sheets_;
    bool ready_ = false;
    std::function<void()> present_;
};

}  // namespace tarvo
