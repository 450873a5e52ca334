#include "render/frame.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <optional>

#include "persist/regularfile.h"

namespace tarvo {

using namespace GameParams;

namespace {

constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr int PatternColumns = 2;
constexpr int PatternRows = Colors + 1;
constexpr int NumberColumns = 10;
constexpr std::size_t CellRowBytes = CellSize * sizeof(QRgb);

// Every pixel of exactly the key colour becomes fully transparent; all others stay opaque.
QImage MaskKeyColor(const QImage& sheet) {
    QImage masked = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = 0xFF000000u | KeyColor;
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if (line[x] == key) {
                line[x] = 0;
            }
        }
    }
    return masked;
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
bool PixelRowsComplete(const QByteArray& bytes, const BitmapHeader& header) {
    constexpr std::uint32_t Uncompressed = 0;
    constexpr std::uint32_t BitFields = 3;
    if ((header.compression != Uncompressed && header.compression != BitFields) ||
        header.width <= 0) {
        return true;
    }
    const std::int64_t rowBytes = (header.width * header.bitCount + 31) / 32 * 4;
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    const std::int64_t available = static_cast<std::int64_t>(bytes.size()) - header.pixelsAt;
    // Divided rather than multiplied: a forged header's sizes would overflow.
    return available >= 0 && (rows == 0 || rowBytes <= available / rows);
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

QString SheetError::Text() const {
    QString text = QString::fromLocal8Bit(what());
    if (!text.contains(file_)) {
        text += QStringLiteral(": ") + file_;
    }
    return text;
}

Renderer::Renderer(const Game& game) : game_(game) {
    frame_ = QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
    frame_.fill(Gray);
}

QImage Renderer::LoadBitmap(const QString& path, QSize minSize) {
    const std::int64_t budget = PixelBudget(minSize);
    // Four bytes a pixel and room for the headers and a palette: no honest bitmap is larger.
    constexpr std::int64_t HeaderRoom = 64 * 1024;
    const auto read = ReadRegularFile(QFile::encodeName(path).toStdString(),
                                      static_cast<std::size_t>(4 * budget + HeaderRoom));
    if (const auto* failure = std::get_if<FileFailure>(&read)) {
        if (failure->tooLarge) {
            throw SheetError("Bitmap image is not valid", path);
        }
        throw SheetError("Cannot open file " + path.toStdString(), path);
    }
    const auto& data = std::get<std::vector<char>>(read);
    const QByteArray bytes =
        QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
    const std::optional<BitmapHeader> header = ReadBitmapHeader(bytes);
    QImage image;
    // A header the reader cannot size is left for the reader to judge.
    if ((header && (!WithinBudget(*header, budget) || !PixelRowsComplete(bytes, *header))) ||
        !image.loadFromData(bytes, "BMP") || image.width() < minSize.width() ||
        image.height() < minSize.height()) {
        throw SheetError("Bitmap image is not valid", path);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

void Renderer::SetUpSheets(const QDir& folder) {
    QSize cell[SheetCount];
    cell[FrameBitmap] = QSize(ClientWidth, ClientHeight);
    cell[BackSheet] = cell[FrameBitmap];
    cell[PatternSheet] = QSize(CellSize, CellSize);
    cell[NumberSheet] = QSize(DigitWidth, DigitHeight);

    const QImage number =
        LoadBitmap(folder.filePath(NumberFile), QSize(NumberColumns * DigitWidth, DigitHeight));
    const QImage pattern = LoadBitmap(folder.filePath(PatternFile),
                                      QSize(PatternColumns * CellSize, PatternRows * CellSize));
    const QImage back = LoadBitmap(folder.filePath(BackFile), cell[BackSheet]);

    for (int s = 0; s < SheetCount; ++s) {
        cell_[s] = cell[s];
    }
    opaque_[NumberSheet] = number;
    opaque_[PatternSheet] = pattern;
    opaque_[BackSheet] = back;
    for (int s : {BackSheet, PatternSheet, NumberSheet}) {
        masked_[s] = MaskKeyColor(opaque_[s]);
    }
    frame_ = QImage(cell_[FrameBitmap], QImage::Format_RGB32);
    frame_.fill(Gray);
    ready_ = true;
}

void Renderer::DrawSprite(int x, int y, int sheet, int column, int row, bool opaque) {
    if (sheet <= FrameBitmap || sheet >= SheetCount) {
        return;
    }
    const QSize size = cell_[sheet];
    CopyCell(opaque ? opaque_[sheet] : masked_[sheet],
             QRect(column * size.width(), row * size.height(), size.width(), size.height()),
             QPoint(x, y), opaque);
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
    // would cost more than the pixels. Both images hold 32-bit pixels; a masked sheet's key
    // colour is the only thing with no alpha.
    const int left = from.x() + (to.x() - x);
    const int top = from.y() + (to.y() - y);
    const qsizetype inStride = source.bytesPerLine();
    const qsizetype outStride = frame_.bytesPerLine();
    const uchar* in = source.constBits() + top * inStride + left * qsizetype{sizeof(QRgb)};
    uchar* out = frame_.bits() + to.y() * outStride + to.x() * qsizetype{sizeof(QRgb)};
    const auto rowBytes = static_cast<std::size_t>(to.width()) * sizeof(QRgb);
    if (opaque && rowBytes == CellRowBytes) {
        // Whole board cells, most of a frame: a fixed size lets the copy be inlined.
        for (int line = 0; line < to.height(); ++line, in += inStride, out += outStride) {
            std::memcpy(out, in, CellRowBytes);
        }
        return;
    }
    for (int line = 0; line < to.height(); ++line, in += inStride, out += outStride) {
        if (opaque) {
            std::memcpy(out, in, rowBytes);
            continue;
        }
        const auto* from32 = reinterpret_cast<const QRgb*>(in);
        auto* to32 = reinterpret_cast<QRgb*>(out);
        for (int i = 0; i < to.width(); ++i) {
            if (qAlpha(from32[i]) != 0) {
                to32[i] = from32[i];
            }
        }
    }
}

void Renderer::DrawBoard() {
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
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

void Renderer::DrawBackground() {
    // The board's cells cover it whole, so the picture goes only around the board and under
    // the cells that draw nothing; the frame comes out as if it had been copied everywhere.
    const QImage& back = opaque_[BackSheet];
    const int boardRight = BoardLeft + Cols * CellSize;
    const int boardBottom = BoardTop + Rows * CellSize;
    const QRect around[] = {
        QRect(0, 0, ClientWidth, BoardTop),
        QRect(0, boardBottom, ClientWidth, ClientHeight - boardBottom),
        QRect(0, BoardTop, BoardLeft, boardBottom - BoardTop),
        QRect(boardRight, BoardTop, ClientWidth - boardRight, boardBottom - BoardTop),
    };
    for (const QRect& band : around) {
        CopyCell(back, band, band.topLeft(), true);
    }
    const QRect sheet = opaque_[PatternSheet].rect();
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            const std::int32_t v = game_.Board[x][y];
            if (v < Colors + 1 && sheet.contains(QRect(0, v * CellSize, CellSize, CellSize))) {
                continue;
            }
            const QRect cell(BoardLeft + CellSize * x, BoardTop + CellSize * y, CellSize, CellSize);
            CopyCell(back, cell, cell.topLeft(), true);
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
