#include "persist/records.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "persist/regularfile.h"

namespace tarvo {

namespace {

const char* const Section = "Recordes";
const char* const Places[] = {"1", "2", "3"};
const char* const EmptyPlace = "-";

}  // namespace

void ResetRecords() {
#ifdef Q_OS_WIN
    QSettings store("HKEY_CURRENT_USER\\tarvo", QSettings::NativeFormat);
#else
    // The store reads its file as it is made: a pipe under its name would hang it there.
    const QFileInfo file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/tarvo.conf"));
    if (file.exists() && !IsRegularFile(QFile::encodeName(file.filePath()).toStdString())) {
        throw RecordsError("Failed to create key " + std::string(Section) + ".");
    }
    // An organisation with no application makes the store "tarvo" itself (tarvo.conf).
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "tarvo", QString());
#endif
    store.setFallbacksEnabled(false);
    store.remove(Section);
    store.beginGroup(Section);
    // Written one at a time so that a failure names the value it failed on.
    for (const char* place : Places) {
        store.setValue(place, EmptyPlace);
        store.sync();
        if (store.status() != QSettings::NoError) {
            // The full stop is ours: the error box adds none after a quote.
            throw RecordsError(std::string("Failed to set data for '") + place + "'.");
        }
    }
    store.endGroup();
}

}  // namespace tarvo
