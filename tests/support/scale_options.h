// Scale factors for a test of real windows, taken from its command line before the application
// object exists: --scale=F for a factor on every screen, --two-screens for the monitors LEFT at 1
// and RIGHT at 2 that two_screens.sh makes.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace tarvo {

inline void TakeScaleOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--scale=")) {
            qputenv("QT_SCALE_FACTOR", arg.mid(8));
        } else if (arg == "--two-screens") {
            qputenv("QT_SCREEN_SCALE_FACTORS", "LEFT=1;RIGHT=2");
        }
    }
}

}  // namespace tarvo
