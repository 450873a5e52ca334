#include "persist/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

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
    // The store reads its file as it is made, so a pipe under its name would hang it there:
    // look first. Qt names no folder without making a store; one that no file holds shows it.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, "tarvo-folder-probe",
                          QString());
    const QString file = QFileInfo(probe.fileName()).dir().filePath(QStringLiteral("tarvo.conf"));
    if (QFileInfo::exists(file) && !IsRegularFile(QFile::encodeName(file).toStdString())) {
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
