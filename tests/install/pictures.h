// The game's own pictures as a test expects to find them on screen, and the search for them in
// a capture: exact pixels, so a picture that is scaled, tinted or shifted is not found.
#pragma once

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>

namespace tarvo::testing {

// The part of the first frame that does not depend on the deal: the background and both
// counters at zero, above the board.
QImage FirstFrameStrip(const QDir& assets);

// The frame the main window shows above its status bar before the first deal, while the
// start-up About dialog is open: every cell empty, both counters at zero.
QImage FrameBeforeTheDeal(const QDir& assets);

// The part of the About picture the dialog shows above its button, whose caption is drawn over
// the picture below that line.
QImage AboutPictureAboveButton(const QDir& assets);

// Where needle lies in haystack pixel for pixel, or nothing when it is nowhere. Pixels of
// needle that would fall inside covered (in haystack's coordinates) are not compared, and a
// place counts only when at least minShown of needle's pixels were compared.
std::optional<QPoint> Find(const QImage& haystack, const QImage& needle,
                           const QRect& covered = QRect(), double minShown = 1.0);

}  // namespace tarvo::testing
