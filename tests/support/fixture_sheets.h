// Small sprite sheets of the right sizes for tests: every sprite is a solid, distinct colour, so
// one pixel of the frame tells which sprite is there. The sheets for a dense screen (scale 2 or
// 3) are the same drawing that much larger, plus one device pixel in each cell that whole-pixel
// blocks of the 1x sheet could not make.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "engine/game.h"

namespace tarvo::testing {

inline constexpr QRgb FixtureBack = qRgb(10, 20, 30);
inline constexpr QRgb FixtureMarker = qRgb(250, 0, 250);
// Next to white but not white: a masked copy must keep it.
inline constexpr QRgb FixtureNearWhite = qRgb(254, 255, 255);
inline constexpr QRgb FixtureWhite = qRgb(255, 255, 255);
// The fine detail of the scaled sheets.
inline constexpr QRgb FixtureFine = qRgb(1, 2, 3);

// Pattern column 0: row 0 the empty cell, rows 1..9 the balls.
inline QRgb FixtureBall(int row) {
    return qRgb(40 + 20 * row, 100, 50);
}
// Pattern column 1, rows 1..9: the announced balls.
inline QRgb FixtureAnnounced(int row) {
    return qRgb(100, 40 + 20 * row, 200);
}
// Number sheet: each digit is a block of its colour on white.
inline QRgb FixtureDigit(int digit) {
    return qRgb(200, 10 + 20 * digit, 10);
}

// Inside a marker or digit cell: the white part (left out when masked) and the coloured part.
inline constexpr QPoint MarkerEdge{1, 1};
inline constexpr QPoint MarkerHole{16, 16};
inline constexpr QPoint MarkerNearWhite{6, 6};
inline constexpr QPoint DigitInk{8, 12};
inline constexpr QPoint DigitPaper{1, 1};

// Marks the device pixel (1, 0) of every cell of a scaled sheet.
inline void AddFineDetail(QImage& image, QSize cell, int scale) {
    if (scale == 1) {
        return;
    }
    for (int y = 0; y < image.height(); y += cell.height() * scale) {
        for (int x = 0; x < image.width(); x += cell.width() * scale) {
            image.setPixel(x + 1, y, FixtureFine);
        }
    }
}

inline QImage FixtureBackSheet(int scale = 1) {
    QImage image(GameParams::ClientWidth * scale, GameParams::ClientHeight * scale,
                 QImage::Format_RGB32);
    image.fill(FixtureBack);
    AddFineDetail(image, QSize(GameParams::CellSize, GameParams::CellSize), scale);
    return image;
}

inline QImage FixturePatternSheet(int scale = 1) {
    const int cell = GameParams::CellSize * scale;
    QImage image(2 * cell, (GameParams::Colors + 1) * cell, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int row = 0; row <= GameParams::Colors; ++row) {
        painter.fillRect(0, row * cell, cell, cell, QColor(FixtureBall(row)));
        painter.fillRect(cell, row * cell, cell, cell, QColor(FixtureAnnounced(row)));
    }
    // The marker: a frame of 4 pixels around a white hole, with one near-white pixel.
    const int edge = 4 * scale;
    painter.fillRect(cell, 0, cell, cell, QColor(FixtureMarker));
    painter.fillRect(cell + edge, edge, cell - 2 * edge, cell - 2 * edge, QColor(FixtureWhite));
    const QPoint nearWhite = MarkerNearWhite * scale;
    painter.fillRect(cell + nearWhite.x(), nearWhite.y(), scale, scale, QColor(FixtureNearWhite));
    painter.end();
    AddFineDetail(image, QSize(GameParams::CellSize, GameParams::CellSize), scale);
    return image;
}

inline QImage FixtureNumberSheet(int scale = 1) {
    const int w = GameParams::DigitWidth * scale;
    const int h = GameParams::DigitHeight * scale;
    const int edge = 4 * scale;
    QImage image(10 * w, h, QImage::Format_RGB32);
    image.fill(FixtureWhite);
    QPainter painter(&image);
    for (int digit = 0; digit < 10; ++digit) {
        painter.fillRect(digit * w + edge, edge, w - 2 * edge, h - 2 * edge,
                         QColor(FixtureDigit(digit)));
    }
    painter.end();
    AddFineDetail(image, QSize(GameParams::DigitWidth, GameParams::DigitHeight), scale);
    return image;
}

// Writes back.bmp, pattern.bmp and number.bmp into the folder, or the PNG files back@2x.png and
// so on.
inline bool WriteFixtureSheets(const QDir& folder, int scale = 1) {
    const QString suffix =
        scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@%1x.png").arg(scale);
    const char* format = scale == 1 ? "BMP" : "PNG";
    const auto name = [&](const char* base) { return folder.filePath(base + suffix); };
    return FixtureBackSheet(scale).save(name("back"), format) &&
           FixturePatternSheet(scale).save(name("pattern"), format) &&
           FixtureNumberSheet(scale).save(name("number"), format);
}

// Top-left corner of a board cell in the frame.
inline QPoint CellOrigin(int x, int y) {
    return {GameParams::BoardLeft + GameParams::CellSize * x,
            GameParams::BoardTop + GameParams::CellSize * y};
}
inline QPoint CellCenter(int x, int y) {
    return CellOrigin(x, y) + QPoint(GameParams::CellSize / 2, GameParams::CellSize / 2);
}

}  // namespace tarvo::testing
