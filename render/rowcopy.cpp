#include "render/rowcopy.h"

#include <QRgb>
#include <cstddef>
#include <cstring>

#include "engine/game.h"

namespace tarvo {

using GameParams::CellSize;
using GameParams::KeyColor;

namespace {

// Copies rows of a known width: a fixed size lets the copy be inlined.
template <std::size_t RowBytes>
void CopyRows(const uchar* in, qsizetype inStride, uchar* out, qsizetype outStride, int rows) {
    for (int line = 0; line < rows; ++line, in += inStride, out += outStride) {
        std::memcpy(out, in, RowBytes);
    }
}

// Rows of Block to 2 * Block bytes: each is two copies of Block bytes, the second ending at the
// row's end, so both are inlined whatever the length.
template <std::size_t Block>
void CopyRowsInTwo(const uchar* in, qsizetype inStride, uchar* out, qsizetype outStride,
                   std::size_t rowBytes, int rows) {
    const std::size_t tail = rowBytes - Block;
    for (int line = 0; line < rows; ++line, in += inStride, out += outStride) {
        std::memcpy(out, in, Block);
        std::memcpy(out + tail, in + tail, Block);
    }
}

}  // namespace

// On x86-64, copies built for AVX-512 and AVX2 are picked where the processor has them: fewer,
// wider moves for the same pixels. Other processors build the plain copy alone.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define TARVO_WIDE_COPIES [[gnu::target_clones("avx512f", "avx2", "default")]]
#endif
#endif
#ifndef TARVO_WIDE_COPIES
#define TARVO_WIDE_COPIES
#endif

// Copies rows of pixels, leaving out the key colour unless opaque.
TARVO_WIDE_COPIES void CopyPixels(const uchar* in, qsizetype inStride, uchar* out,
                                  qsizetype outStride, int width, int rows, bool opaque) {
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    if (opaque) {
        // Whole board cells are most of a frame.
        constexpr std::size_t Cell = CellSize * sizeof(QRgb);
        switch (rowBytes) {
            case Cell:
                return CopyRows<Cell>(in, inStride, out, outStride, rows);
            case 2 * Cell:
                return CopyRows<2 * Cell>(in, inStride, out, outStride, rows);
            case 3 * Cell:
                return CopyRows<3 * Cell>(in, inStride, out, outStride, rows);
            default:
                break;
        }
    }
    if (opaque && rowBytes >= 16 && rowBytes <= 64) {
        // The bands beside the board: hundreds of rows of a few pixels, where a call to memcpy
        // costs more than the copy. Two fixed-size copies that may overlap cover any length.
        return rowBytes >= 32 ? CopyRowsInTwo<32>(in, inStride, out, outStride, rowBytes, rows)
                              : CopyRowsInTwo<16>(in, inStride, out, outStride, rowBytes, rows);
    }
    for (int line = 0; line < rows; ++line, in += inStride, out += outStride) {
        if (opaque) {
            std::memcpy(out, in, rowBytes);
            continue;
        }
        const auto* from32 = reinterpret_cast<const QRgb*>(in);
        auto* to32 = reinterpret_cast<QRgb*>(out);
        for (int i = 0; i < width; ++i) {
            // The key colour is left out by a mask rather than a branch, so the loop
            // vectorises.
            const QRgb pixel = from32[i];
            const QRgb keep = (pixel & 0xFFFFFFu) == KeyColor ? QRgb{0} : ~QRgb{0};
            to32[i] = (pixel & keep) | (to32[i] & ~keep);
        }
    }
}

}  // namespace tarvo
