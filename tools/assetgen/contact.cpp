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

void DrawFramed(QPainter& p, const QImage& img, QPoint at, int scale = 1) {
    const QRect r(at, img.size() * scale);
    p.setPen(QPen(QColor(0x44, 0x4C, 0x58), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-1, -1, 0, 0));
    p.drawImage(r, img);
}

}  // namespace

QImage ComposeSampleFrame(const AssetSet& a) {
    QImage frame = a.back.convertToFormat(QImage::Format_RGB32);
    const int cs = GP::CellSize;
    static const char* const board[9] = {"....3....", ".1..3..7.", ".1..3....",
                                         "..2....8.", "....5....", ".9...44..",
                                         "....6..2.", ".7.....2.", "....8...9"};
    QPainter p(&frame);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const int v = board[y][x] == '.' ? 0 : board[y][x] - '0';
            p.drawImage(QPoint(GP::BoardLeft + x * cs, GP::BoardTop + y * cs), a.pattern,
                        QRect(0, v * cs, cs, cs));
        }
    }
    const struct { int x, y, colour; } next[] = {{6, 2, 5}, {2, 6, 1}, {7, 4, 4}};
    for (const auto& n : next) {
        p.drawImage(QPoint(GP::BoardLeft + n.x * cs, GP::BoardTop + n.y * cs), a.pattern,
                    QRect(cs, n.colour * cs, cs, cs));
    }
    p.end();
    DrawMasked(frame, a.pattern, QRect(cs, 0, cs, cs),
               QPoint(GP::BoardLeft + 4 * cs, GP::BoardTop + 4 * cs));
    const auto counter = [&](unsigned value, int x0, int y) {
        for (int n = 6; n >= 1; --n) {
            unsigned d = value;
            for (int i = 1; i < n; ++i) {
                d /= 10;
            }
            d %= 10;
            DrawMasked(frame, a.numbers,
                       QRect(d * GP::DigitWidth, 0, GP::DigitWidth, GP::DigitHeight),
                       QPoint(x0 + GP::DigitWidth * (6 - n), y));
        }
    };
    counter(1250, GP::ScoreX, GP::ScoreY);
    counter(42, GP::RunsX, GP::RunsY);
    QPainter s(&frame);
    s.fillRect(QRect(0, GP::StatusBarTop, GP::ClientWidth, GP::StatusBarHeight),
               QColor(0xF0, 0xF0, 0xF0));
    s.setPen(QColor(0x20, 0x20, 0x20));
    s.setFont(TextFont(11, false));
    s.drawText(QRect(6, GP::StatusBarTop, GP::ClientWidth - 12, GP::StatusBarHeight),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("(status bar)"));
    return frame;
}

QImage MakeContactSheet(const AssetSet& a) {
    QImage sheet(1250, 1110, QImage::Format_RGB32);
    sheet.fill(SheetBack);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, true);

    Label(p, 20, 28, QStringLiteral("Game window, sample position"));
    DrawFramed(p, ComposeSampleFrame(a), QPoint(20, 40));

    Label(p, 350, 28, QStringLiteral("pattern.bmp ×2"));
    DrawFramed(p, a.pattern, QPoint(350, 40), 2);

    Label(p, 500, 28, QStringLiteral("about.bmp"));
    DrawFramed(p, a.about, QPoint(500, 40));
    // The dialog's flat button, for judging the picture behind it.
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x40), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(500 + 136, 40 + 182, 92, 20));

    Label(p, 500, 290, QStringLiteral("number.bmp ×2"));
    DrawFramed(p, a.numbers, QPoint(500, 302), 2);

    // The nine balls as a grey-scale screenshot would show them.
    Label(p, 500, 380, QStringLiteral("Balls in grey scale"));
    QImage balls = a.pattern.copy(0, GP::CellSize, GP::CellSize, 9 * GP::CellSize);
    QImage row(9 * GP::CellSize, GP::CellSize, QImage::Format_RGB32);
    for (int i = 0; i < 9; ++i) {
        for (int y = 0; y < GP::CellSize; ++y) {
            for (int x = 0; x < GP::CellSize; ++x) {
                const int g = qGray(balls.pixel(x, i * GP::CellSize + y));
                row.setPixel(i * GP::CellSize + x, y, qRgb(g, g, g));
            }
        }
    }
    DrawFramed(p, row, QPoint(500, 392));

    Label(p, 880, 28, QStringLiteral("Icons 256, 128, 64, 32"));
    int ix = 880;
    for (const QImage& icon : a.icons) {
        const int y = icon.width() == 256 ? 40 : 310;
        if (icon.width() == 256) {
            p.drawImage(QPoint(880, 40), icon);
            ix = 880;
        } else {
            p.drawImage(QPoint(ix, y), icon);
            ix += icon.width() + 16;
        }
    }

    Label(p, 500, 458, QStringLiteral("gameover.bmp (dashed: the part the dialog shows)"));
    DrawFramed(p, a.gameOver, QPoint(500, 470));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x60, 0xE0), 1.5, Qt::DashLine));
    p.drawRect(QRect(500, 470, 536, 287));
    p.drawRect(QRect(500, 470, 429, 230));
    p.setPen(QPen(QColor(0xE0, 0x20, 0x20), 1.5, Qt::DashLine));
    p.drawRect(QRect(500 + 120, 470 + 112, 313, 65));
    p.drawRect(QRect(500 + 96, 470 + 90, 250, 52));

    // Waveforms, all on the same scale.
    Label(p, 20, 432, QStringLiteral("Sound effects"));
    int y = 444;
    for (const Sound& s : a.sounds) {
        const QRect box(20, y, 310, 46);
        p.fillRect(box, QColor(0x12, 0x15, 0x1A));
        p.setPen(DimInk);
        p.setFont(TextFont(11, false));
        const double secs = static_cast<double>(s.samples.size()) / SampleRate;
        p.drawText(box.adjusted(6, 2, -6, 0), Qt::AlignTop | Qt::AlignLeft,
                   QString::fromStdString(s.file) + QStringLiteral("  %1 s").arg(secs, 0, 'f', 2));
        p.setPen(QColor(0x6C, 0xC4, 0xF0));
        const double pxPerSecond = 310 / 1.5;
        const int width = static_cast<int>(secs * pxPerSecond);
        const std::size_t n = s.samples.size();
        for (int x = 0; x < width; ++x) {
            const std::size_t a0 = n * x / width, a1 = std::max(a0 + 1, n * (x + 1) / width);
            int lo = 0, hi = 0;
            for (std::size_t i = a0; i < a1 && i < n; ++i) {
                lo = std::min<int>(lo, s.samples[i]);
                hi = std::max<int>(hi, s.samples[i]);
            }
            const double mid = box.center().y() + 6;
            p.drawLine(QPointF(box.left() + x + 0.5, mid - hi / 32768.0 * 18),
                       QPointF(box.left() + x + 0.5, mid - lo / 32768.0 * 18));
        }
        y += 52;
    }

    // Piano roll of the tune, one colour per track.
    const int rollTop = 870, rollHeight = 220;
    Label(p, 20, rollTop - 12,
          QStringLiteral("Dravvel_friends.mid  %1 s, %2 tracks")
              .arg(a.tune.seconds, 0, 'f', 1)
              .arg(a.tune.tracks.size()));
    const QRect roll(20, rollTop, 1210, rollHeight);
    p.fillRect(roll, QColor(0x12, 0x15, 0x1A));
    const QColor trackInk[] = {QColor(),
                               QColor(0xFF, 0xC8, 0x48),
                               QColor(0x6C, 0xC4, 0xF0),
                               QColor(0x9A, 0x80, 0xE0),
                               QColor(0x60, 0xD0, 0x80),
                               QColor(0xE0, 0x70, 0x70)};
    const double xScale = static_cast<double>(roll.width()) / a.tune.endTick;
    p.setPen(QPen(QColor(0x2A, 0x30, 0x3A), 1));
    for (std::uint32_t t = 0; t <= a.tune.endTick; t += 4 * a.tune.division) {
        p.drawLine(QPointF(roll.left() + t * xScale, roll.top()),
                   QPointF(roll.left() + t * xScale, roll.bottom()));
    }
    p.setPen(Qt::NoPen);
    for (std::size_t ti = 1; ti < a.tune.tracks.size(); ++ti) {
        std::uint32_t on[16][128] = {};
        bool sounding[16][128] = {};
        for (const MidiTrack::Event& e : a.tune.tracks[ti].Events()) {
            const int kind = e.bytes[0] & 0xF0, ch = e.bytes[0] & 0x0F;
            if (kind == 0x90) {
                on[ch][e.bytes[1]] = e.tick;
                sounding[ch][e.bytes[1]] = true;
            } else if (kind == 0x80 && sounding[ch][e.bytes[1]]) {
                const int key = e.bytes[1];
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
