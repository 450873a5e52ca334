// The About dialog: the game's picture with an "Ok" button, shown at start-up and from the menu.
#pragma once

#include "art/assetfiles.h"
#include "forms/picturedialog.h"

namespace tarvo {

class TfrmAbout : public PictureDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(const QString& picturePath, QWidget* parent = nullptr);

    static constexpr const char* PictureFile = AboutFile;
};

}  // namespace tarvo
