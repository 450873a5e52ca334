// One picture that shows every asset at once: a sample game screen, the sheets, the dialog
// pictures, the icons, the sound waveforms and a piano roll of the tune.
#pragma once

#include <QImage>
#include <vector>

#include "music.h"
#include "sounds.h"

namespace assetgen {

struct AssetSet {
    int scale = 1;  // device pixels per layout pixel of the pictures below
    QImage back, pattern, numbers, about, gameOver;
    std::vector<QImage> icons;  // largest first
    std::vector<Sound> sounds;
    Tune tune;
};

QImage MakeContactSheet(const AssetSet& assets);

// The main window as the game composes it, with a sample position on the board.
QImage ComposeSampleFrame(const AssetSet& assets);

}  // namespace assetgen
