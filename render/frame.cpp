/*
 * Draws the game's board, next balls, counters and background as 32-bit pixels, at a whole-number
 * scale of the logical layout. A composition goes through Draw, whose parts give logical
 * positions; DrawSprite and CopyBack turn these into device pixels, and CopyCell hands the pixels
 * to CopyPixels. All of them write to the image Out picks: the target of a running ComposeInto,
 * else the renderer's own frame, made on demand. Clipped keeps writes to a target inside its clip.
 * Sheets must be set up before anything but plain grey appears, and the background must go down
 * before the masked sprites over it.
 */
#include "render/frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/background.h"
#include "render/densepng.h"
#include "render/rowcopy.h"

namespace tarvo {

using namespace GameParams;

namespace {

constexpr QRgb Gray = qRgb(128, 128, 128);

QRect Scaled(const QRect& logical, int scale) {
    return {logical.topLeft() * scale, logical.size() * scale};
}

}  // namespace

// Rounds up: 1.25 gives 2, while 2.0005 becomes 1.9995 and stays 2 rather than jumping to 3. A
// ratio of zero or less ends as 1.
int ScaleFor(qreal devicePixelRatio) {
    // A ratio a rounding error above a whole number is that number.
    const int scale = static_cast<int>(std::ceil(devicePixelRatio - 1e-3));
    return std::clamp(scale, 1, MaxScale);
}

Renderer::Renderer(const Game& game) : game_(game) {}

void Renderer::ResetFrame() {
    // Made when it is first needed: a game starting on a dense screen never makes a 1x frame
    // first, and a full composition, which covers it all, need not paint it plain before.
    frame_ = QImage();
}

// With plain false the new pixels are uninitialised, so the caller must draw over all of them
// before anyone looks. A frame that exists already is left untouched, whatever plain says.
void Renderer::MakeFrame(bool plain) const {
    if (!frame_.isNull()) {
        return;
    }
    frame_ = QImage(QSize(ClientWidth, ClientHeight) * scale_, QImage::Format_RGB32);
    frame_.setDevicePixelRatio(scale_);
    if (plain) {
        frame_.fill(Gray);
    }
}

// With a painting presenter, ComposeFrame leaves frame_ alone, so each call here draws again to
// show the game's present state.
const QImage& Renderer::Frame() {
    if (paintingPresent_) {
        MakeFrame(!ready_ || sheets_.back.IsNull());
        Draw(Depth::Full);
        return frame_;
    }
    MakeFrame(true);
    return frame_;
}

QImage& Renderer::Out() {
    if (target_ != nullptr) {
        return *target_;
    }
    MakeFrame(true);
    return frame_;
}

template <typename Part>
void Renderer::Clipped(const QRect& area, Part&& draw) {
    // Without a target the area is passed on unclipped, so a caller must have cut it to the frame
    // itself, as CopyCell does with intersected.
    if (target_ == nullptr) {
        if (!area.isEmpty()) {
            draw(area);
        }
        return;
    }
    for (const QRect& rect : clip_) {
        const QRect part = area.intersected(rect);
        if (!part.isEmpty()) {
            draw(part);
        }
    }
}

void Renderer::FillPlain() {
    QImage& out = Out();
    Clipped(out.rect(), [&](const QRect& part) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            std::fill_n(reinterpret_cast<QRgb*>(out.scanLine(y)) + part.x(), part.width(), Gray);
        }
    });
}

void Renderer::SetUpSheets(const QDir& folder) {
    // Loaded into a local first: if this throws, the folder, sheets and frame in use have not been
    // touched.
    SheetSet sheets = LoadSheets(folder, scale_);
    folder_ = folder;
    sheets_ = std::move(sheets);
    ResetFrame();
    ready_ = true;
}

void Renderer::SetScale(int scale) {
    scale = std::clamp(scale, 1, MaxScale);
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    // Before the first set-up only the number is kept, and SetUpSheets then loads at it.
    // Afterwards the old sheets are passed along, as ReloadSheets falls back on them when a file
    // cannot be read.
    if (ready_) {
        SheetSet sheets = ReloadSheets(folder_, sheets_, scale_);
        sheets_ = std::move(sheets);
    }
    ResetFrame();
}

void Renderer::DrawSprite(int x, int y, int sheet, int column, int row, bool opaque) {
    const int index = SheetIndex(sheet);
    if (index < 0) {
        return;
    }
    const QSize size = SheetFiles[static_cast<std::size_t>(index)].cell * scale_;
    CopyCell(sheets_.images[static_cast<std::size_t>(index)],
             QRect(column * size.width(), row * size.height(), size.width(), size.height()),
             QPoint(x, y) * scale_, opaque);
}

void Renderer::CopyCell(const QImage& source, const QRect& from, QPoint at, bool opaque) {
    QImage& frame = Out();
    // A cell outside the sheet (a damaged board value) draws nothing rather than read past it.
    if (source.isNull() || !source.rect().contains(from)) {
        return;
    }
    const int x = at.x();
    const int y = at.y();
    Clipped(QRect(at, from.size()).intersected(frame.rect()), [&](const QRect& to) {
        // Plain row copies: a frame is a hundred small sprites, and a painter's set-up for each
        // would cost more than the pixels. Both images hold 32-bit pixels.
        const int left = from.x() + (to.x() - x);
        // A clipped part may start inside the cell, so the source moves by the same offset: a cell
        // from x 40 drawn at 100, with a part starting at 110, is read from 50.
        const int top = from.y() + (to.y() - y);
        const qsizetype inStride = source.bytesPerLine();
        const qsizetype outStride = frame.bytesPerLine();
        const uchar* in = source.constBits() + top * inStride + left * qsizetype{sizeof(QRgb)};
        uchar* out = frame.bits() + to.y() * outStride + to.x() * qsizetype{sizeof(QRgb)};
        CopyPixels(in, inStride, out, outStride, to.width(), to.height(), opaque);
    });
}

void Renderer::DrawBoard() {
    // Row by row, so the frame is written in the order it lies in memory.
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Cols; ++x) {
            // The board is indexed column first. The value is the sheet row; a negative one passes
            // this test but is turned away by CopyCell.
            const std::int32_t v = game_.Board[x][y];
            if (v < Colors + 1) {
                DrawSprite(BoardLeft + CellSize * x, BoardTop + CellSize * y, PatternSheet, 0, v,
                           true);
            }
        }
    }
    // Drawn after the cells and masked, so the ball beneath shows wherever the sprite has the key
    // colour.
    if (game_.Selected) {
        DrawSprite(BoardLeft + CellSize * game_.SelX, BoardTop + CellSize * game_.SelY,
                   PatternSheet, 1, 0, false);
    }
}

void Renderer::DrawNextBalls() {
    const int count = std::min<std::int32_t>(game_.NextCount, BallsPerTurn);
    for (int i = 0; i < count; ++i) {
        const TNextBall& ball = game_.NextBalls[i];
        DrawSprite(BoardLeft + CellSize * ball.X, BoardTop + CellSize * ball.Y, PatternSheet, 1,
                   ball.Color, true);
    }
}

// Counts from the right, 1 being the units: for 507, n = 2 gives 50 % 10 = 0. Places beyond the
// number give 0.
int Renderer::DigitAt(std::uint32_t value, int n) {
    for (int i = 1; i < n; ++i) {
        value /= 10;
    }
    return static_cast<int>(value % 10);
}

// Draws leftmost digit first, with leading zeros: 42 in four digits is 0042, and 12345 loses its
// top digit. The digits are masked, so old ones would show through unless the background was
// restored first.
void Renderer::DrawCounter(std::uint32_t value, int x0, int y, int digits) {
    for (int n = digits; n >= 1; --n) {
        DrawSprite(x0 + DigitWidth * (digits - n), y, NumberSheet, DigitAt(value, n), 0, false);
    }
}

void Renderer::CopyBack(const QRect& logical) {
    const BackPicture& back = sheets_.back;
    const QRect area = Scaled(logical, scale_);
    if (!back.whole.isNull() && back.wholeScale == scale_) {
        CopyCell(back.whole, area, area.topLeft(), true);
        return;
    }
    for (std::size_t i = 0; i < BackgroundBands.size(); ++i) {
        // Only an exact match will do, since each band image holds just its own rectangle and is
        // read from its own corner.
        if (BackgroundBands[i] == logical) {
            CopyCell(back.bands[i], QRect(QPoint(), area.size()), area.topLeft(), true);
            return;
        }
    }
    // Under a cell with no sprite, which no game holds: from the picture kept beside the bands.
    QImage& frame = Out();
    const QRect visible = area.intersected(frame.rect()).intersected(QRect(QPoint(), back.size));
    const auto bytes = [&](int pixels) { return static_cast<std::size_t>(pixels) * sizeof(QRgb); };
    Clipped(visible, [&](const QRect& to) {
        // At scale 2 over a 1x picture the ratio is 2, so device columns 40 and 41 both read
        // source column 20.
        if (!back.whole.isNull()) {
            // In whole-pixel blocks.
            const int ratio = scale_ / back.wholeScale;
            for (int y = to.top(); y <= to.bottom(); ++y) {
                const auto* in = reinterpret_cast<const QRgb*>(back.whole.constScanLine(y / ratio));
                auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
                for (int x = to.left(); x <= to.right(); ++x) {
                    out[x] = in[x / ratio];
                }
            }
            return;
        }
        // Decoding has to begin at row 0 for each clipped part; rows above the part are passed
        // over, and it stops at the part's last row.
        const auto failed =
            VisitDensePngRows(back.png, back.size, to.bottom(), [&](int y, const uchar* row) {
                if (y >= to.top()) {
                    std::memcpy(frame.scanLine(y) + bytes(to.x()), row + bytes(to.x()),
                                bytes(to.width()));
                }
            });
        if (failed) {
            // Read once already, so only short of memory: plain rather than what was there.
            for (int y = to.top(); y <= to.bottom(); ++y) {
                std::fill_n(reinterpret_cast<QRgb*>(frame.scanLine(y)) + to.x(), to.width(), Gray);
            }
        }
    });
}

void Renderer::DrawBackground() {
    const int patternRows = sheets_.Of(PatternSheet).height() / (CellSize * scale_);
    ForEachBackgroundArea(game_, patternRows, [this](const QRect& area) { CopyBack(area); });
}

void Renderer::Draw(Depth depth) {
    if (!ready_) {
        return;
    }
    // Any other depth redraws just the board and next balls, relying on the background and
    // counters already in the image.
    if (depth == Depth::Full) {
        DrawBackground();
    }
    DrawBoard();
    DrawNextBalls();
    if (depth == Depth::Full) {
        DrawCounter(game_.Score, ScoreX, ScoreY, ScoreDigits);
        DrawCounter(static_cast<std::uint32_t>(game_.RunsRemoved), RunsX, RunsY, RunsDigits);
    }
}

void Renderer::ComposeFrame(Depth depth) {
    if (paintingPresent_) {
        paintingPresent_(depth);
        return;
    }
    // The grey fill is skipped only when a full composition with a background follows; a partial
    // one would leave uninitialised pixels around the board.
    MakeFrame(!ready_ || depth != Depth::Full || sheets_.back.IsNull());
    Draw(depth);
    if (present_) {
        present_();
    }
}

void Renderer::ComposeInto(QImage& target, const QRegion& clip) {
    target_ = &target;
    clip_ = clip.intersected(target.rect());
    // Plain where nothing would be drawn: the target may hold anything there.
    if (!ready_ || sheets_.back.IsNull()) {
        FillPlain();
    }
    Draw(Depth::Full);
    // The target belongs to the caller, so the pointer must not outlive this call: later drawing
    // would still go there instead of to the frame.
    target_ = nullptr;
    clip_ = QRegion();
}

}  // namespace tarvo
