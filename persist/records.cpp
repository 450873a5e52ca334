#include "persist/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "fileio/regularfile.h"

namespace tarvo {

namespace {

const char* const Section = "Recordes";
const char* const Places[] = {"1", "2", "3"};
const char* const EmptyPlace = "-";

// Far above what the store holds (three short entries, and whatever later versions add): a
// larger file is not the game's, and reading it whole would cost the start its memory and time.
constexpr std::uint64_t MaxStoreBytes = 1 << 20;

enum class Write { EachValue, Once };

// Leaves the section of the store holding the empty places. Written one value at a time, a
// failure names the value it failed on; written once, the caller asks the status.
void ResetSection(QSettings& store, Write write) {
    store.remove(Section);
    store.beginGroup(Section);
    for (const char* place : Places) {
        store.setValue(place, EmptyPlace);
        if (write == Write::EachValue) {
            store.sync();
            if (store.status() != QSettings::NoError) {
                // The full stop is ours: the error box adds none after a quote.
                throw RecordsError(std::string("Failed to set data for '") + place + "'.");
            }
        }
    }
    store.endGroup();
    store.sync();
}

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

// Qt writes the whole file again, in its own spelling, so a file near the limit may come out
// over it, and the next start would refuse it. The reset is tried on a copy beside the store
// first: the game never writes a store that it would refuse to read. Throws when it would.
void CheckResetFits(const QString& file) {
    const std::string name = QFile::encodeName(file).toStdString();
    const auto read = ReadRegularFile(name, MaxStoreBytes);
    const auto* bytes = std::get_if<std::vector<char>>(&read);
    if (bytes == nullptr) {
        return;  // no file yet: the new one holds the section alone
    }
    QTemporaryFile copy(file + QStringLiteral(".XXXXXX"));
    if (!copy.open() ||
        copy.write(bytes->data(), static_cast<qint64>(bytes->size())) !=
            static_cast<qint64>(bytes->size()) ||
        !copy.flush()) {
        return;  // the folder takes no file: writing the store itself says so
    }
    QSettings trial(copy.fileName(), QSettings::IniFormat);
    ResetSection(trial, Write::Once);
    if (trial.status() == QSettings::NoError &&
        static_cast<std::uint64_t>(QFileInfo(copy.fileName()).size()) > MaxStoreBytes) {
        throw RecordsError("The records file " + name + " would grow past " +
                           std::to_string(MaxStoreBytes >> 20) +
                           " MB with the records and is not a records file of this game: it "
                           "was left as it is.");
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
            if (RenameWithoutReplacing(QFile::encodeName(file).toStdString(),
                                       QFile::encodeName(setAside).toStdString())) {
                throw RecordsError("The records file " + QFile::encodeName(file).toStdString() +
                                   " is damaged: it was left as it is.");
            }
        }
    }
    if (setAside.isEmpty()) {
        CheckResetFits(file);
    }
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "tarvo", QString());
#endif
    store.setFallbacksEnabled(false);
    ResetSection(store, Write::EachValue);
#ifndef Q_OS_WIN
    if (!setAside.isEmpty()) {
        throw RecordsError("The records file was damaged: it is kept as " +
                           QFile::encodeName(setAside).toStdString() +
                           ", and the records start afresh.");
    }
#endif
}

}  // namespace tarvo
