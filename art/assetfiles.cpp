/*
 * Builds picture names from text alone, without checking that the files exist.
 */
#include "art/assetfiles.h"

namespace tarvo {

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

QString IconFile(int size) {
    return QStringLiteral("icon-%1.png").arg(size);
}

}  // namespace tarvo
