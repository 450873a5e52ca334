// The game's pictures: the window background, the ball and digit sheets, the two dialog
// pictures and the window icon, all drawn from code so they can be regenerated exactly.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace assetgen {

// Loads the DejaVu faces used for titles and labels; false when the font files are missing.
bool LoadFonts();
QFont TextFont(qreal pixelSize, bool bold);

QColor BallColor(int colour);  // colour 1..9
bool BallIsLight(int colour);

// A shaded ball with its colour glyph; fade lightens it towards the announced look.
void DrawBall(QPainter& p, QPointF centre, qreal radius, int colour, qreal fade = 0.0,
              bool shadow = true);
// The title "Tarvo!" with a ball for its "o", centred on the given point.
void DrawTitle(QPainter& p, QPointF centre, qreal height);

// Each picture at scale 1, 2 or 3: the same layout in scale x scale device pixels per layout
// pixel, drawn afresh at that size.
QImage MakeBack(int scale = 1);
QImage MakePattern(int scale = 1);
QImage MakeNumbers(int scale = 1);
QImage MakeAbout(int scale = 1);
QImage MakeGameOver(int scale = 1);
QImage MakeIcon(int size);

// The flat colour behind the counter digits, which the digit edges are blended against.
QColor CounterPanelColor();

}  // namespace assetgen
