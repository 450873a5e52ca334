// The checks a 1x bitmap passes before the image reader sees it. The reader fills the missing
// rows of a cut-off bitmap itself, and run-length coding lets a tiny file claim a huge picture:
// both are turned away here, from the header and the file's size alone.
#pragma once

#include <QByteArray>
#include <QSize>
#include <cstdint>

namespace tarvo {

// How many bytes of the file's start the checks read.
inline constexpr qsizetype BitmapHeaderBytes = 64;

// The most pixels a picture expected at least minSize may have. Generous, so that art drawn
// for dense screens at several times the size passes, yet a forged header is turned away before
// the reader allocates what it claims.
std::int64_t PixelBudget(QSize minSize);

// Whether a file of fileSize bytes, starting with head, may go to the image reader as a picture
// of at least minSize: no larger than an honest bitmap within the budget, and, where head is a
// bitmap header, promising no more pixels than the budget and holding every row it promises. A
// header it cannot read is left for the reader to judge.
bool BitmapMayBeRead(const QByteArray& head, std::uint64_t fileSize, QSize minSize);

}  // namespace tarvo
