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

// The file the build writes beside the program in the build tree: one line, the way from the
// program's folder to the build tree's assets/. Install never copies it.
inline constexpr const char* BuildAssetsMarker = "tarvo.build-assets";

// The current directory first, then the installed data folder (next to the executable's prefix,
// then the configured one), then, for a program with the build's marker beside it (one run from
// the build tree), the folder the marker names.
QStringList AssetFolderCandidates();
// The same for a program in appDir.
QStringList AssetFolderCandidates(const QString& appDir);

// The first candidate that holds all three pictures. When none does, the first candidate, so
// that loading names the missing file.
AssetFolder FindAssetFolder(const QStringList& candidates);

}  // namespace tarvo
