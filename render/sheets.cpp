#include "render/sheets.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <cstdio>
#include <memory>
#include <variant>

#include "art/balls.h"
#include "fileio/regularfile.h"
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

QImage LoadScaledBitmap(const QString& path, QSize oneX, int scale) {
    const QString dense = ScaledFileName(path, scale);
    auto read = ReadDensePng(QFile::encodeName(dense).toStdString(), oneX * scale);
    if (auto* image = std::get_if<QImage>(&read)) {
        return std::move(*image);
    }
    // A file that is there and unusable is told once a run, however often it is looked for;
    // one that is missing only costs sharpness.
    static QSet<QString> told;
    const DensePngFailure& failure = std::get<DensePngFailure>(read);
    if (!failure.missing && !told.contains(dense)) {
        told.insert(dense);
        std::fprintf(stderr, "tarvo: %s: %s; the %dx picture is drawn from the 1x one\n",
                     QFile::encodeName(dense).constData(), failure.why.c_str(), scale);
    }
    return {};  // the caller draws the 1x picture instead
}

SheetSet LoadSheets(const QDir& folder, int scale) {
    SheetSet set;
    set.scale = scale;
    for (std::size_t i = 0; i < SheetFiles.size(); ++i) {
        const SheetFile& entry = SheetFiles[i];
        const QString path = folder.filePath(QString::fromLatin1(entry.file));
        if (scale == 1) {
            set.images[i] = LoadBitmap(path, entry.least);
            set.oneX[i] = set.images[i].size();
        } else {
            set.oneX[i] = BitmapSize(path, entry.least);
            set.images[i] = SheetForScale(path, set.oneX[i], entry.least, scale);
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
        try {
            set.images[i] = SheetForScale(folder.filePath(QString::fromLatin1(entry.file)),
                                          current.oneX[i], entry.least, scale);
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
