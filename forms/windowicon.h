// The main window's icon, read from the icon files in the asset folder.
#pragma once

#include <QDir>
#include <QIcon>

namespace tarvo {

// The icon at every size up to what the window manager draws at this scale; a file that is
// missing, too large or not a picture is left out.
QIcon LoadWindowIcon(const QDir& assetDir, int scale);

}  // namespace tarvo
