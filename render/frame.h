// Frame composition: the three sprite sheets, the off-screen frame of the client area, and the
// board and counters drawn into it. The finished frame goes to the window through a presenter
// callback, so the renderer needs no window and tests can read its pixels; the game's window
// has its frames composed straight into its own buffer instead. On a dense screen the frame is
// composed in device pixels: the same layout times a whole-number scale, drawn from sheets made
// for that scale ("pattern@2x.png"). The sheets themselves are loaded in sheets.h.
#pragma once

#include <QDir>
#include <QImage>
#include <QRect>
#include <QRegion>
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
    // For a window that composes each frame itself while it paints, straight into its own buffer
    // (ComposeInto): ComposeFrame then only hands the depth to present, which must paint before
    // it returns, and the renderer keeps no frame of its own. A dense frame costs megabytes, and
    // the window's buffer holds the same pixels anyway.
    void SetPaintingPresenter(std::function<void(Depth)> present) {
        paintingPresent_ = std::move(present);
        ResetFrame();
    }

    void ComposeFrame(Depth depth);
    // Composes a full frame into target, the client area in device pixels at the scale in use,
    // writing only inside clip (device pixels of target): the rest of target keeps its pixels.
    void ComposeInto(QImage& target, const QRegion& clip);
    void DrawSprite(int x, int y, int sheet, int column, int row, bool opaque);
    void DrawBoard();
    void DrawNextBalls();
    void DrawCounter(std::uint32_t value, int x0, int y, int digits);
    static int DigitAt(std::uint32_t value, int n);

    // Plain until the first composition. With a painting presenter the game's frames go to the
    // window only, and this is a full composition of the game as it stands, made on the spot.
    const QImage& Frame();

    // The sheets' pictures, read as the sheet set-up reads them (render/sheets.h).
    static QImage LoadBitmap(const QString& path, QSize minSize) {
        return tarvo::LoadBitmap(path, minSize);
    }
    static QSize BitmapSize(const QString& path, QSize minSize) {
        return tarvo::BitmapSize(path, minSize);
    }

private:
    // The image compositions write to: the target of ComposeInto, else the frame.
    QImage& Out();
    // Calls draw(part) for each part of a device rectangle of the output that may be written.
    template <typename Part>
    void Clipped(const QRect& area, Part&& draw);
    void FillPlain();
    void Draw(Depth depth);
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
    std::function<void(Depth)> paintingPresent_;
    // While ComposeInto runs: where it writes, and where it may.
    QImage* target_ = nullptr;
    QRegion clip_;
};

}  // namespace tarvo
