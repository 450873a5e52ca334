#include "render/sheets.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <cstdio>
#include <cstring>
#include <memory>
#include <variant>

#include "art/balls.h"
#include "fileio/regularfile.h"
#include "render/background.h"
#include "render/bitmapheader.h"
#include "render/densepng.h"

namespace tarvo {

// The pattern sheet has a row for every ball colour the art names.
static_assert(BallKinds.size() == GameParams::Colors);

namespace {

// The file at path as a device of its own, opened only when it is a regular file: a pipe or a
// device would block the reader. Null when it cannot be opened.
std::unique_ptr<QFile> OpenRegular(const QString& path, std::uint64_t* size) {
    auto opened = OpenRegularFile(QFile::encodeName(path).toStdString());
    if (std::holds_alternative<FileFailure>(opened)) {
        return nullptr;
    }
    OpenedFile& file = std::get<OpenedFile>(opened);
    auto device = std::make_unique<QFile>();
    if (!device->open(file.handle.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        return nullptr;
    }
    file.handle.Release();
    *size = file.size;
    return device;
}

// The bitmap opened for its reader once what its header claims has been checked. The reader
// then takes the pixels from the file as it decodes, so the file's bytes are never held beside
// them.
std::unique_ptr<QFile> OpenBitmap(const QString& path, QSize minSize) {
    std::uint64_t size = 0;
    std::unique_ptr<QFile> device = OpenRegular(path, &size);
    if (!device) {
        throw SheetError("Cannot open file " + path.toStdString(), path);
    }
    // Peeked, so the reader still starts at the first byte.
    if (!BitmapMayBeRead(device->peek(BitmapHeaderBytes), size, minSize)) {
        throw SheetError("Bitmap image is not valid", path);
    }
    return device;
}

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
    QImage image = LoadBitmap(path, minSize);
    if (scale == 1) {
        return image;
    }
    return image.scaled(oneX * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

QString SheetError::Text() const {
    QString text = QString::fromLocal8Bit(what());
    if (!text.contains(file_)) {
        text += QStringLiteral(": ") + file_;
    }
    return text;
}

QImage LoadBitmap(const QString& path, QSize minSize) {
    const std::unique_ptr<QFile> file = OpenBitmap(path, minSize);
    QImageReader reader(file.get(), "BMP");
    QImage image;
    if (!reader.read(&image) || image.width() < minSize.width() ||
        image.height() < minSize.height()) {
        throw SheetError("Bitmap image is not valid", path);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QSize BitmapSize(const QString& path, QSize minSize) {
    const std::unique_ptr<QFile> file = OpenBitmap(path, minSize);
    QImageReader reader(file.get(), "BMP");
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid() || size.width() < minSize.width() || size.height() < minSize.height()) {
        throw SheetError("Bitmap image is not valid", path);
    }
    return size;
}

namespace {

QRect Scaled(const QRect& logical, int scale) {
    return {logical.topLeft() * scale, logical.size() * scale};
}

// The background made for scale, its bands decoded; a null picture when it is unusable.
BackPicture LoadScaledBack(const QString& path, QSize oneX, int scale) {
    const QString dense = ScaledFileName(path, scale);
    auto read = ReadDensePngFile(QFile::encodeName(dense).toStdString(), oneX * scale);
    if (auto* bytes = std::get_if<QByteArray>(&read)) {
        DensePngFailure failure;
        BackPicture back = BackFromPng(std::move(*bytes), oneX * scale, scale, &failure);
        if (back.IsNull()) {
            TellUnusableDensePicture(dense, failure, scale);
        }
        return back;
    }
    TellUnusableDensePicture(dense, std::get<DensePngFailure>(read), scale);
    return {};
}

// The background for scale as SheetForScale reads a sheet.
BackPicture BackForScale(const QString& path, QSize oneX, QSize minSize, int scale) {
    if (scale > 1) {
        BackPicture dense = LoadScaledBack(path, oneX, scale);
        if (!dense.IsNull()) {
            return dense;
        }
    }
    return BackFromWhole(LoadBitmap(path, minSize), 1, scale);
}

// The background at current's scale, whole.
QImage WholeBack(const BackPicture& current) {
    if (!current.whole.isNull()) {
        const int ratio = current.scale / current.wholeScale;
        return ratio == 1 ? current.whole
                          : current.whole.scaled(current.whole.size() * ratio,
                                                 Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QImage whole(current.size, QImage::Format_RGB32);
    if (whole.isNull() ||
        VisitDensePngRows(
            current.png, current.size, current.size.height() - 1, [&](int y, const uchar* row) {
                std::memcpy(whole.scanLine(y), row, static_cast<std::size_t>(whole.bytesPerLine()));
            })) {
        return {};
    }
    return whole;
}

}  // namespace

// A file that is there and unusable is told once a run, however often it is looked for; one
// that is missing only costs sharpness.
void TellUnusableDensePicture(const QString& dense, const DensePngFailure& failure, int scale) {
    static QSet<QString> told;
    if (!failure.missing && !told.contains(dense)) {
        told.insert(dense);
        std::fprintf(stderr, "tarvo: %s: %s; the %dx picture is drawn from the 1x one\n",
                     QFile::encodeName(dense).constData(), failure.why.c_str(), scale);
    }
}

QImage LoadScaledBitmap(const QString& path, QSize oneX, int scale) {
    const QString dense = ScaledFileName(path, scale);
    auto read = ReadDensePng(QFile::encodeName(dense).toStdString(), oneX * scale);
    if (auto* image = std::get_if<QImage>(&read)) {
        return std::move(*image);
    }
    TellUnusableDensePicture(dense, std::get<DensePngFailure>(read), scale);
    return {};  // the caller draws the 1x picture instead
}

BackPicture BackFromPng(QByteArray png, QSize size, int scale, DensePngFailure* failure) {
    BackPicture back;
    back.scale = scale;
    back.size = size;
    for (std::size_t i = 0; i < BackgroundBands.size(); ++i) {
        back.bands[i] = QImage(BackgroundBands[i].size() * scale, QImage::Format_RGB32);
        if (back.bands[i].isNull()) {
            *failure = DensePngFailure{false, "out of memory"};
            return {};
        }
    }
    // The rows go straight into the bands: the picture is never whole in memory.
    const auto failed = VisitDensePngRows(
        png, size, GameParams::ClientHeight * scale - 1, [&](int y, const uchar* row) {
            for (std::size_t i = 0; i < BackgroundBands.size(); ++i) {
                const QRect band = Scaled(BackgroundBands[i], scale);
                if (y >= band.top() && y <= band.bottom()) {
                    std::memcpy(back.bands[i].scanLine(y - band.top()),
                                row + band.left() * qsizetype{sizeof(QRgb)},
                                static_cast<std::size_t>(band.width()) * sizeof(QRgb));
                }
            }
        });
    if (failed) {
        *failure = *failed;
        return {};
    }
    back.png = std::move(png);
    return back;
}

BackPicture BackFromWhole(QImage whole, int wholeScale, int scale) {
    BackPicture back;
    back.scale = scale;
    back.size = whole.size() / wholeScale * scale;
    if (scale != wholeScale) {
        for (std::size_t i = 0; i < BackgroundBands.size(); ++i) {
            back.bands[i] = whole.copy(Scaled(BackgroundBands[i], wholeScale))
                                .scaled(BackgroundBands[i].size() * scale, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
        }
    }
    back.whole = std::move(whole);
    back.wholeScale = wholeScale;
    return back;
}

SheetSet LoadSheets(const QDir& folder, int scale) {
    SheetSet set;
    set.scale = scale;
    for (std::size_t i = 0; i < SheetFiles.size(); ++i) {
        const SheetFile& entry = SheetFiles[i];
        const QString path = folder.filePath(QString::fromLatin1(entry.file));
        if (scale == 1) {
            QImage image = LoadBitmap(path, entry.least);
            set.oneX[i] = image.size();
            if (entry.sheet == BackSheet) {
                set.back = BackFromWhole(std::move(image), 1, 1);
            } else {
                set.images[i] = std::move(image);
            }
        } else {
            set.oneX[i] = BitmapSize(path, entry.least);
            if (entry.sheet == BackSheet) {
                set.back = BackForScale(path, set.oneX[i], entry.least, scale);
            } else {
                set.images[i] = SheetForScale(path, set.oneX[i], entry.least, scale);
            }
        }
    }
    return set;
}

SheetSet ReloadSheets(const QDir& folder, const SheetSet& current, int scale) {
    SheetSet set;
    set.scale = scale;
    set.oneX = current.oneX;
    for (std::size_t i = 0; i < SheetFiles.size(); ++i) {
        const SheetFile& entry = SheetFiles[i];
        const QString path = folder.filePath(QString::fromLatin1(entry.file));
        if (entry.sheet == BackSheet) {
            try {
                set.back = BackForScale(path, current.oneX[i], entry.least, scale);
            } catch (const SheetError&) {
                // As below: at a whole multiple of what is in memory, in whole-pixel blocks;
                // else resized.
                const BackPicture& back = current.back;
                if (!back.whole.isNull() && scale % back.wholeScale == 0) {
                    set.back = BackFromWhole(back.whole, back.wholeScale, scale);
                } else {
                    const QImage whole = WholeBack(back);
                    set.back =
                        BackFromWhole(whole.scaled(whole.size() / back.scale * scale,
                                                   Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                      scale, scale);
                }
            }
            continue;
        }
        try {
            set.images[i] = SheetForScale(path, current.oneX[i], entry.least, scale);
        } catch (const SheetError&) {
            // The 1x file has gone since start-up: what is in memory, resized, keeps the game
            // going.
            const QImage& image = current.images[i];
            set.images[i] = image.scaled(image.size() / current.scale * scale,
                                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
    }
    return set;
}

}  // namespace tarvo
