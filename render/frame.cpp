#include "render/frame.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "fileio/regularfile.h"

namespace tarvo {

using namespace GameParams;

namespace {

constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr int PatternColumns = 2;
constexpr int PatternRows = Colors + 1;
constexpr int NumberColumns = 10;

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

std::uint32_t LittleEndianAt(const QByteArray& bytes, qsizetype offset, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset + i]))
                 << (8 * i);
    }
    return value;
}

// What a bitmap's header claims, read before any pixel is decoded.
struct BitmapHeader {
    std::uint32_t pixelsAt = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative for a top-down bitmap
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
};

std::optional<BitmapHeader> ReadBitmapHeader(const QByteArray& bytes) {
    constexpr qsizetype InfoHeaderEnd = 34;
    if (bytes.size() < InfoHeaderEnd || !bytes.startsWith("BM")) {
        return std::nullopt;
    }
    BitmapHeader header;
    header.pixelsAt = LittleEndianAt(bytes, 10, 4);
    if (LittleEndianAt(bytes, 14, 4) == 12) {
        header.width = static_cast<std::int16_t>(LittleEndianAt(bytes, 18, 2));
        header.height = static_cast<std::int16_t>(LittleEndianAt(bytes, 20, 2));
        header.bitCount = LittleEndianAt(bytes, 24, 2);
    } else {
        header.width = static_cast<std::int32_t>(LittleEndianAt(bytes, 18, 4));
        header.height = static_cast<std::int32_t>(LittleEndianAt(bytes, 22, 4));
        header.bitCount = LittleEndianAt(bytes, 28, 2);
        header.compression = LittleEndianAt(bytes, 30, 4);
    }
    return header;
}

// The image reader takes a cut-off bitmap and fills the missing rows itself; an uncompressed
// bitmap must hold every row its header promises.
bool PixelRowsComplete(std::uint64_t fileSize, const BitmapHeader& header) {
    constexpr std::uint32_t Uncompressed = 0;
    constexpr std::uint32_t BitFields = 3;
    if ((header.compression != Uncompressed && header.compression != BitFields) ||
        header.width <= 0) {
        return true;
    }
    const std::int64_t rowBytes = (header.width * header.bitCount + 31) / 32 * 4;
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    const std::int64_t available = static_cast<std::int64_t>(fileSize) - header.pixelsAt;
    // Divided rather than multiplied: a forged header's sizes would overflow.
    return available >= 0 && (rows == 0 || rowBytes <= available / rows);
}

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

// The most pixels a picture expected at least minSize may have. Generous, so that art drawn
// for dense screens at several times the size passes, yet a forged header is turned away
// before the reader allocates what it claims. Run-length coding lets a tiny file claim a huge
// picture.
std::int64_t PixelBudget(QSize minSize) {
    constexpr std::int64_t PerExpectedPixel = 64;
    constexpr std::int64_t Floor = 2048 * 2048;
    return std::max(PerExpectedPixel * minSize.width() * minSize.height(), Floor);
}

bool WithinBudget(const BitmapHeader& header, std::int64_t budget) {
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    return header.width <= budget && rows <= budget &&
           (header.width == 0 || rows <= budget / header.width);
}

}  // namespace

int ScaleFor(qreal devicePixelRatio) {
    // A ratio a rounding error above a whole number is that number.
    const int scale = static_cast<int>(std::ceil(devicePixelRatio - 1e-3));
    return std::clamp(scale, 1, MaxScale);
}

QString ScaledFileName(const QString& path, int scale) {
    if (scale == 1) {
        return path;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash) {
        dot = path.size();
    }
    return path.left(dot) + QStringLiteral("@%1x.png").arg(scale);
}

namespace {

// Sets QImageReader's allocation limit, which holds for the whole process, for one read.
class AllocationLimit {
public:
    explicit AllocationLimit(std::int64_t bytes) : before_(QImageReader::allocationLimit()) {
        constexpr std::int64_t MiB = 1024 * 1024;
        QImageReader::setAllocationLimit(static_cast<int>((bytes + MiB - 1) / MiB));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int before_;
};

}  // namespace

QImage LoadScaledBitmap(const QString& path, QSize oneX, int scale) {
    const QSize size = oneX * scale;
    const QString dense = ScaledFileName(path, scale);
    // A regular file only: a pipe or a device would block the reader.
    auto opened = OpenRegularFile(QFile::encodeName(dense).toStdString());
    if (std::holds_alternative<FileFailure>(opened)) {
        return {};
    }
    OpenedFile& handle = std::get<OpenedFile>(opened);
    QFile file;
    if (!file.open(handle.handle.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        return {};
    }
    handle.handle.Release();
    // The header's size must be the one expected before any pixel is decoded, and the reader
    // may allocate no more than that picture.
    QImageReader reader(&file, "PNG");
    if (reader.size() != size) {
        return {};
    }
    const AllocationLimit limit(std::int64_t{4} * size.width() * size.height());
    QImage image;
    if (!reader.read(&image) || image.size() != size) {
        return {};  // the caller draws the 1x picture instead
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QString SheetError::Text() const {
    QString text = QString::fromLocal8Bit(what());
    if (!text.contains(file_)) {
        text += QStringLiteral(": ") + file_;
    }
    return text;
}

Renderer::Renderer(const Game& game) : game_(game) {
    ResetFrame();
}

void Renderer::ResetFrame() {
    const QSize size = QSize(ClientWidth, ClientHeight) * scale_;
    if (frame_.size() != size) {
        frame_ = QImage();  // gone before its successor is made: a 3x frame is 4 MB
        frame_ = QImage(size, QImage::Format_RGB32);
    }
    frame_.setDevicePixelRatio(scale_);
    frame_.fill(Gray);
}

namespace {

// The picture file opened for its reader, once what its header claims has been checked: a regular
// file, no larger than an honest bitmap of the budget's size, promising no more pixels than the
// budget and holding every row it promises. The reader then takes the pixels from the file as it
// decodes, so the file's bytes are never held beside them.
std::unique_ptr<QFile> OpenBitmap(const QString& path, QSize minSize) {
    const std::int64_t budget = PixelBudget(minSize);
    // Four bytes a pixel and room for the headers and a palette: no honest bitmap is larger.
    constexpr std::int64_t HeaderRoom = 64 * 1024;
    auto opened = OpenRegularFile(QFile::encodeName(path).toStdString());
    if (std::holds_alternative<FileFailure>(opened)) {
        throw SheetError("Cannot open file " + path.toStdString(), path);
    }
    OpenedFile& file = std::get<OpenedFile>(opened);
    if (file.size > static_cast<std::uint64_t>(4 * budget + HeaderRoom)) {
        throw SheetError("Bitmap image is not valid", path);
    }
    auto device = std::make_unique<QFile>();
    if (!device->open(file.handle.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        throw SheetError("Cannot open file " + path.toStdString(), path);
    }
    file.handle.Release();
    // Peeked, so the reader still starts at the first byte.
    const std::optional<BitmapHeader> header = ReadBitmapHeader(device->peek(64));
    // A header the reader cannot size is left for the reader to judge.
    if (header && (!WithinBudget(*header, budget) || !PixelRowsComplete(file.size, *header))) {
        throw SheetError("Bitmap image is not valid", path);
    }
    return device;
}

}  // namespace

QImage Renderer::LoadBitmap(const QString& path, QSize minSize) {
    const std::unique_ptr<QFile> file = OpenBitmap(path, minSize);
    QImageReader reader(file.get(), "BMP");
    QImage image;
    if (!reader.read(&image) || image.width() < minSize.width() ||
        image.height() < minSize.height()) {
        throw SheetError("Bitmap image is not valid", path);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QSize Renderer::BitmapSize(const QString& path, QSize minSize) {
    const std::unique_ptr<QFile> file = OpenBitmap(path, minSize);
    QImageReader reader(file.get(), "BMP");
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid() || size.width() < minSize.width() || size.height() < minSize.height()) {
        throw SheetError("Bitmap image is not valid", path);
    }
    return size;
}

namespace {

constexpr const char* SheetFiles[SheetCount] = {nullptr, BackFile, PatternFile, NumberFile};

// The sheet at path for scale: the one made for it where that is usable, else the 1x sheet in
// whole-pixel blocks, as sharp as the 1x picture allows and never blurred. The 1x file is read
// only when it is needed. Throws SheetError when it is needed and unusable.
QImage SheetForScale(const QString& path, QSize oneX, QSize minSize, int scale) {
    if (scale > 1) {
        QImage dense = LoadScaledBitmap(path, oneX, scale);
        if (!dense.isNull()) {
            return dense;
        }
    }
    QImage image = Renderer::LoadBitmap(path, minSize);
    if (scale == 1) {
        return image;
    }
    return image.scaled(oneX * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The background around the board, in logical units: above, below, left and right of it.
constexpr int BoardWidth = Cols * CellSize;
constexpr int BoardHeight = Rows * CellSize;
constexpr QRect BackgroundBands[] = {
    QRect(0, 0, ClientWidth, BoardTop),
    QRect(0, BoardTop + BoardHeight, ClientWidth, ClientHeight - BoardTop - BoardHeight),
    QRect(0, BoardTop, BoardLeft, BoardHeight),
    QRect(BoardLeft + BoardWidth, BoardTop, ClientWidth - BoardLeft - BoardWidth, BoardHeight),
};

QRect Scaled(const QRect& logical, int scale) {
    return {logical.topLeft() * scale, logical.size() * scale};
}

}  // namespace

std::vector<Renderer::BackPiece> Renderer::WholeBack(QImage whole) {
    std::vector<BackPiece> pieces;
    pieces.push_back({whole.rect(), std::move(whole)});
    return pieces;
}

std::vector<Renderer::BackPiece> Renderer::CutBack(QImage whole, int scale) {
    if (scale == 1) {
        return WholeBack(std::move(whole));
    }
    std::vector<BackPiece> pieces;
    // The board's cells cover the rest of the picture with sprites of their own; on a dense
    // screen that rest is most of a large picture.
    for (const QRect& band : BackgroundBands) {
        const QRect area = Scaled(band, scale);
        pieces.push_back({area, whole.copy(area)});
    }
    return pieces;
}

void Renderer::SetUpSheets(const QDir& folder) {
    QSize cell[SheetCount];
    cell[FrameBitmap] = QSize(ClientWidth, ClientHeight);
    cell[BackSheet] = cell[FrameBitmap];
    cell[PatternSheet] = QSize(CellSize, CellSize);
    cell[NumberSheet] = QSize(DigitWidth, DigitHeight);
    QSize minSize[SheetCount];
    minSize[BackSheet] = cell[BackSheet];
    minSize[PatternSheet] = QSize(PatternColumns * CellSize, PatternRows * CellSize);
    minSize[NumberSheet] = QSize(NumberColumns * DigitWidth, DigitHeight);

    // The 1x sheets are required at every scale. On a dense screen each is checked and sized
    // from its header, and decoded only where the sheet made for the scale is unusable, so only
    // the sheets in use are ever loaded.
    QSize oneX[SheetCount];
    QImage sheet[SheetCount];
    for (int s : {NumberSheet, PatternSheet, BackSheet}) {
        const QString path = folder.filePath(QString::fromLatin1(SheetFiles[s]));
        if (scale_ == 1) {
            sheet[s] = LoadBitmap(path, minSize[s]);
            oneX[s] = sheet[s].size();
        } else {
            oneX[s] = BitmapSize(path, minSize[s]);
            sheet[s] = SheetForScale(path, oneX[s], minSize[s], scale_);
        }
    }

    std::vector<BackPiece> back = CutBack(std::move(sheet[BackSheet]), scale_);
    folder_ = folder;
    for (int s = 0; s < SheetCount; ++s) {
        cell_[s] = cell[s];
        minSize_[s] = minSize[s];
        oneX_[s] = oneX[s];
        sheet_[s] = std::move(sheet[s]);
    }
    back_ = std::move(back);
    ResetFrame();
    ready_ = true;
}

void Renderer::SetScale(int scale) {
    scale = std::clamp(scale, 1, MaxScale);
    if (scale == scale_) {
        return;
    }
    const int from = scale_;
    scale_ = scale;
    if (ready_) {
        for (int s : {BackSheet, PatternSheet, NumberSheet}) {
            try {
                QImage sheet = SheetForScale(SheetPath(s), oneX_[s], minSize_[s], scale_);
                if (s == BackSheet) {
                    back_ = CutBack(std::move(sheet), scale_);
                } else {
                    sheet_[s] = std::move(sheet);
                }
            } catch (const SheetError&) {
                // The 1x file has gone since start-up: what is in memory, resized, keeps the
                // game going.
                const auto resize = [&](const QImage& image) {
                    return image.scaled(image.size() / from * scale_, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
                };
                if (s == BackSheet) {
                    for (BackPiece& piece : back_) {
                        piece.area = QRect(piece.area.topLeft() / from * scale_,
                                           piece.area.size() / from * scale_);
                        piece.pixels = resize(piece.pixels);
                    }
                } else {
                    sheet_[s] = resize(sheet_[s]);
                }
            }
        }
    }
    ResetFrame();
}

QString Renderer::SheetPath(int sheet) const {
    return folder_.filePath(QString::fromLatin1(SheetFiles[sheet]));
}

void Renderer::DrawSprite(int x, int y, int sheet, int column, int row, bool opaque) {
    if (sheet <= FrameBitmap || sheet >= SheetCount) {
        return;
    }
    const QSize size = cell_[sheet] * scale_;
    CopyCell(sheet_[sheet],
             QRect(column * size.width(), row * size.height(), size.width(), size.height()),
             QPoint(x, y) * scale_, opaque);
}

void Renderer::CopyCell(const QImage& source, const QRect& from, QPoint at, bool opaque) {
    // A cell outside the sheet (a damaged board value) draws nothing rather than read past it.
    if (source.isNull() || !source.rect().contains(from)) {
        return;
    }
    const int x = at.x();
    const int y = at.y();
    const QRect to = QRect(at, from.size()).intersected(frame_.rect());
    if (to.isEmpty()) {
        return;
    }
    // Plain row copies: a frame is a hundred small sprites, and a painter's set-up for each
    // would cost more than the pixels. Both images hold 32-bit pixels.
    const int left = from.x() + (to.x() - x);
    const int top = from.y() + (to.y() - y);
    const qsizetype inStride = source.bytesPerLine();
    const qsizetype outStride = frame_.bytesPerLine();
    const uchar* in = source.constBits() + top * inStride + left * qsizetype{sizeof(QRgb)};
    uchar* out = frame_.bits() + to.y() * outStride + to.x() * qsizetype{sizeof(QRgb)};
    CopyPixels(in, inStride, out, outStride, to.width(), to.height(), opaque);
}

void Renderer::DrawBoard() {
    // Row by row, so the frame is written in the order it lies in memory.
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Cols; ++x) {
            const std::int32_t v = game_.Board[x][y];
            if (v < Colors + 1) {
                DrawSprite(BoardLeft + CellSize * x, BoardTop + CellSize * y, PatternSheet, 0, v,
                           true);
            }
        }
    }
    if (game_.Selected) {
        DrawSprite(BoardLeft + CellSize * game_.SelX, BoardTop + CellSize * game_.SelY,
                   PatternSheet, 1, 0, false);
    }
}

void Renderer::DrawNextBalls() {
    const int count = std::min<std::int32_t>(game_.NextCount, BallsPerTurn);
    for (int i = 0; i < count; ++i) {
        const TNextBall& ball = game_.NextBalls[i];
        DrawSprite(BoardLeft + CellSize * ball.X, BoardTop + CellSize * ball.Y, PatternSheet, 1,
                   ball.Color, true);
    }
}

int Renderer::DigitAt(std::uint32_t value, int n) {
    for (int i = 1; i < n; ++i) {
        value /= 10;
    }
    return static_cast<int>(value % 10);
}

void Renderer::DrawCounter(std::uint32_t value, int x0, int y, int digits) {
    for (int n = digits; n >= 1; --n) {
        DrawSprite(x0 + DigitWidth * (digits - n), y, NumberSheet, DigitAt(value, n), 0, false);
    }
}

bool Renderer::CopyBack(const QRect& logical) {
    const QRect area = Scaled(logical, scale_);
    for (const BackPiece& piece : back_) {
        if (piece.area.contains(area)) {
            CopyCell(piece.pixels, area.translated(-piece.area.topLeft()), area.topLeft(), true);
            return true;
        }
    }
    return false;
}

void Renderer::DrawBackground() {
    // The board's cells cover it whole, so the picture goes only around the board and under
    // the cells that draw nothing; the frame comes out as if it had been copied everywhere.
    for (const QRect& band : BackgroundBands) {
        CopyBack(band);
    }
    const QRect sheet = sheet_[PatternSheet].rect();
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            const std::int32_t v = game_.Board[x][y];
            if (v < Colors + 1 && sheet.contains(QRect(0, v * CellSize * scale_, CellSize * scale_,
                                                       CellSize * scale_))) {
                continue;
            }
            const QRect cell(BoardLeft + CellSize * x, BoardTop + CellSize * y, CellSize, CellSize);
            if (CopyBack(cell)) {
                continue;
            }
            // No game holds such a value, so on a dense screen the picture under the board is
            // not kept; it is read again the first time one is drawn.
            try {
                back_ = WholeBack(SheetForScale(SheetPath(BackSheet), oneX_[BackSheet],
                                                minSize_[BackSheet], scale_));
            } catch (const SheetError&) {
                // Gone since start-up: the board's empty cell stands in.
                DrawSprite(cell.x(), cell.y(), PatternSheet, 0, 0, true);
                continue;
            }
            CopyBack(cell);
        }
    }
}

void Renderer::ComposeFrame(Depth depth) {
    if (ready_) {
        if (depth == Depth::Full) {
            DrawBackground();
        }
        DrawBoard();
        DrawNextBalls();
        if (depth == Depth::Full) {
            DrawCounter(game_.Score, ScoreX, ScoreY, ScoreDigits);
            DrawCounter(static_cast<std::uint32_t>(game_.RunsRemoved), RunsX, RunsY, RunsDigits);
        }
    }
    if (present_) {
        present_();
    }
}

}  // namespace tarvo
