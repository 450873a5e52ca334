/*
 * Paints the game's pictures with QPainter: the window background, the ball and digit sheets, the
 * two dialog pictures and the icons. Except for the icons, sizes and positions are in layout
 * pixels and the painter is scaled, so one set of numbers serves each resolution. Small helpers
 * mix colours and build shapes, DrawBall and DrawTitle combine them, and the Make functions
 * arrange the results. White is the key colour in the ball and digit sheets, so their final pixel
 * passes decide what is see-through and must run after painting. Text needs a running application
 * object and the fonts registered by LoadFonts.
 */
#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art/balls.h"
#include "engine/game.h"

namespace assetgen {
namespace {

namespace GP = tarvo::GameParams;

constexpr QRgb White = 0xFFFFFFFF;
// One step below white in each channel: the eye cannot tell them apart, but an exact comparison
// with the key colour can.
constexpr QRgb NearWhite = 0xFFFEFEFE;

// Linear blend of all four channels, giving a at t = 0 and b at t = 1; t is expected to stay
// within that range.
QColor Mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}
// White here is opaque, so a translucent colour also moves towards full opacity. Darken does the
// same with black, so set alpha afterwards with WithAlpha.
QColor Lighten(const QColor& c, qreal t) {
    return Mix(c, QColor(255, 255, 255), t);
}
QColor Darken(const QColor& c, qreal t) {
    return Mix(c, QColor(0, 0, 0), t);
}
QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QImage Canvas(int w, int h, QColor fill = Qt::transparent) {
    // A new QImage holds uninitialised pixels, hence the fill before anything is painted.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// A picture of w x h layout pixels drawn at scale device pixels each: the painter works in
// layout pixels, so every shape is the same and only its edges gain detail.
QImage ScaledCanvas(int w, int h, int scale, QColor fill) {
    return Canvas(w * scale, h * scale, fill);
}
// Call this before drawing in layout pixels. Code that touches single device pixels must use a
// painter without it.
void ScalePainter(QPainter& p, int scale) {
    if (scale != 1) {
        p.scale(scale, scale);
    }
}

void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Keeps the key colour out of everything but the see-through parts of masked sprites.
void AvoidKeyColour(QImage& img) {
    // Works on the raw 32-bit rows, so the image must have a 32-bit format and no painter may
    // still be active on it.
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Alpha is forced to full before comparing, so only red, green and blue decide.
            if ((row[x] | 0xFF000000) == White) {
                row[x] = NearWhite;
            }
        }
    }
}

// Calm slate tones shared by the window, the board and the dialogs.
const QColor BackTop(0x3A, 0x4A, 0x5E);
const QColor BackBottom(0x22, 0x2C, 0x3A);
const QColor FrameLight(0x8C, 0x9D, 0xB4);
const QColor FrameMid(0x55, 0x65, 0x7C);
const QColor FrameDark(0x12, 0x17, 0x1F);
const QColor CellGrid(0x1E, 0x25, 0x30);
const QColor CellTop(0x36, 0x42, 0x55);
const QColor CellBottom(0x2A, 0x34, 0x44);
const QColor Amber(0xFF, 0xB8, 0x3C);

// Faint woven texture so large areas do not look flat.
void PaintBackdrop(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
    p.save();
    // Without antialiasing each 1 x 1 square fills exactly one layout pixel, which is a block of 2
    // x 2 or 3 x 3 device pixels at the larger scales.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const QColor light = WithAlpha(QColor(255, 255, 255), 7);
    const QColor dark = WithAlpha(QColor(0, 0, 0), 10);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const int d = (x + 2 * y) % 8;
            // In C++ the remainder of a negative number is negative. Adding 800, a multiple of 8,
            // keeps the sum positive without moving the pattern: at x = 0, y = 3 it gives 797 % 8
            // = 5 rather than -3.
            const int e = (2 * x - y + 800) % 8;
            // In each 8 x 8 block 15 pixels are lightened, along two crossing sets of slanted
            // lines, and one, at (4, 4), is darkened.
            if (d == 0 || e == 0) {
                p.fillRect(x, y, 1, 1, light);
            } else if (d == 4 && e == 4) {
                p.fillRect(x, y, 1, 1, dark);
            }
        }
    }
    p.restore();
}

void PaintVignette(QPainter& p, const QRectF& r, int alpha) {
    // The corners lie at half the diagonal and the radius is 0.6 of it, so they sit at 0.83 of the
    // gradient and get about 63% of alpha. The centre stays clear out to 0.55.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    g.setColorAt(0.55, WithAlpha(QColor(0, 0, 0), 0));
    g.setColorAt(1.0, WithAlpha(QColor(0, 0, 0), alpha));
    p.fillRect(r, g);
}

void DrawEmptyCell(QPainter& p, const QRectF& cell) {
    p.save();
    // The grid colour fills the whole cell and the well is inset by one pixel, so adjoining cells
    // form a two-pixel grid line between them.
    p.fillRect(cell, CellGrid);
    const QRectF well = cell.adjusted(1, 1, -1, -1);
    QLinearGradient g(well.topLeft(), well.bottomLeft());
    g.setColorAt(0, CellTop);
    g.setColorAt(1, CellBottom);
    QPainterPath path;
    path.addRoundedRect(well, 4, 4);
    p.fillPath(path, g);
    // A recessed look: shadow along the top edge, a soft light along the bottom.
    p.setPen(QPen(WithAlpha(QColor(0, 0, 0), 70), 1));
    // The half-pixel offset puts the one-pixel pen on a single row at scale 1; the inset of 4
    // keeps the line clear of the rounded corners.
    p.drawLine(QPointF(well.left() + 4, well.top() + 0.5),
               QPointF(well.right() - 4, well.top() + 0.5));
    p.setPen(QPen(WithAlpha(QColor(0x9A, 0xAB, 0xC2), 45), 1));
    p.drawLine(QPointF(well.left() + 4, well.bottom() - 0.5),
               QPointF(well.right() - 4, well.bottom() - 0.5));
    p.restore();
}

QPainterPath Star(QPointF c, qreal outer, qreal inner, int points, qreal rotation) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // Vertices alternate between the two radii at steps of pi / points; five points give ten
        // vertices 36 degrees apart. Since y grows downwards, subtracting a quarter turn puts the
        // first tip at the top. The rotation is in radians.
        const qreal a = rotation + M_PI * i / points - M_PI / 2;
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

// The colour's glyph, so colours are told apart without relying on hue.
QPainterPath Glyph(int colour, QPointF c, qreal s) {
    QPainterPath path;
    // Under the odd-even rule areas covered twice are empty. The ring uses that for its hole, and
    // the plus and cross have to avoid it.
    path.setFillRule(Qt::OddEvenFill);
    const tarvo::BallKind* kind = tarvo::BallKindOf(colour);
    // A colour without an entry falls back to the cross.
    switch (kind ? kind->glyph : tarvo::BallGlyph::Cross) {
        case tarvo::BallGlyph::Dot:
            path.addEllipse(c, 0.62 * s, 0.62 * s);
            break;
        case tarvo::BallGlyph::Triangle: {
            path.moveTo(c.x(), c.y() - 0.95 * s);
            path.lineTo(c.x() + 0.9 * s, c.y() + 0.62 * s);
            path.lineTo(c.x() - 0.9 * s, c.y() + 0.62 * s);
            path.closeSubpath();
            break;
        }
        case tarvo::BallGlyph::Square:
            path.addRect(QRectF(c.x() - 0.62 * s, c.y() - 0.62 * s, 1.24 * s, 1.24 * s));
            break;
        case tarvo::BallGlyph::Star:
            path = Star(c, 1.0 * s, 0.42 * s, 5, 0);
            break;
        case tarvo::BallGlyph::Diamond: {
            path.moveTo(c.x(), c.y() - 0.95 * s);
            path.lineTo(c.x() + 0.78 * s, c.y());
            path.lineTo(c.x(), c.y() + 0.95 * s);
            path.lineTo(c.x() - 0.78 * s, c.y());
            path.closeSubpath();
            break;
        }
        case tarvo::BallGlyph::Plus: {
            const qreal a = 0.9 * s, b = 0.3 * s;
            path.addRect(QRectF(c.x() - a, c.y() - b, 2 * a, 2 * b));
            // The upright is two pieces that stop at the horizontal bar. One full-length piece
            // would overlap it and leave a hole in the middle.
            path.addRect(QRectF(c.x() - b, c.y() - a, 2 * b, a - b));
            path.addRect(QRectF(c.x() - b, c.y() + b, 2 * b, a - b));
            break;
        }
        case tarvo::BallGlyph::Ring:
            path.addEllipse(c, 0.78 * s, 0.78 * s);
            // The smaller ellipse cuts out the centre of the ring.
            path.addEllipse(c, 0.42 * s, 0.42 * s);
            break;
        case tarvo::BallGlyph::Heart: {
            const qreal x = c.x(), y = c.y() + 0.05 * s;
            path.moveTo(x, y + 0.85 * s);
            path.cubicTo(x - 1.25 * s, y - 0.05 * s, x - 0.55 * s, y - 1.05 * s, x, y - 0.4 * s);
            path.cubicTo(x + 0.55 * s, y - 1.05 * s, x + 1.25 * s, y - 0.05 * s, x, y + 0.85 * s);
            path.closeSubpath();
            break;
        }
        case tarvo::BallGlyph::Cross: {
            QPainterPath bar;
            const qreal a = 0.95 * s, b = 0.28 * s;
            bar.addRect(QRectF(-a, -b, 2 * a, 2 * b));
            QTransform t;
            // Qt applies the last transform first, so the bar turns about its own centre and is
            // then moved to c. The second rotate adds to the first, for 135 degrees in all.
            t.translate(c.x(), c.y());
            t.rotate(45);
            QPainterPath one = t.map(bar);
            t.rotate(90);
            // The union merges the bars into one outline, so their crossing stays filled.
            path = one.united(t.map(bar));
            break;
        }
    }
    return path;
}

}  // namespace

bool LoadFonts() {
    // The static runs the loading once and keeps the answer, so later calls are cheap and a
    // failure is not retried. The application object must exist before the first call.
    static const bool loaded = [] {
        const int a = QFontDatabase::addApplicationFont(TARVO_FONT_DIR "/DejaVuSans-Bold.ttf");
        const int b = QFontDatabase::addApplicationFont(TARVO_FONT_DIR "/DejaVuSans.ttf");
        return a >= 0 && b >= 0;
    }();
    return loaded;
}

QFont TextFont(qreal pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // QFont takes whole pixel sizes greater than zero, hence the rounding and the floor of 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setBold(bold);
    // Hinting would bend letter shapes to the pixel grid differently at each size. Font merging is
    // off so that glyphs are not borrowed from other fonts on the machine.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    f.setKerning(true);
    return f;
}

QColor BallColor(int colour) {
    constexpr int Kinds = static_cast<int>(tarvo::BallKinds.size());
    // Colours count from 1 while the table counts from 0; values outside the range take the
    // nearest entry, so 0 gives the first colour.
    return QColor(QRgb(tarvo::BallKinds[std::clamp(colour, 1, Kinds) - 1].rgb));
}

bool BallIsLight(int colour) {
    const QColor c = BallColor(colour);
    // Brightness as the eye weighs it, from 0 to 255. Pure green comes to 149.7 and so still
    // counts as dark.
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() > 150;
}

QColor CounterPanelColor() {
    return QColor(0x10, 0x14, 0x1B);
}

// Paints from back to front: shadow, body, reflected light, glyph, highlight, rim. The fade value,
// from 0 to 1, whitens the base colour that the layers share. The painter's state is restored at
// the end, so callers keep their pen, brush and clip.
void DrawBall(QPainter& p, QPointF c, qreal r, int colour, qreal fade, bool shadow) {
    p.save();
    Smooth(p);
    p.setPen(Qt::NoPen);
    const QColor base = Lighten(BallColor(colour), fade);

    if (shadow) {
        // The gradient fills a unit circle and the painter's scale squashes it into an ellipse.
        // The shadow reaches 1.16 r below the centre and 1.07 r to its right, which MakeGameOver
        // allows for in its footprint.
        QRadialGradient sg(0, 0, 1);
        sg.setColorAt(0, WithAlpha(QColor(0, 0, 0), 130));
        sg.setColorAt(1, WithAlpha(QColor(0, 0, 0), 0));
        p.save();
        p.translate(c.x() + 0.12 * r, c.y() + 0.86 * r);
        p.scale(0.95 * r, 0.3 * r);
        p.setBrush(sg);
        p.drawEllipse(QPointF(0, 0), 1, 1);
        p.restore();
    }

    // The focal point sits up and to the left, about 0.55 r from the centre, so the shading looks
    // lit from there. It has to stay inside the circle.
    QRadialGradient body(c, r, QPointF(c.x() - 0.36 * r, c.y() - 0.42 * r));
    body.setColorAt(0.0, Lighten(base, 0.5));
    body.setColorAt(0.3, Lighten(base, 0.12));
    body.setColorAt(0.65, base);
    body.setColorAt(0.9, Darken(base, 0.32));
    body.setColorAt(1.0, Darken(base, 0.5));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    QPainterPath clip;
    clip.addEllipse(c, r, r);
    // Holds the next layers inside the ball. It replaces any clip set by the caller until the
    // final restore.
    p.setClipPath(clip);
    // Light bounced back from the board along the lower rim.
    QRadialGradient bounce(QPointF(c.x() + 0.15 * r, c.y() + 0.95 * r), 0.75 * r);
    bounce.setColorAt(0, WithAlpha(Lighten(base, 0.35), 110));
    bounce.setColorAt(1, WithAlpha(Lighten(base, 0.35), 0));
    p.setBrush(bounce);
    p.drawEllipse(c, r, r);

    // Below a few pixels a glyph is only noise.
    if (r >= 6) {
        // The radius is in layout pixels, so a ball has its glyph at every scale or at none.
        const QPainterPath glyph =
            Glyph(colour, QPointF(c.x() + 0.04 * r, c.y() + 0.1 * r), 0.4 * r);
        const bool light = BallIsLight(colour);
        // Light balls get dark ink and dark balls pale ink. The choice uses the unfaded colour, so
        // a ball and its announced version agree, while the ink itself is mixed from the faded
        // base.
        const QColor ink = light ? Darken(base, colour == 9 ? 0.62 : 0.58) : Lighten(base, 0.82);
        const int inkAlpha = static_cast<int>((light ? 200 : 225) * (1.0 - 0.4 * fade));
        // A faint copy shifted by 0.05 r goes underneath, white and lower on light balls, black
        // and higher on dark ones, so the glyph looks pressed in.
        p.fillPath(glyph.translated(0, light ? 0.05 * r : -0.05 * r),
                   WithAlpha(light ? QColor(255, 255, 255) : QColor(0, 0, 0), 60));
        p.fillPath(glyph, WithAlpha(ink, inkAlpha));
    }

    // Specular highlight.
    p.save();
    p.translate(c.x() - 0.34 * r, c.y() - 0.46 * r);
    p.rotate(-35);
    // The same unit-circle method as the shadow, tilted to follow the ball's upper left curve.
    p.scale(0.42 * r, 0.26 * r);
    QRadialGradient shine(QPointF(0, 0), 1);
    shine.setColorAt(0, WithAlpha(QColor(255, 255, 255), 235));
    shine.setColorAt(0.5, WithAlpha(QColor(255, 255, 255), 120));
    shine.setColorAt(1, WithAlpha(QColor(255, 255, 255), 0));
    p.setBrush(shine);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
    // The rim is stroked without the clip. Up to r = 12 the pen is 0.6 wide, so its outer edge
    // lies exactly on r.
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(Darken(base, 0.65), 110), std::max(0.6, r * 0.05)));
    p.drawEllipse(c, r - 0.3, r - 0.3);
    p.restore();
}

// Sets the word as outlines with a ball in place of the last letter. The ink's bounding boxes, not
// the font's advances, decide the spacing, so the group is centred on what is visible.
void DrawTitle(QPainter& p, QPointF centre, qreal height) {
    LoadFonts();
    const QFont font = TextFont(height, true);
    QPainterPath head;
    head.addText(0, 0, font, QStringLiteral("Tarv"));
    QPainterPath bang;
    bang.addText(0, 0, font, QStringLiteral("!"));

    // DejaVu Sans Bold: x-height about 0.55 em; the ball stands in for the "o".
    const qreal ballR = 0.28 * height;
    const qreal gap = 0.04 * height;
    const QRectF hb = head.boundingRect();
    const QRectF bb = bang.boundingRect();
    const qreal width = hb.width() + gap + 2 * ballR + gap + bb.width();
    const qreal capTop = hb.top();
    const qreal left = centre.x() - width / 2;
    // capTop is negative, as the letters rise above the baseline. With a top of -45 the baseline
    // lands 22.5 below the centre point.
    const qreal baseline = centre.y() - capTop / 2;  // cap height centred on the point
    const QPointF headAt(left - hb.left(), baseline);
    // The ball rests on the baseline like the letters, so its centre is one radius above it.
    const QPointF ballAt(left + hb.width() + gap + ballR, baseline - ballR);
    const QPointF bangAt(left + hb.width() + 2 * gap + 2 * ballR - bb.left(), baseline);

    QPainterPath text = head.translated(headAt);
    text.addPath(bang.translated(bangAt));

    p.save();
    Smooth(p);
    const qreal outline = 0.075 * height;
    p.fillPath(text.translated(0.03 * height, 0.06 * height), WithAlpha(QColor(0, 0, 0), 90));
    QPen pen(QColor(0x14, 0x1A, 0x26), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A stroke lies half inside the letters. Filling them afterwards covers that half and leaves
    // 0.0375 of the height showing outside.
    p.strokePath(text, pen);
    QLinearGradient fill(QPointF(0, baseline + capTop), QPointF(0, baseline));
    fill.setColorAt(0, QColor(0xFF, 0xEC, 0x9A));
    fill.setColorAt(0.5, QColor(0xFF, 0xC8, 0x48));
    fill.setColorAt(1, QColor(0xF0, 0x84, 0x24));
    p.fillPath(text, fill);
    p.setPen(QPen(WithAlpha(QColor(255, 255, 255), 90), 0.02 * height));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text.translated(0, 0.015 * height));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x1A, 0x26));
    // This disc is half the stroke width larger than the ball, so its border matches that of the
    // letters.
    p.drawEllipse(ballAt, ballR + outline / 2, ballR + outline / 2);
    DrawBall(p, ballAt, ballR, 1, 0.0, false);
    p.restore();
}

QImage MakeBack(int scale) {
    QImage img = ScaledCanvas(GP::ClientWidth, GP::ClientHeight, scale, BackBottom);
    QPainter p(&img);
    ScalePainter(p, scale);
    PaintBackdrop(p, QRect(0, 0, GP::ClientWidth, GP::ClientHeight), BackTop, BackBottom);
    Smooth(p);

    const QRect board(GP::BoardLeft, GP::BoardTop, GP::Cols * GP::CellSize,
                      GP::Rows * GP::CellSize);
    // Soft shadow of the board frame, then a bevelled metal frame.
    for (int i = 6; i >= 1; --i) {
        // Six translucent shapes are stacked, each smaller than the last. Next to the frame all of
        // them overlap and add up to about 21% black; the outer edge gets one layer of 4%. They
        // sit two pixels low, as if lit from above.
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(QColor(0, 0, 0), 10));
        p.drawRoundedRect(QRectF(board).adjusted(-4 - i, -4 - i + 2, 4 + i, 4 + i + 2), 6 + i,
                          6 + i);
    }
    const QRectF outer = QRectF(board).adjusted(-4, -4, 4, 4);
    QLinearGradient fg(outer.topLeft(), outer.bottomRight());
    fg.setColorAt(0, FrameLight);
    fg.setColorAt(0.5, FrameMid);
    fg.setColorAt(1, Darken(FrameMid, 0.35));
    p.setBrush(fg);
    p.drawRoundedRect(outer, 5, 5);
    p.setBrush(FrameDark);
    p.drawRect(QRectF(board).adjusted(-1, -1, 1, 1));
    for (int x = 0; x < GP::Cols; ++x) {
        for (int y = 0; y < GP::Rows; ++y) {
            DrawEmptyCell(p, QRectF(board.left() + x * GP::CellSize, board.top() + y * GP::CellSize,
                                    GP::CellSize, GP::CellSize));
        }
    }

    // Counter panels: a recessed display, flat inside so the digits blend with it.
    const auto panel = [&](int x0) {
        const QRectF digits(x0, GP::ScoreY, GP::ScoreDigits * GP::DigitWidth, GP::DigitHeight);
        const QRectF bezel = digits.adjusted(-4, -3, 4, 2);
        QLinearGradient bg(bezel.topLeft(), bezel.bottomLeft());
        bg.setColorAt(0, Darken(FrameMid, 0.3));
        bg.setColorAt(1, FrameLight);
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawRoundedRect(bezel, 3, 3);
        p.setBrush(FrameDark);
        p.drawRoundedRect(digits.adjusted(-2, -2, 2, 1), 2, 2);
        // Edges must be hard here: the digits are drawn over this exact colour in MakeNumbers, and
        // a blended edge would show as a seam. Smooth turns antialiasing back on for what follows.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(digits.adjusted(-1, -1, 1, 0), CounterPanelColor());
        Smooth(p);
    };
    panel(GP::ScoreX);
    panel(GP::RunsX);

    // Small emblems: a star for the score, a run of three balls for the run counter.
    const QPainterPath star = Star(QPointF(16, 17), 8.5, 3.8, 5, 0);
    p.fillPath(star.translated(0.6, 1), WithAlpha(QColor(0, 0, 0), 110));
    QLinearGradient sg(QPointF(0, 8), QPointF(0, 26));
    sg.setColorAt(0, QColor(0xFF, 0xE6, 0x8A));
    sg.setColorAt(1, QColor(0xF0, 0x96, 0x2A));
    p.fillPath(star, sg);
    for (int i = 0; i < 3; ++i) {
        // At a radius of 3.7 these balls are too small to get a glyph, unlike the larger one
        // beside them.
        DrawBall(p, QPointF(138.5 + 8 * i, 17), 3.7, 1, 0.0, false);
    }
    DrawBall(p, QPointF(283, 17), 7.5, 1, 0.0, true);
    p.end();
    return img;
}

// The sheet is two cells wide and ten high, and the row number is the ball colour. Rows 1 to 9
// hold the full ball on the left and the announced one on the right. Row 0 holds the empty cell
// and the selection marker.
QImage MakePattern(int scale) {
    const int cs = GP::CellSize;
    QImage img = ScaledCanvas(2 * cs, 10 * cs, scale, CellGrid);
    QPainter p(&img);
    ScalePainter(p, scale);
    Smooth(p);
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 2; ++col) {
            // This cell is written pixel by pixel at the end.
            if (col == 1 && row == 0) {
                continue;
            }
            const QRectF cell(col * cs, row * cs, cs, cs);
            DrawEmptyCell(p, cell);
            if (row == 0) {
                continue;
            }
            // Half a pixel up leaves a little more room for the shadow at the bottom of the cell.
            const QPointF c = cell.center() - QPointF(0, 0.5);
            if (col == 0) {
                DrawBall(p, c, 12.5, row);
            } else {
                // Announced: a small pale ball inside a faint ring of its colour.
                p.setPen(QPen(WithAlpha(BallColor(row), 40), 1.0));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(cell.center(), 11.5, 11.5);
                // The added half pixel undoes the shift above, so the small ball shares its centre
                // with the ring.
                DrawBall(p, c + QPointF(0, 0.5), 7.5, row, 0.3);
            }
        }
    }
    p.end();
    // Must run before the marker is written, as it would turn the marker's see-through white into
    // near-white. The painter is ended first because the pixels are changed directly.
    AvoidKeyColour(img);

    // Selection marker: gold corner brackets with a dark outline; everything else is the key
    // colour. Hard edges, because the marker is laid over balls of any colour: its shape is
    // whole layout pixels at every scale, only the gold shading follows the device rows.
    const int arm = 11, thick = 4;
    for (int y = 0; y < cs * scale; ++y) {
        for (int x = 0; x < cs * scale; ++x) {
            const int lx = x / scale, ly = y / scale;
            // Distances to the nearer side fold the four corners onto one, so a single test draws
            // all the brackets.
            const int dx = std::min(lx, cs - 1 - lx), dy = std::min(ly, cs - 1 - ly);
            const bool bracket = (dy < thick && dx < arm) || (dx < thick && dy < arm);
            QRgb c = White;
            if (bracket) {
                // Of the four pixels of thickness the middle two are gold, with one dark pixel on
                // either side; the gold also stops one pixel short of the arm's end.
                const bool core = (dy >= 1 && dy <= 2 && dx >= 1 && dx <= arm - 2) ||
                                  (dx >= 1 && dx <= 2 && dy >= 1 && dy <= arm - 2);
                // The row's centre in layout pixels; exactly y at scale 1.
                const qreal row = (y + 0.5) / scale - 0.5;
                // At scale 2 the first row's centre is -0.25, so the clamp is needed to keep the
                // blend within its range.
                const qreal t = std::clamp(row / 31.0, 0.0, 1.0);
                c = core ? Mix(QColor(0xFF, 0xE6, 0x80), QColor(0xF0, 0xA0, 0x20), t).rgb()
                         : QColor(0x14, 0x14, 0x18).rgb();
            }
            img.setPixel(cs * scale + x, y, c);
        }
    }
    return img;
}

QImage MakeNumbers(int scale) {
    const int lw = GP::DigitWidth, lh = GP::DigitHeight;
    const int w = lw * scale, h = lh * scale;
    // Seven segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static const std::array<int, 10> lit = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                            0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // These are the centre lines of the strokes, t is their thickness, and gap trims both ends so
    // that neighbouring segments do not touch.
    const qreal left = 3.5, right = 12.5, top = 2.5, mid = 12.0, bottom = 21.5;
    const qreal t = 2.6, gap = 0.7;
    const auto horizontal = [&](qreal y) {
        QPainterPath s;
        s.moveTo(left + gap, y);
        s.lineTo(left + gap + t / 2, y - t / 2);
        s.lineTo(right - gap - t / 2, y - t / 2);
        s.lineTo(right - gap, y);
        s.lineTo(right - gap - t / 2, y + t / 2);
        s.lineTo(left + gap + t / 2, y + t / 2);
        s.closeSubpath();
        return s;
    };
    const auto vertical = [&](qreal x, qreal y0, qreal y1) {
        QPainterPath s;
        s.moveTo(x, y0 + gap);
        s.lineTo(x + t / 2, y0 + gap + t / 2);
        s.lineTo(x + t / 2, y1 - gap - t / 2);
        s.lineTo(x, y1 - gap);
        s.lineTo(x - t / 2, y1 - gap - t / 2);
        s.lineTo(x - t / 2, y0 + gap + t / 2);
        s.closeSubpath();
        return s;
    };
    const std::array<QPainterPath, 7> segments = {
        horizontal(top),    vertical(right, top, mid),   vertical(right, mid, bottom),
        horizontal(bottom), vertical(left, mid, bottom), vertical(left, top, mid),
        horizontal(mid)};
    // Shears about the digit's centre, so it leans without drifting sideways: a point ten pixels
    // above the centre moves one pixel to the right.
    QTransform slant;
    slant.translate(lw / 2.0, lh / 2.0);
    slant.shear(-0.1, 0);
    slant.translate(-lw / 2.0, -lh / 2.0);

    const QColor panel = CounterPanelColor();
    // Unlit segments stay faintly visible, as on a real display. All seven are painted this way
    // first, and the lit ones go on top.
    const QColor ghost = Mix(panel, Amber, 0.1);
    QImage img = Canvas(10 * w, h, QColor(255, 255, 255));
    for (int d = 0; d < 10; ++d) {
        // Each digit is drawn over the panel colour, then whatever still equals the panel
        // becomes key colour: edges then blend into the panel exactly as on screen.
        QImage cell = Canvas(w, h, panel);
        // Starts transparent, so its alpha afterwards is exactly the coverage of the lit segments,
        // which the blur reads.
        QImage glow = Canvas(w, h);
        {
            // The braces end both painters before the pixels are read below.
            QPainter p(&cell);
            ScalePainter(p, scale);
            Smooth(p);
            for (int s = 0; s < 7; ++s) {
                p.fillPath(slant.map(segments[s]), ghost);
            }
            QPainter g(&glow);
            ScalePainter(g, scale);
            Smooth(g);
            for (int s = 0; s < 7; ++s) {
                if (lit[d] & (1 << s)) {
                    g.fillPath(slant.map(segments[s]), Amber);
                }
            }
        }
        // A soft glow around the lit segments, from a small box blur of their coverage; the box
        // reaches the same two layout pixels each way at every scale.
        const int reach = 2 * scale;
        // The box is 5 x 5 = 25 pixels at scale 1 and 9 x 9 = 81 at scale 2. Neighbours outside
        // the cell add nothing but still count in the divisor, so the glow weakens towards the
        // edges.
        const float box = static_cast<float>((2 * reach + 1) * (2 * reach + 1));
        std::vector<float> halo(w * h, 0.0f);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        if (xx >= 0 && yy >= 0 && xx < w && yy < h) {
                            sum += qAlpha(glow.pixel(xx, yy)) / 255.0f;
                        }
                    }
                }
                halo[y * w + x] = sum / box;
            }
        }
        {
            // Left unscaled on purpose, since the halo and the glow image are already in device
            // pixels.
            QPainter p(&cell);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // The halo's opacity is at most 70 of 255. Where it rounds to zero the pixel
                    // keeps the exact panel colour and becomes see-through below.
                    p.fillRect(x, y, 1, 1, WithAlpha(Amber, std::lround(70 * halo[y * w + x])));
                }
            }
            p.drawImage(0, 0, glow);
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                QRgb c = cell.pixel(x, y) | 0xFF000000;
                const int lx = x / scale, ly = y / scale;
                // The outermost layout pixel of each digit is always see-through, so a glow is not
                // cut off with a visible edge against its neighbour.
                const bool border = lx == 0 || ly == 0 || lx == lw - 1 || ly == lh - 1;
                if (c == panel.rgb() || border) {
                    c = White;
                } else if (c == White) {
                    c = NearWhite;
                }
                img.setPixel(d * w + x, y, c);
            }
        }
    }
    return img;
}

QImage MakeAbout(int scale) {
    const QRect area(0, 0, 356, 215);
    QImage img = ScaledCanvas(area.width(), area.height(), scale, BackBottom);
    QPainter p(&img);
    ScalePainter(p, scale);
    PaintBackdrop(p, area, BackTop, BackBottom);
    Smooth(p);
    const qreal cx = 345 / 2.0;  // the dialog shows 345 of the 356 columns
    QRadialGradient glow(QPointF(cx, 62), 150);
    glow.setColorAt(0, WithAlpha(QColor(0xFF, 0xD8, 0x80), 60));
    glow.setColorAt(1, WithAlpha(QColor(0xFF, 0xD8, 0x80), 0));
    p.fillRect(area, glow);
    // Widened by 20 on each side, it keeps its centre on the visible part and still covers the
    // columns beyond 345.
    PaintVignette(p, QRectF(0, 0, 345, 215).adjusted(-20, 0, 20, 0), 90);

    DrawTitle(p, QPointF(cx, 58), 62);

    for (int i = 0; i < 9; ++i) {
        const qreal x = cx + (i - 4) * 33.0;
        // A shallow arc: the middle ball is at 124 and the outer two at 124 + 0.9 * 16 = 138.4.
        // Steps of 33 leave 8 pixels between balls 25 wide.
        const qreal y = 124 + 0.9 * (i - 4) * (i - 4);
        DrawBall(p, QPointF(x, y), 12.5, i + 1);
    }
    // DrawTitle above has already registered the fonts this text needs.
    p.setFont(TextFont(12, false));
    p.setPen(QColor(0xC8, 0xD4, 0xE4));
    p.drawText(QRectF(0, 150, 345, 20), Qt::AlignCenter,
               QStringLiteral("Line up three or more of one colour"));

    // A quiet plate under the dialog's "Ok" button.
    const QRectF plate(136, 182, 92, 20);
    p.setPen(QPen(WithAlpha(FrameLight, 120), 1));
    p.setBrush(WithAlpha(QColor(0x0C, 0x10, 0x16), 150));
    // Half a pixel outwards puts the one-pixel outline on whole pixels and leaves the full 92 x 20
    // plate inside it.
    p.drawRoundedRect(plate.adjusted(-0.5, -0.5, 0.5, 0.5), 6, 6);
    p.end();
    return img;
}

QImage MakeGameOver(int scale) {
    const QRect area(0, 0, 727, 358);
    const QColor top(0xC6, 0xD0, 0xE0), bottom(0xE6, 0xE0, 0xD6);
    QImage img = ScaledCanvas(area.width(), area.height(), scale, bottom);
    QPainter p(&img);
    ScalePainter(p, scale);
    PaintBackdrop(p, area, top, bottom);
    Smooth(p);

    // The dialog shows the picture unscaled from its top-left corner in a window sized by the
    // screen's dpi: 429 x 230 at 96 dpi, 536 x 287 at 120 dpi, the whole picture on larger
    // screens. Its button lies over the middle, at (120..433, 112..177) at 120 dpi and scaled by
    // 96/120 at 96 dpi. The title is centred in the smallest view, title and button areas stay
    // clear, and no ball crosses the edge of any view, so each one looks composed.
    const std::array<QSizeF, 3> views = {QSizeF(429, 230), QSizeF(536, 287), QSizeF(area.size())};
    const QPointF titleAt(views[0].width() / 2, 44);
    // The button area at both resolutions, the first being the second times 0.8, and then the
    // title's own area.
    const std::array<QRectF, 3> calm = {QRectF(96, 89.6, 250.4, 52), QRectF(120, 112, 313, 65),
                                        QRectF(titleAt.x() - 118, 8, 236, 72)};

    QRadialGradient glow(QPointF(titleAt.x(), 110), 250);
    glow.setColorAt(0, WithAlpha(QColor(0xFF, 0xFC, 0xF4), 230));
    glow.setColorAt(1, WithAlpha(QColor(0xFF, 0xFC, 0xF4), 0));
    p.fillRect(area, glow);

    // Balls spilled over the table on a loosely jittered grid. A ball's footprint includes its
    // shadow, which falls below and a little to the right.
    const qreal pitch = 36, r = 13, gap = 2;
    const auto footprint = [&](QPointF c) {
        // With r = 13 the box ends 16.6 below the centre and 14.5 to the right; the shadow reaches
        // 15.1 and 13.9.
        return QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2.5, 2.2 * r + 2);
    };
    // Moves a ball off any view edge it straddles, to the side its centre is on; false when
    // it still straddles one afterwards (a corner of two views).
    const auto settle = [&](QPointF& c) {
        for (const QSizeF& v : views) {
            QRectF f = footprint(c);
            if (f.top() < v.height() && f.left() < v.width() && f.right() > v.width()) {
                // With its centre at x = 425 a ball would end at 439.5, across the 429 edge. It
                // moves left by 11.5 and ends at 428, one pixel clear.
                c.rx() += c.x() < v.width() ? v.width() - gap / 2 - f.right()
                                            : v.width() + gap / 2 - f.left();
            }
            // Measured again, because the sideways move may have changed which edges the ball
            // meets.
            f = footprint(c);
            if (f.left() < v.width() && f.top() < v.height() && f.bottom() > v.height()) {
                c.ry() += c.y() < v.height() ? v.height() - gap / 2 - f.bottom()
                                             : v.height() + gap / 2 - f.top();
            }
        }
        const QRectF f = footprint(c);
        if (f.left() < 0 || f.top() < 0 || f.right() > area.width() || f.bottom() > area.height()) {
            return false;
        }
        // Leaving one view's edge can push a ball onto another's, so all views are tested again
        // after the moves.
        return std::none_of(views.begin(), views.end(), [&](const QSizeF& v) {
            const bool acrossRight =
                f.top() < v.height() && f.left() < v.width() && f.right() > v.width();
            const bool acrossBottom =
                f.left() < v.width() && f.top() < v.height() && f.bottom() > v.height();
            return acrossRight || acrossBottom;
        });
    };

    std::vector<std::pair<QPointF, int>> balls;
    for (int k = 0; k < 10; ++k) {
        for (int j = 0; j < 21; ++j) {
            // A hash of the grid position stands in for a random generator, so each run gives the
            // same picture. Unsigned arithmetic wraps by definition, which the mixing relies on.
            std::uint32_t h = j * 0x9E3779B1u + k * 0x85EBCA77u;
            h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
            h = (h ^ (h >> 12)) * 0x297A2D39u;
            h ^= h >> 15;
            if ((h >> 8) % 100 < 18) {
                continue;  // a gap, as on a real board
            }
            // The jitter is -4 to 4 pixels each way, taken from different bits of the hash.
            QPointF c(20 + pitch * j + static_cast<int>((h >> 17) % 9) - 4,
                      18 + pitch * k + static_cast<int>((h >> 22) % 9) - 4);
            if (!settle(c)) {
                continue;
            }
            const QRectF f = footprint(c).adjusted(-gap, -gap, gap, gap);
            if (std::any_of(calm.begin(), calm.end(),
                            [&](const QRectF& q) { return q.intersects(f); })) {
                continue;
            }
            if (std::any_of(balls.begin(), balls.end(), [&](const auto& b) {
                    // Jitter alone leaves neighbours at least 36 - 8 = 28 apart, which passes.
                    // Only balls moved by settle can come closer, and then the one placed first
                    // stays.
                    return std::hypot(b.first.x() - c.x(), b.first.y() - c.y()) < 2 * r + gap;
                })) {
                continue;
            }
            // Mixed once more, so the colour does not simply repeat the bits that chose gaps and
            // jitter. The result is 1 to 9.
            const std::uint32_t tint = (h * 0x9E3779B1u) ^ (h >> 16);
            balls.emplace_back(c, 1 + static_cast<int>((tint >> 7) % 9));
        }
    }
    // Balls were collected row by row from the top, so lower ones are painted over the shadows of
    // those above.
    for (const auto& [c, colour] : balls) {
        DrawBall(p, c, r, colour);
    }

    DrawTitle(p, titleAt, 56);
    p.end();
    return img;
}

// Sizes here are fractions of the icon's edge in device pixels, and the background stays
// transparent around the rounded tile.
QImage MakeIcon(int size) {
    QImage img = Canvas(size, size);
    QPainter p(&img);
    Smooth(p);
    const qreal s = size;
    // Outline on whole pixels, so the small sizes stay crisp.
    const qreal pen = std::max(1.0, std::round(0.025 * s));
    // Half the pen width puts the stroke's outer edge on a pixel boundary. At 16 the pen is 1 and
    // the margin 0.5, so the outline fills the first pixel; at 256 they are 6 and 11, covering
    // pixels 8 to 14.
    const qreal margin = std::round(0.03 * s) + pen / 2;
    const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, Lighten(BackTop, 0.1));
    g.setColorAt(1, BackBottom);
    p.setPen(QPen(FrameDark, pen));
    p.setBrush(g);
    p.drawRoundedRect(tile, 0.2 * s, 0.2 * s);
    if (size >= 64) {
        // A hint of the board grid where there is room for it.
        p.setPen(QPen(WithAlpha(QColor(0, 0, 0), 60), 0.012 * s));
        for (int i = 1; i < 3; ++i) {
            const qreal v = tile.left() + tile.width() * i / 3;
            p.drawLine(QPointF(v, tile.top() + 0.06 * s), QPointF(v, tile.bottom() - 0.06 * s));
            const qreal h = tile.top() + tile.height() * i / 3;
            p.drawLine(QPointF(tile.left() + 0.06 * s, h), QPointF(tile.right() - 0.06 * s, h));
        }
    }
    // The glyph on these balls appears from an icon size of 42 upwards, when the radius reaches 6;
    // the two paler balls get theirs from 60.
    const qreal r = 0.145 * s;
    DrawBall(p, QPointF(0.24 * s, 0.24 * s), 0.1 * s, 3, 0.2);
    DrawBall(p, QPointF(0.76 * s, 0.76 * s), 0.1 * s, 4, 0.2);
    for (int i = 0; i < 3; ++i) {
        // Three balls of one colour climb from lower left to upper right, the line the game asks
        // for.
        DrawBall(p, QPointF((0.22 + 0.28 * i) * s, (0.78 - 0.28 * i) * s), r, 1);
    }
    p.end();
    return img;
}

}  // namespace assetgen
