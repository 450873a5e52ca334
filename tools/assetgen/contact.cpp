/*
 * Builds one tall RGB32 picture out of an AssetSet, with a mock game screen made from the same
 * sheets as its first section. MakeContactSheet works out the positions that fix the picture's
 * size first, since the image has to be allocated before anything is painted, then fills it
 * section by section with one painter. Pictures arrive already enlarged, so offsets inside them
 * are multiplied by the scale, while margins, captions and waveform boxes stay in plain sheet
 * pixels.
 */
#include "contact.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "engine/game.h"
#include "pictures.h"

namespace assetgen {
namespace {

namespace GP = tarvo::GameParams;

const QColor SheetBack(0x1B, 0x1F, 0x25);
const QColor LabelInk(0xD8, 0xDE, 0xE8);
const QColor DimInk(0x8A, 0x94, 0xA4);

void Label(QPainter& p, int x, int y, const QString& text) {
    p.setFont(TextFont(13, true));
    p.setPen(LabelInk);
    p.drawText(QPointF(x, y), text);
}

// The game's masked copy: key-coloured pixels leave the frame as it is.
void DrawMasked(QImage& frame, const QImage& sheet, QRect src, QPoint at) {
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = sheet.pixel(src.x() + x, src.y() + y);
            if ((c & 0xFFFFFF) != GP::KeyColor) {
                frame.setPixel(at.x() + x, at.y() + y, c);
            }
        }
    }
}

void DrawFramed(QPainter& p, const QImage& img, QPoint at) {
    const QRect r(at, img.size());
    p.setPen(QPen(QColor(0x44, 0x4C, 0x58), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline ends at left + width, so growing the rectangle by one at the top left is
    // enough. A 100 by 50 image at (20, 40) gets lines at x 19 and 120 and y 39 and 90. The image
    // is drawn last and covers any antialiased spill over its edge.
    p.drawRect(r.adjusted(-1, -1, 0, 0));
    p.drawImage(r, img);
}

}  // namespace

QImage ComposeSampleFrame(const AssetSet& a) {
    // RGB32 matters for more than painting: setPixel takes a colour in this format, but a palette
    // index in an indexed one.
    QImage frame = a.back.convertToFormat(QImage::Format_RGB32);
    const int k = a.scale;
    const int cs = GP::CellSize * k;
    const int left = GP::BoardLeft * k, top = GP::BoardTop * k;
    // One string per board row; a digit is both the ball's colour and its row in the pattern
    // sheet, and a dot selects row 0. The 3 in the first string therefore copies the square at (0,
    // 3 * cs) to column 4.
    static const char* const board[9] = {"....3....", ".1..3..7.", ".1..3....",
                                         "..2....8.", "....5....", ".9...44..",
                                         "....6..2.", ".7.....2.", "....8...9"};
    QPainter p(&frame);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const int v = board[y][x] == '.' ? 0 : board[y][x] - '0';
            p.drawImage(QPoint(left + x * cs, top + y * cs), a.pattern, QRect(0, v * cs, cs, cs));
        }
    }
    // These come from column 1 of the pattern sheet and are painted over whole cells, so the
    // coordinates must name dots in the board above.
    const struct { int x, y, colour; } next[] = {{6, 2, 5}, {2, 6, 1}, {7, 4, 4}};
    for (const auto& n : next) {
        p.drawImage(QPoint(left + n.x * cs, top + n.y * cs), a.pattern,
                    QRect(cs, n.colour * cs, cs, cs));
    }
    // Release the frame before DrawMasked writes to it through setPixel, so that painter and
    // direct writes do not overlap.
    p.end();
    // Cell (4, 4) already holds the 5 from the board; the masked copy leaves it visible wherever
    // the sheet has the key colour.
    DrawMasked(frame, a.pattern, QRect(cs, 0, cs, cs), QPoint(left + 4 * cs, top + 4 * cs));
    const int dw = GP::DigitWidth * k, dh = GP::DigitHeight * k;
    // Draws six digits, highest first, with leading zeros. Digit n is reached by n - 1 divisions:
    // for 1250, n = 4 gives 1 in the third place, and the whole reads 001250. Digits above the
    // sixth are dropped.
    const auto counter = [&](unsigned value, int x0, int y) {
        for (int n = 6; n >= 1; --n) {
            unsigned d = value;
            for (int i = 1; i < n; ++i) {
                d /= 10;
            }
            d %= 10;
            DrawMasked(frame, a.numbers, QRect(d * dw, 0, dw, dh),
                       QPoint(x0 * k + dw * (6 - n), y * k));
        }
    };
    counter(1250, GP::ScoreX, GP::ScoreY);
    counter(42, GP::RunsX, GP::RunsY);
    QPainter s(&frame);
    if (k != 1) {
        // Scaling the painter instead of each coordinate enlarges the font as well, so the status
        // bar code can stay in layout pixels.
        s.scale(k, k);
    }
    s.fillRect(QRect(0, GP::StatusBarTop, GP::ClientWidth, GP::StatusBarHeight),
               QColor(0xF0, 0xF0, 0xF0));
    s.setPen(QColor(0x20, 0x20, 0x20));
    s.setFont(TextFont(11, false));
    s.drawText(QRect(6, GP::StatusBarTop, GP::ClientWidth - 12, GP::StatusBarHeight),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("(status bar)"));
    return frame;
}

QImage MakeContactSheet(const AssetSet& a) {
    const int k = a.scale;
    const QString at = k == 1 ? QString() : QStringLiteral("@%1x").arg(k);
    const auto file = [&](const char* name) { return QLatin1String(name) + at + ".bmp"; };

    // Columns: the sample window, the pattern sheet, then the dialogs and the small sheets.
    const int frameX = 20, patternX = frameX + a.back.width() + 30;
    const int sideX = patternX + a.pattern.width() + 30;
    // The grey-scale row of nine cells shares the side column, so the sounds start to the right of
    // it.
    const int soundsX = sideX + 9 * GP::CellSize * k + 20;
    const int width =
        std::max({soundsX + 330, sideX + a.about.width() + 20, 20 + a.gameOver.width() + 20});
    // Repeats as one sum the steps y takes further down: 38 + 12 gives the 50, 28 + 12 the first
    // 40. Change both together, or the icons no longer line up below the ball row.
    const int iconsY = 40 + a.about.height() + 50 + a.numbers.height() + 40 + GP::CellSize * k + 40;
    // The dialog picture goes below whichever is lowest: the window, a 256-pixel icon or the last
    // waveform. 490 and 52 are the start and step of the waveform loop, so ten sounds reach down
    // to 1010.
    const int gameOverY = std::max({40 + a.back.height(), iconsY + 256,
                                    490 + 52 * static_cast<int>(a.sounds.size())}) +
                          40;
    const int rollTop = gameOverY + a.gameOver.height() + 50, rollHeight = 220;
    QImage sheet(width, rollTop + rollHeight + 20, QImage::Format_RGB32);
    sheet.fill(SheetBack);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, true);

    Label(p, frameX, 28, QStringLiteral("Game window, sample position"));
    DrawFramed(p, ComposeSampleFrame(a), QPoint(frameX, 40));

    Label(p, patternX, 28, file("pattern"));
    DrawFramed(p, a.pattern, QPoint(patternX, 40));

    Label(p, sideX, 28, file("about"));
    DrawFramed(p, a.about, QPoint(sideX, 40));
    // The dialog's flat button, for judging the picture behind it.
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x40), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(sideX + 136 * k, 40 + 182 * k, 92 * k, 20 * k));

    int y = 40 + a.about.height() + 38;
    Label(p, sideX, y, file("number"));
    DrawFramed(p, a.numbers, QPoint(sideX, y + 12));
    y += 12 + a.numbers.height() + 28;

    // The nine balls as a grey-scale screenshot would show them.
    const int cs = GP::CellSize * k;
    Label(p, sideX, y, QStringLiteral("Balls in grey scale"));
    QImage row(9 * cs, cs, QImage::Format_RGB32);
    for (int i = 0; i < 9; ++i) {
        for (int yy = 0; yy < cs; ++yy) {
            for (int x = 0; x < cs; ++x) {
                // i + 1 skips row 0 of the sheet, which is the empty cell; ball 1 is read from y =
                // cs onwards.
                const int g = qGray(a.pattern.pixel(x, (i + 1) * cs + yy));
                row.setPixel(i * cs + x, yy, qRgb(g, g, g));
            }
        }
    }
    DrawFramed(p, row, QPoint(sideX, y + 12));

    Label(p, sideX, iconsY - 12, QStringLiteral("Icons 256, 128, 64, 48, 32"));
    int ix = sideX;
    // Icons keep their own size whatever the scale. Widths of 256, 128 and 64 start 0, 272 and 416
    // pixels from the column's left edge.
    for (const QImage& icon : a.icons) {
        p.drawImage(QPoint(ix, iconsY), icon);
        ix += icon.width() + 16;
    }

    Label(p, 20, gameOverY - 12,
          file("gameover") + QStringLiteral(" (dashed: the parts the dialog shows at 96 and "
                                            "120 dpi, and its button)"));
    DrawFramed(p, a.gameOver, QPoint(20, gameOverY));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x60, 0xE0), 1.5, Qt::DashLine));
    p.drawRect(QRect(20, gameOverY, 536 * k, 287 * k));
    // The smaller rectangle is the larger times 96/120, rounded: 536 by 287 becomes 429 by 230.
    p.drawRect(QRect(20, gameOverY, 429 * k, 230 * k));
    p.setPen(QPen(QColor(0xE0, 0x20, 0x20), 1.5, Qt::DashLine));
    p.drawRect(QRect(20 + 120 * k, gameOverY + 112 * k, 313 * k, 65 * k));
    // The same 0.8 ratio applied to the button above: 120, 112, 313 and 65 become 96, 89.6, 250.4
    // and 52. QRectF keeps the fractions.
    p.drawRect(QRectF(20 + 96 * k, gameOverY + 89.6 * k, 250.4 * k, 52 * k));

    // Waveforms, all on the same scale.
    Label(p, soundsX, 478, QStringLiteral("Sound effects"));
    y = 490;
    for (const Sound& s : a.sounds) {
        const QRect box(soundsX, y, 310, 46);
        p.fillRect(box, QColor(0x12, 0x15, 0x1A));
        p.setPen(DimInk);
        p.setFont(TextFont(11, false));
        const double secs = static_cast<double>(s.samples.size()) / SampleRate;
        p.drawText(box.adjusted(6, 2, -6, 0), Qt::AlignTop | Qt::AlignLeft,
                   QString::fromStdString(s.file) + QStringLiteral("  %1 s").arg(secs, 0, 'f', 2));
        p.setPen(QColor(0x6C, 0xC4, 0xF0));
        // 1.5 seconds fill the 310-pixel box, so lengths can be compared by eye; half a second is
        // 103 pixels wide.
        const double pxPerSecond = 310 / 1.5;
        const int width = static_cast<int>(secs * pxPerSecond);
        const std::size_t n = s.samples.size();
        for (int x = 0; x < width; ++x) {
            // Each column covers an equal share of the samples: with 1000 samples on 100 pixels,
            // column 3 takes 30 to 39. The max gives a column at least one sample when there are
            // fewer samples than pixels. An empty sound has width 0 and never reaches the
            // division.
            const std::size_t a0 = n * x / width, a1 = std::max(a0 + 1, n * (x + 1) / width);
            // Starting both at zero makes every line touch the centre, so the waveform has no
            // gaps.
            int lo = 0, hi = 0;
            for (std::size_t i = a0; i < a1 && i < n; ++i) {
                lo = std::min<int>(lo, s.samples[i]);
                hi = std::max<int>(hi, s.samples[i]);
            }
            // Moved down by 6 to leave room for the caption; full scale then reaches 18 pixels
            // either way.
            const double mid = box.center().y() + 6;
            p.drawLine(QPointF(box.left() + x + 0.5, mid - hi / 32768.0 * 18),
                       QPointF(box.left() + x + 0.5, mid - lo / 32768.0 * 18));
        }
        y += 52;
    }

    // Piano roll of the tune, one colour per track.
    Label(p, 20, rollTop - 12,
          QStringLiteral("Dravvel_friends.mid  %1 s, %2 tracks")
              .arg(a.tune.seconds, 0, 'f', 1)
              .arg(a.tune.tracks.size()));
    const QRect roll(20, rollTop, width - 40, rollHeight);
    p.fillRect(roll, QColor(0x12, 0x15, 0x1A));
    const QColor trackInk[] = {QColor(),
                               QColor(0xFF, 0xC8, 0x48),
                               QColor(0x6C, 0xC4, 0xF0),
                               QColor(0x9A, 0x80, 0xE0),
                               QColor(0x60, 0xD0, 0x80),
                               QColor(0xE0, 0x70, 0x70)};
    // Pixels per tick, so the whole tune spans the roll exactly.
    const double xScale = static_cast<double>(roll.width()) / a.tune.endTick;
    p.setPen(QPen(QColor(0x2A, 0x30, 0x3A), 1));
    // One grid line for every four divisions: with 480 ticks each, every 1920 ticks.
    for (std::uint32_t t = 0; t <= a.tune.endTick; t += 4 * a.tune.division) {
        p.drawLine(QPointF(roll.left() + t * xScale, roll.top()),
                   QPointF(roll.left() + t * xScale, roll.bottom()));
    }
    p.setPen(Qt::NoPen);
    for (std::size_t ti = 1; ti < a.tune.tracks.size(); ++ti) {
        // Start ticks by channel and key, fresh for each track. A bar is drawn only when the
        // note-off arrives, so each note-on has to come before its note-off in Events(), the order
        // in which MidiTrack::Note adds them.
        std::uint32_t on[16][128] = {};
        bool sounding[16][128] = {};
        for (const MidiTrack::Event& e : a.tune.tracks[ti].Events()) {
            const int kind = e.bytes[0] & 0xF0, ch = e.bytes[0] & 0x0F;
            if (kind == 0x90) {
                on[ch][e.bytes[1]] = e.tick;
                sounding[ch][e.bytes[1]] = true;
            } else if (kind == 0x80 && sounding[ch][e.bytes[1]]) {
                const int key = e.bytes[1];
                // Each key is 2.6 pixels higher than the one below, counted from key 30; key 60
                // has its top 78 pixels above the bottom edge.
                const double top = roll.bottom() - (key - 30) * 2.6;
                p.setBrush(trackInk[ti % 6]);
                p.drawRect(QRectF(roll.left() + on[ch][key] * xScale, top,
                                  std::max(1.0, (e.tick - on[ch][key]) * xScale - 0.5), 2.5));
                sounding[ch][key] = false;
            }
        }
    }
    p.end();
    return sheet;
}

}  // namespace assetgen
