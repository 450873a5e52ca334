// The copy under every sprite and background band: rows of 32-bit pixels from a sheet into the
// frame, plain or leaving out the key colour, built for the widest moves the processor has.
#pragma once

#include <QtGlobal>

namespace tarvo {

// Copies width pixels of each of rows rows; masked (not opaque) leaves out every pixel of the
// key colour, so the frame shows through there.
void CopyPixels(const uchar* in, qsizetype inStride, uchar* out, qsizetype outStride, int width,
                int rows, bool opaque);

}  // namespace tarvo
