#include "forms/windowicon.h"

#include <QImage>
#include <QPixmap>
#include <variant>
#include <vector>

#include "art/assetfiles.h"
#include "fileio/regularfile.h"

namespace tarvo {

namespace {

// Far above any icon we ship: a larger file under an icon's name is not read.
constexpr std::size_t MaxIconBytes = 1 << 20;

}  // namespace

QIcon LoadWindowIcon(const QDir& assetDir, int scale) {
    // The window manager draws the icon at most 64 pixels wide for each unit of scale (the
    // launcher has the installed ones); larger sizes would only be decoded, converted and sent
    // with every window shown.
    QIcon icon;
    for (int size : IconSizes) {
        if (size > 64 * scale) {
            break;
        }
        const QString file = assetDir.filePath(IconFile(size));
        // Decoded from the bytes of the file that was checked: a name handed to Qt would be
        // opened again later, whatever it names by then.
        const auto read = ReadRegularFile(QFile::encodeName(file).toStdString(), MaxIconBytes);
        QImage image;
        if (const auto* bytes = std::get_if<std::vector<char>>(&read);
            bytes != nullptr && image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                                   static_cast<int>(bytes->size()), "PNG")) {
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
        }
    }
    return icon;
}

}  // namespace tarvo
