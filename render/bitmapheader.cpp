/*
 * Judges a bitmap by the first bytes of its file and the file's size, before any pixel is decoded.
 * BitmapMayBeRead first limits the file's size, then has the header parsed and its claimed
 * dimensions held against the pixel budget and the bytes present. The sums use 64 bits and
 * divisions, since every header value may be false.
 */
#include "render/bitmapheader.h"

#include <algorithm>
#include <optional>
#include <span>

#include "bytes/byteorder.h"

namespace tarvo {

namespace {

// What a bitmap's header claims, read before any pixel is decoded.
struct BitmapHeader {
    std::uint32_t pixelsAt = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative for a top-down bitmap
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
};

std::optional<BitmapHeader> ReadBitmapHeader(const QByteArray& head) {
    // The last field read is the compression, four bytes at 30, so 34 bytes cover both header
    // forms.
    constexpr qsizetype InfoHeaderEnd = 34;
    if (head.size() < InfoHeaderEnd || !head.startsWith("BM")) {
        return std::nullopt;
    }
    const std::span<const char> bytes(head.constData(), static_cast<std::size_t>(head.size()));
    const auto at = [&](std::size_t offset, std::size_t size) {
        return ReadLittleEndian(bytes, offset, size);
    };
    BitmapHeader header;
    header.pixelsAt = at(10, 4);
    // A header size of 12 marks the old core header, with 16-bit dimensions and no compression
    // field; compression then stays 0 and its rows are checked as uncompressed.
    if (at(14, 4) == 12) {
        header.width = static_cast<std::int16_t>(at(18, 2));
        header.height = static_cast<std::int16_t>(at(20, 2));
        header.bitCount = at(24, 2);
    } else {
        header.width = static_cast<std::int32_t>(at(18, 4));
        header.height = static_cast<std::int32_t>(at(22, 4));
        header.bitCount = at(28, 2);
        header.compression = at(30, 4);
    }
    return header;
}

// An uncompressed bitmap must hold every row its header promises.
bool PixelRowsComplete(std::uint64_t fileSize, const BitmapHeader& header) {
    constexpr std::uint32_t Uncompressed = 0;
    constexpr std::uint32_t BitFields = 3;
    // The length of run-length coded rows can't be told from the dimensions, so other compressions
    // pass here.
    if ((header.compression != Uncompressed && header.compression != BitFields) ||
        header.width <= 0) {
        return true;
    }
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, giving 103 / 32 * 4 = 12
    // bytes. Ten such rows need 120 bytes; with 119, 119 / 10 = 11 is below 12 and the bitmap is
    // refused.
    const std::int64_t rowBytes = (header.width * header.bitCount + 31) / 32 * 4;
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    const std::int64_t available = static_cast<std::int64_t>(fileSize) - header.pixelsAt;
    // Divided rather than multiplied: a forged header's sizes would overflow.
    return available >= 0 && (rows == 0 || rowBytes <= available / rows);
}

bool WithinBudget(const BitmapHeader& header, std::int64_t budget) {
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    // Divides so that no product can overflow: with a budget of 4194304, a width of 4096 allows
    // 1024 rows. Zero width is let through before the division.
    return header.width <= budget && rows <= budget &&
           (header.width == 0 || rows <= budget / header.width);
}

}  // namespace

std::int64_t PixelBudget(QSize minSize) {
    constexpr std::int64_t PerExpectedPixel = 64;
    constexpr std::int64_t Floor = 2048 * 2048;
    // 64 times the area is eight times each side. The floor decides for small pictures: 100 x 100
    // gives 640000, so 4194304 applies.
    return std::max(PerExpectedPixel * minSize.width() * minSize.height(), Floor);
}

bool BitmapMayBeRead(const QByteArray& head, std::uint64_t fileSize, QSize minSize) {
    const std::int64_t budget = PixelBudget(minSize);
    // Four bytes a pixel and room for the headers and a palette: no honest bitmap is larger.
    constexpr std::int64_t HeaderRoom = 64 * 1024;
    // Applies to files of any format, and keeps fileSize small enough for the signed cast in
    // PixelRowsComplete.
    if (fileSize > static_cast<std::uint64_t>(4 * budget + HeaderRoom)) {
        return false;
    }
    const std::optional<BitmapHeader> header = ReadBitmapHeader(head);
    return !header || (WithinBudget(*header, budget) && PixelRowsComplete(fileSize, *header));
}

}  // namespace tarvo
