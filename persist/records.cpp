#include "persist/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdint>
#include <string>
#include <variant>

#include "fileio/regularfile.h"

namespace tarvo {

namespace {

const char* const Section = "Recordes";
const char* const Places[] = {"1", "2", "3"};
const char* const EmptyPlace = "-";

// Far above what the store holds (three short entries, and whatever later versions add): a
// larger file is not the game's, and reading it whole would cost the start its memory and time.
constexpr std::uint64_t MaxStoreBytes = 1 << 20;

#ifndef Q_OS_WIN
// Checks the store's file before Qt reads or replaces it. Throws when it must be left alone.
void CheckStoreFile(const QString& file) {
    const std::string name = QFile::encodeName(file).toStdString();
    // A pipe would hang the store as it reads its file, and a device, a socket or a loop of
    // links would be replaced by the file it writes.
    if (CheckReplaceable(name)) {
        throw RecordsError("Failed to create key " + std::string(Section) + ".");
    }
    auto opened = OpenRegularFile(name);
    if (const auto* store = std::get_if<OpenedFile>(&opened);
        store != nullptr && store->size > MaxStoreBytes) {
        throw RecordsError("The records file " + name + " is larger than " +
                           std::to_string(MaxStoreBytes >> 20) +
                           " MB and is not a records file of this game: it was left as it is.");
    }
}
#endif

}  // namespace

void ResetRecords() {
#ifdef Q_OS_WIN
    QSettings store("HKEY_CURRENT_USER\\tarvo", QSettings::NativeFormat);
#else
    // Qt names no folder without making a store; one that no file holds shows it.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, "tarvo-folder-probe",
                          QString());
    const QString file = QFileInfo(probe.fileName()).dir().filePath(QStringLiteral("tarvo.conf"));
    CheckStoreFile(file);
    QString setAside;
    {
        // An organisation with no application makes the store "tarvo" itself (tarvo.conf).
        const QSettings reader(QSettings::NativeFormat, QSettings::UserScope, "tarvo", QString());
        if (reader.status() == QSettings::FormatError) {
            // Qt would either refuse to write over a file it cannot read, failing the reset at
            // every start, or write back what it made of it and lose the rest. The file is kept
            // beside, as it is, under a name of its own.
            setAside = file + QStringLiteral(".damaged");
            if (QFileInfo::exists(setAside) || !QFile::rename(file, setAside)) {
                throw RecordsError("The records file " + QFile::encodeName(file).toStdString() +
                                   " is damaged: it was left as it is.");
            }
        }
    }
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
#ifndef Q_OS_WIN
    if (!setAside.isEmpty()) {
        throw RecordsError("The records file was damaged: it is kept as " +
                           QFile::encodeName(setAside).toStdString() +
                           ", and the records start afresh.");
    }
#endif
}

}  // namespace tarvo
