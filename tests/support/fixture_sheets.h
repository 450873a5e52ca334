// Small sprite sheets of the right sizes for tests: every sprite is a solid, distinct colour, so
// one pixel of the frame tells which sprite is there.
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

inline QImage FixtureBackSheet() {
    QImage image(GameParams::ClientWidth, GameParams::ClientHeight, QImage::Format_RGB32);
    image.fill(FixtureBack);
    return image;
}

inline QImage FixturePatternSheet() {
    const int cell = GameParams::CellSize;
    QImage image(2 * cell, (GameParams::Colors + 1) * cell, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int row = 0; row <= GameParams::Colors; ++row) {
        painter.fillRect(0, row * cell, cell, cell, QColor(FixtureBall(row)));
        painter.fillRect(cell, row * cell, cell, cell, QColor(FixtureAnnounced(row)));
    }
    // The marker: a frame of 4 pixels around a white hole, with one near-white pixel.
    painter.fillRect(cell, 0, cell, cell, QColor(FixtureMarker));
    painter.fillRect(cell + 4, 4, cell - 8, cell - 8, QColor(FixtureWhite));
    painter.end();
    image.setPixel(cell + MarkerNearWhite.x(), MarkerNearWhite.y(), FixtureNearWhite);
    return image;
}

inline QImage FixtureNumberSheet() {
    const int w = GameParams::DigitWidth;
    const int h = GameParams::DigitHeight;
    QImage image(10 * w, h, QImage::Format_RGB32);
    image.fill(FixtureWhite);
    QPainter painter(&image);
    for (int digit = 0; digit < 10; ++digit) {
        painter.fillRect(digit * w + 4, 4, w - 8, h - 8, QColor(FixtureDigit(digit)));
    }
    return image;
}

// Writes back.bmp, pattern.bmp and number.bmp into the folder.
inline bool WriteFixtureSheets(const QDir& folder) {
    return FixtureBackSheet().save(folder.filePath("back.bmp"), "BMP") &&
           FixturePatternSheet().save(folder.filePath("pattern.bmp"), "BMP") &&
           FixtureNumberSheet().save(folder.filePath("number.bmp"), "BMP");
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
