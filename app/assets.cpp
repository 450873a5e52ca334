#include "app/assets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "render/sheets.h"

namespace tarvo {

QStringList AssetFolderCandidates() {
    return AssetFolderCandidates(QCoreApplication::applicationDirPath());
}

QStringList AssetFolderCandidates(const QString& appDir) {
    QStringList candidates{QDir::currentPath()};
    // An installed copy may have been moved or installed under another prefix than the
    // configured one: look beside the executable's prefix first.
    if (!appDir.isEmpty()) {
        candidates << QDir::cleanPath(appDir + QStringLiteral("/") +
                                      QStringLiteral(TARVO_DATA_FROM_BIN));
    }
    candidates << QStringLiteral(TARVO_DATA_DIR);
    // A program run from the build tree finds the art the build drew through the marker the
    // build leaves beside it; install never copies the marker, so an installed or packaged copy
    // never looks in a build tree.
    if (!appDir.isEmpty()) {
        QFile marker(QDir(appDir).filePath(QString::fromLatin1(BuildAssetsMarker)));
        if (marker.open(QIODevice::ReadOnly)) {
            const QString way = QString::fromUtf8(marker.readLine(4096)).trimmed();
            if (!way.isEmpty()) {
                candidates << QDir::cleanPath(QDir(appDir).absoluteFilePath(way));
            }
        }
    }
    candidates.removeDuplicates();
    return candidates;
}

AssetFolder FindAssetFolder(const QStringList& candidates) {
    AssetFolder result;
    result.searched = candidates;
    for (const QString& candidate : candidates) {
        const QDir dir(candidate);
        bool complete = true;
        for (const SheetFile& sheet : SheetFiles) {
            complete =
                complete && QFileInfo(dir.filePath(QString::fromLatin1(sheet.file))).isFile();
        }
        if (complete) {
            result.folder = dir;
            return result;
        }
    }
    result.folder = QDir(candidates.value(0, QDir::currentPath()));
    return result;
}

}  // namespace tarvo
