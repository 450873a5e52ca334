// The sprite sheets: one table of what each sheet is (its file, its cell, the least it may
// measure), the checked reading of the pictures, and the set of sheets for one scale, loaded
// whole at set-up and at a change of scale so that composing a frame never reads a file.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "art/assetfiles.h"
#include "engine/game.h"
#include "render/densepng.h"

namespace tarvo {

// A picture that cannot be used; names the file so start-up can say which one failed.
class SheetError : public std::runtime_error {
public:
    SheetError(const std::string& message, const QString& file)
        : std::runtime_error(message), file_(file) {}
    const QString& File() const { return file_; }
    // The message as the player is shown it: the file is named once.
    QString Text() const;

private:
    QString file_;
};

// The images as the game numbers them; the frame is number 0 and is no sheet.
enum Sheet { FrameBitmap = 0, BackSheet = 1, PatternSheet = 2, NumberSheet = 3 };

struct SheetFile {
    Sheet sheet;
    const char* file;
    QSize cell;   // logical: the same at every scale
    QSize least;  // the least the 1x picture may measure
};

// In the order the sheet set-up loads them.
inline constexpr std::array<SheetFile, 3> SheetFiles = {{
    {NumberSheet,
     NumberFile,
     {GameParams::DigitWidth, GameParams::DigitHeight},
     {10 * GameParams::DigitWidth, GameParams::DigitHeight}},
    {PatternSheet,
     PatternFile,
     {GameParams::CellSize, GameParams::CellSize},
     {2 * GameParams::CellSize, (GameParams::Colors + 1) * GameParams::CellSize}},
    {BackSheet,
     BackFile,
     {GameParams::ClientWidth, GameParams::ClientHeight},
     {GameParams::ClientWidth, GameParams::ClientHeight}},
}};

// The entry of sheet in SheetFiles; -1 for the frame and anything else that is no sheet.
constexpr int SheetIndex(int sheet) {
    for (std::size_t i = 0; i < SheetFiles.size(); ++i) {
        if (SheetFiles[i].sheet == sheet) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Reads one 1x picture; "Cannot open file %s" (also for anything but a regular file) or "Bitmap
// image is not valid" (also for a picture smaller than minSize, or one whose header claims far
// more pixels than minSize: 64 times its area, and at least four million).
QImage LoadBitmap(const QString& path, QSize minSize);
// The picture's size, from its header alone, with the same checks and errors as LoadBitmap
// short of decoding the pixels.
QSize BitmapSize(const QString& path, QSize minSize);

// The picture made for scale beside the 1x one it stands for, a PNG file exactly scale times its
// size in any layout PNG has, read within the bounds of ReadDensePng; a null image when it is
// missing, unreadable, damaged, of another size or over the bounds, and for all but a missing
// file one line on stderr, once a run. Never throws: only the 1x pictures are required.
QImage LoadScaledBitmap(const QString& path, QSize oneX, int scale);

// Tells on stderr, once a run, that the picture made for scale at dense is there and unusable,
// and why; a missing one is not told.
void TellUnusableDensePicture(const QString& dense, const DensePngFailure& failure, int scale);

// The background picture as a full frame shows it. The board's cells cover most of it with
// sprites of their own, so on a dense screen only the bands around the board are kept decoded
// (a quarter of it); the rest, needed only under a cell with no sprite, which no game holds,
// is kept as the file's bytes (a tenth of the pixels or less) and decoded when drawn, or as
// the picture it was drawn from at a scale the frame's is a whole multiple of.
struct BackPicture {
    int scale = 1;
    QSize size;  // of the picture at scale, in device pixels
    // BackgroundBands in device pixels; none when whole covers them.
    std::array<QImage, 4> bands;
    QByteArray png;  // the picture made for the scale, as its file
    QImage whole;    // else the picture at wholeScale
    int wholeScale = 1;

    bool IsNull() const { return png.isEmpty() && whole.isNull(); }
};

// The background kept from the picture made for scale, with its bands decoded from the file's
// bytes; a null picture when they do not decode.
BackPicture BackFromPng(QByteArray png, QSize size, int scale, DensePngFailure* failure);
// The background kept from a whole picture at wholeScale, for a frame at scale (a whole
// multiple of it): the picture itself when the scales are the same, else the bands in
// whole-pixel blocks and the picture beside them.
BackPicture BackFromWhole(QImage whole, int wholeScale, int scale);

// Every sheet at one scale, in device pixels, in the order of SheetFiles, with the 1x sizes
// they stand for. The background is kept apart, in back; its entry in images is null.
struct SheetSet {
    int scale = 1;
    std::array<QSize, SheetFiles.size()> oneX;
    std::array<QImage, SheetFiles.size()> images;
    BackPicture back;

    const QImage& Of(Sheet sheet) const {
        return images[static_cast<std::size_t>(SheetIndex(sheet))];
    }
};

// The sheets of the folder at scale: the ones made for it where they are usable, else the 1x
// sheet in whole-pixel blocks. Throws SheetError when a 1x picture is unusable; on a dense
// screen each 1x picture is checked from its header and decoded only where it is drawn from.
SheetSet LoadSheets(const QDir& folder, int scale);

// The sheets of the folder at scale, as LoadSheets; where a 1x file has gone since current was
// loaded, current's sheet resized stands in. Never throws.
SheetSet ReloadSheets(const QDir& folder, const SheetSet& current, int scale);

}  // namespace tarvo
