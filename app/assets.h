// Where the game's files are found. The folder is chosen once at start-up; every picture, sound
// and tune of the run is read from it.
#pragma once

#include <QDir>
#include <QStringList>

namespace tarvo {

struct AssetFolder {
    QDir folder;
    QStringList searched;  // every folder looked in, in order
};

// The current directory first, then the installed data folder (next to the executable's prefix,
// then the configured one), then, for a program run from the build tree only, the source
// tree's assets.
QStringList AssetFolderCandidates();
// The same for a program in appDir.
QStringList AssetFolderCandidates(const QString& appDir);

// The first candidate that holds all three pictures. When none does, the first candidate, so
// that loading names the missing file.
AssetFolder FindAssetFolder(const QStringList& candidates);

}  // namespace tarvo
