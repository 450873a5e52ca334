#include "render/densepng.h"

#include <png.h>
#include <unistd.h>

#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fileio/regularfile.h"

namespace tarvo {

namespace {

constexpr std::uint64_t ChunkRoom = 64 * 1024;
// The most libpng may hold of one chunk, or inflate from one. The chunks it keeps (the palette,
// transparency) are a few hundred bytes and the rest are skipped; this holds should a later
// libpng come to know, and keep, a chunk of another kind.
constexpr png_alloc_size_t MaxHeldChunk = 64 * 1024;

// What libpng's callbacks share with the reader: the file or the bytes held in memory, and why
// it gave up.
struct Source {
    int fd = -1;
    const uchar* bytes = nullptr;
    std::size_t left = 0;
    char why[160] = "";
};

void ReadFromFile(png_structp png, png_bytep out, std::size_t length) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (source.bytes != nullptr) {
        if (length > source.left) {
            png_error(png, "the file ends early");
        }
        std::memcpy(out, source.bytes, length);
        source.bytes += length;
        source.left -= length;
        return;
    }
    while (length > 0) {
        const ssize_t got = ::read(source.fd, out, length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            png_error(png, got == 0 ? "the file ends early" : "the file cannot be read");
        }
        out += got;
        length -= static_cast<std::size_t>(got);
    }
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto& source = *static_cast<Source*>(png_get_error_ptr(png));
    std::snprintf(source.why, sizeof source.why, "%s", message);
    png_longjmp(png, 1);
}

// libpng's warnings are about chunks the game skips or a picture it reads anyway.
void OnWarning(png_structp, png_const_charp) {}

// libpng leaves a failed read by a long jump to the setjmp below: the two steps hold nothing
// that needs its destructor run, and the objects they fill belong to the caller.

// The chunks up to the pixels, with every one the game does not draw skipped unread into memory.
bool ReadHeader(png_structp png, png_infop info, QSize size) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_user_limits(png, static_cast<png_uint_32>(size.width()),
                        static_cast<png_uint_32>(size.height()));
    png_set_chunk_malloc_max(png, MaxHeldChunk);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's own CRC already checks the bytes; zlib's second checksum of the same
    // pixels is a twentieth of the start on a dense screen.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    return true;
}

// Whatever the pixels' layout, they come out as 8-bit RGB with a filler byte: QImage's RGB32 in
// memory. Returns the number of interlace passes.
int SetRgb32(png_structp png, png_infop info, std::size_t rowBytes) {
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != rowBytes) {
        png_error(png, "an unexpected row layout");
    }
    return passes;
}

bool ReadPixels(png_structp png, png_infop info, png_bytepp rows, std::size_t rowBytes) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    SetRgb32(png, info, rowBytes);
    png_read_image(png, rows);
    return true;
}

// Whether the rows are plain 8-bit RGB, as the game's own pictures are: then they are read as
// they are stored and widened here, a good deal faster than libpng's own byte-order and filler
// steps.
bool PlainRgb(png_structp png, png_infop info) {
    return png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB &&
           png_get_bit_depth(png, info) == 8 &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
           png_get_valid(png, info, PNG_INFO_tRNS) == 0;
}

// Built also for SSSE3 and AVX2, picked by the processor at load, where a byte shuffle widens
// several pixels at once: a plain x86-64 build widens one at a time, which was a quarter of
// decoding the dense pictures at start.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define TARVO_SHUFFLED_PIXELS [[gnu::target_clones("avx2", "ssse3", "default")]]
#endif
#endif
#ifndef TARVO_SHUFFLED_PIXELS
#define TARVO_SHUFFLED_PIXELS
#endif

TARVO_SHUFFLED_PIXELS void WidenRgb(const png_byte* rgb, std::size_t pixels, png_bytep out) {
    auto* pixel = reinterpret_cast<QRgb*>(out);
    for (std::size_t i = 0; i < pixels; ++i, rgb += 3) {
        pixel[i] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
}

// The rows one at a time through one row of memory (rgb: three quarters of one, for plain RGB
// rows), handed to visit as they come; rows past last are not decoded. *interlaced is set, and
// nothing read, when the rows only come whole in several passes.
bool ReadRows(png_structp png, png_infop info, png_bytep row, png_bytep rgb, std::size_t rowBytes,
              int last, const DensePngRows& visit, bool* interlaced) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    if (PlainRgb(png, info)) {
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != rowBytes / 4 * 3) {
            png_error(png, "an unexpected row layout");
        }
        for (int y = 0; y <= last; ++y) {
            png_read_row(png, rgb, nullptr);
            WidenRgb(rgb, rowBytes / 4, row);
            visit(y, row);
        }
        return true;
    }
    *interlaced = SetRgb32(png, info, rowBytes) > 1;
    for (int y = 0; !*interlaced && y <= last; ++y) {
        png_read_row(png, row, nullptr);
        visit(y, row);
    }
    return true;
}

class PngReader {
public:
    explicit PngReader(Source& source)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {
        if (info_ != nullptr) {
            png_set_read_fn(png_, &source, ReadFromFile);
        }
    }
    ~PngReader() { png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool Ready() const { return info_ != nullptr; }
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

}  // namespace

std::uint64_t MaxDensePngBytes(QSize size) {
    constexpr std::uint64_t WidestPixel = 8;
    const auto width = static_cast<std::uint64_t>(std::max(size.width(), 0));
    const auto height = static_cast<std::uint64_t>(std::max(size.height(), 0));
    return 2 * height * (1 + width * WidestPixel) + ChunkRoom;
}

namespace {

DensePngFailure Failure(std::string why) {
    return DensePngFailure{false, std::move(why)};
}

// With the signature read: the header, the size checked, then decode(png, info, rowBytes)
// reads the pixels; false from it is libpng's failure, told in source.why.
template <typename Decode>
std::optional<DensePngFailure> DecodePng(Source& source, QSize size, Decode&& decode) {
    PngReader reader(source);
    if (!reader.Ready()) {
        return Failure("out of memory");
    }
    png_set_sig_bytes(reader.Png(), 8);
    if (!ReadHeader(reader.Png(), reader.Info(), size)) {
        return Failure(source.why);
    }
    const QSize found(static_cast<int>(png_get_image_width(reader.Png(), reader.Info())),
                      static_cast<int>(png_get_image_height(reader.Png(), reader.Info())));
    if (found != size) {
        return Failure("measures " + std::to_string(found.width()) + " x " +
                       std::to_string(found.height()) + " instead of " +
                       std::to_string(size.width()) + " x " + std::to_string(size.height()));
    }
    if (!decode(reader.Png(), reader.Info(), static_cast<std::size_t>(size.width()) * 4)) {
        return Failure(source.why[0] != '\0' ? source.why : "out of memory");
    }
    return std::nullopt;
}

// The file opened and checked before anything is decoded: a regular file no larger than the
// picture could need, starting with the PNG signature, which is read.
std::variant<OpenedFile, DensePngFailure> OpenDensePng(const std::filesystem::path& file,
                                                       QSize size) {
    auto opened = OpenRegularFile(file);
    if (const auto* failure = std::get_if<FileFailure>(&opened)) {
        return DensePngFailure{failure->reason == FileFailure::Missing, failure->Text()};
    }
    OpenedFile& handle = std::get<OpenedFile>(opened);
    if (handle.size > MaxDensePngBytes(size)) {
        return Failure("larger than a picture of its size needs (" + std::to_string(handle.size) +
                       " bytes)");
    }
    png_byte signature[8] = {};
    if (::read(handle.handle.Get(), signature, sizeof signature) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        return Failure("not a PNG picture");
    }
    return std::move(handle);
}

// The whole picture into image.
std::optional<DensePngFailure> DecodeWhole(Source& source, QSize size, QImage& image) {
    return DecodePng(source, size, [&](png_structp png, png_infop info, std::size_t row) {
        // Made only once the header has passed: the picture is all the memory it takes.
        image = QImage(size, QImage::Format_RGB32);
        if (image.isNull()) {
            return false;
        }
        std::vector<png_bytep> rows(static_cast<std::size_t>(size.height()));
        for (int y = 0; y < size.height(); ++y) {
            rows[static_cast<std::size_t>(y)] = image.scanLine(y);
        }
        return ReadPixels(png, info, rows.data(), row);
    });
}

}  // namespace

std::variant<QImage, DensePngFailure> ReadDensePng(const std::filesystem::path& file, QSize size) {
    auto opened = OpenDensePng(file, size);
    if (auto* failure = std::get_if<DensePngFailure>(&opened)) {
        return std::move(*failure);
    }
    Source source;
    source.fd = std::get<OpenedFile>(opened).handle.Get();
    QImage image;
    auto failure = DecodeWhole(source, size, image);
    if (failure) {
        return std::move(*failure);
    }
    return image;
}

std::variant<QByteArray, DensePngFailure> ReadDensePngFile(const std::filesystem::path& file,
                                                           QSize size) {
    auto opened = OpenDensePng(file, size);
    if (auto* failure = std::get_if<DensePngFailure>(&opened)) {
        return std::move(*failure);
    }
    const OpenedFile& handle = std::get<OpenedFile>(opened);
    // Within MaxDensePngBytes, so it fits.
    QByteArray bytes(static_cast<qsizetype>(handle.size), Qt::Uninitialized);
    std::memcpy(bytes.data(), "\x89PNG\r\n\x1a\n", 8);
    qsizetype have = 8;
    while (have < bytes.size()) {
        const ssize_t got = ::read(handle.handle.Get(), bytes.data() + have,
                                   static_cast<std::size_t>(bytes.size() - have));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return Failure(got == 0 ? "the file ends early" : "the file cannot be read");
        }
        have += got;
    }
    return bytes;
}

std::optional<DensePngFailure> VisitDensePngRows(const QByteArray& bytes, QSize size, int last,
                                                 const DensePngRows& visit) {
    if (bytes.size() < 8 ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8) != 0) {
        return Failure("not a PNG picture");
    }
    Source source;
    source.bytes = reinterpret_cast<const uchar*>(bytes.constData()) + 8;
    source.left = static_cast<std::size_t>(bytes.size()) - 8;
    last = std::min(last, size.height() - 1);
    std::vector<png_byte> row;
    std::vector<png_byte> rgb;
    bool interlaced = false;
    auto failure = DecodePng(source, size, [&](png_structp png, png_infop info, std::size_t n) {
        row.resize(n);
        rgb.resize(n / 4 * 3);
        return ReadRows(png, info, row.data(), rgb.data(), n, last, visit, &interlaced);
    });
    if (failure || !interlaced || last < 0) {
        return failure;
    }
    // Interlaced rows come whole only once every pass is read: the whole picture, then its rows.
    source.bytes = reinterpret_cast<const uchar*>(bytes.constData()) + 8;
    source.left = static_cast<std::size_t>(bytes.size()) - 8;
    QImage image;
    failure = DecodeWhole(source, size, image);
    if (!failure) {
        for (int y = 0; y <= last; ++y) {
            visit(y, image.constScanLine(y));
        }
    }
    return failure;
}

}  // namespace tarvo
