// The reading of the PNG pictures made for dense screens, with libpng under the game's own
// bounds. A PNG file may carry any number of text chunks, colour profiles and chunks of its own
// beside its pixels, compressed to a thousandth of what they inflate to; the game draws only the
// pixels. So the file must be of the size expected before anything is allocated, it may hold no
// more bytes than such a picture could honestly need, and every chunk but the pixels and the
// palette is skipped as it is read, never inflated or kept.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace tarvo {

// The most bytes a PNG file of a picture of size may hold: twice its pixels in the widest form
// the format has (16 bits for each of four channels, and a filter byte a row), and 64 KiB for
// the chunks around them.
std::uint64_t MaxDensePngBytes(QSize size);

struct DensePngFailure {
    bool missing = false;  // no file under the name: nothing to tell anyone
    std::string why;
};

// The PNG file as an RGB32 picture of exactly size, in whatever layout the file stores it
// (palette, grey, 1 to 16 bits a channel, with or without alpha, interlaced or not), or why
// not. Only a regular file is read. Its memory is the picture itself and a few of its rows.
std::variant<QImage, DensePngFailure> ReadDensePng(const std::filesystem::path& file, QSize size);

// The file's bytes, for a picture decoded again later rather than kept decoded: a dense
// picture's file is a tenth of its pixels or less. Checked as ReadDensePng checks the file
// before it decodes (a regular file, within MaxDensePngBytes, the PNG signature); the rest is
// checked as the bytes are decoded.
std::variant<QByteArray, DensePngFailure> ReadDensePngFile(const std::filesystem::path& file,
                                                           QSize size);

// Called with each row's number and its pixels as RGB32, valid only during the call.
using DensePngRows = std::function<void(int y, const uchar* row)>;

// Decodes bytes read by ReadDensePngFile, with the bounds of ReadDensePng, handing rows 0 to
// last to visit in order. Its memory is one row (the whole picture for an interlaced file,
// whose rows come whole only at the end). A failure may come after some rows were visited.
std::optional<DensePngFailure> VisitDensePngRows(const QByteArray& bytes, QSize size, int last,
                                                 const DensePngRows& visit);

}  // namespace tarvo
