#include "persist/records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/boundsocket.h"
#include "tests/support/fifoguard.h"

namespace tarvo {
namespace {

class RecordsTest : public ::testing::Test {
protected:
    void UseStoreIn(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

    QTemporaryDir dir;
};

TEST_F(RecordsTest, ResetLeavesExactlyThreeEmptyPlacesAndTheRestAlone) {
    UseStoreIn(dir.path());
    {
        QSettings old(dir.filePath("tarvo.conf"), QSettings::IniFormat);
        old.setValue("Recordes/1", "Ann 5400");
        old.setValue("Recordes/7", "Bo 12");
        old.setValue("Recordes/deeper/x", 1);
        old.setValue("Other/kept", "yes");
        old.setValue("loose", 3);
    }
    ResetRecords();

    QSettings store(dir.filePath("tarvo.conf"), QSettings::IniFormat);
    store.beginGroup("Recordes");
    EXPECT_EQ(store.childKeys(), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(store.childGroups().isEmpty());
    for (const QString& key : store.childKeys()) {
        EXPECT_EQ(store.value(key).toString(), "-") << key.toStdString();
    }
    store.endGroup();
    EXPECT_EQ(store.value("Other/kept").toString(), "yes");
    EXPECT_EQ(store.value("loose").toInt(), 3);
}

TEST_F(RecordsTest, ResetCreatesAMissingStore) {
    UseStoreIn(dir.filePath("fresh"));
    ResetRecords();
    QSettings store(dir.filePath("fresh/tarvo.conf"), QSettings::IniFormat);
    EXPECT_EQ(store.allKeys(), (QStringList{"Recordes/1", "Recordes/2", "Recordes/3"}));
}

TEST_F(RecordsTest, StoreThatCannotBeWrittenNamesTheFirstValue) {
    // A folder below a plain file cannot be made, not even by root.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    UseStoreIn(dir.filePath("plain/config"));
    try {
        ResetRecords();
        FAIL() << "the reset reported success";
    } catch (const RecordsError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for '1'.");
    }
}

std::string MessageOf(const std::function<void()>& reset) {
    try {
        reset();
    } catch (const RecordsError& error) {
        return error.what();
    }
    return "no message";
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// A pipe under the store's name would hang the store as it reads its file; a socket, a device or
// a loop of links would be replaced by the file it writes.
TEST_F(RecordsTest, AStoreThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string store = folder + "/tarvo.conf";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    std::optional<FifoGuard> guard;
    std::optional<BoundSocket> socket;
    const Case cases[] = {
        {"pipe",
         [&] {
             ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
             guard.emplace(store);
         }},
        {"socket",
         [&] {
             socket.emplace(store);
             ASSERT_TRUE(socket->Bound());
         }},
        {"loop of links",
         [&] {
             ASSERT_EQ(::symlink("loop", store.c_str()), 0);
             ASSERT_EQ(::symlink("tarvo.conf", (folder + "/loop").c_str()), 0);
         }},
        {"folder", [&] { ASSERT_EQ(::mkdir(store.c_str(), 0700), 0); }},
    };
    UseStoreIn(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        struct stat before {};
        ASSERT_EQ(::lstat(store.c_str(), &before), 0);
        EXPECT_EQ(MessageOf(ResetRecords), "Failed to create key Recordes.");
        struct stat after {};
        ASSERT_EQ(::lstat(store.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        guard.reset();
        socket.reset();
        std::filesystem::remove(store);
        std::filesystem::remove(folder + "/loop");
    }
}

// No records file of ours comes near the limit: one that does is left whole, and not read.
TEST_F(RecordsTest, AStoreFileFarTooLargeIsLeftAsItIs) {
    UseStoreIn(dir.path());
    const QString store = dir.filePath("tarvo.conf");
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Recordes]\n1=Ann 5400\n");
    ASSERT_TRUE(file.resize((1 << 20) + 1));
    file.close();
    const QByteArray before = Contents(store);

    const std::string message = MessageOf(ResetRecords);
    EXPECT_NE(message.find("is larger than 1 MB"), std::string::npos) << message;
    EXPECT_NE(message.find(QFile::encodeName(store).toStdString()), std::string::npos) << message;
    EXPECT_EQ(Contents(store), before);
}

// Qt spells the whole file its own way as it writes the records: a file within the limit that
// the reset would push over it is left as it is, at every start, rather than written at a size
// the next start refuses.
TEST_F(RecordsTest, TheResetNeverWritesAStoreOverTheLimit) {
    UseStoreIn(dir.path());
    const QString store = dir.filePath("tarvo.conf");
    constexpr qint64 Limit = 1 << 20;
    for (const qint64 size : {Limit, Limit - 100}) {
        SCOPED_TRACE(size);
        {
            QFile file(store);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray head = "[Other]\nfiller=";
            file.write(head + QByteArray(size - head.size() - 1, 'x') + "\n");
        }
        const QByteArray before = Contents(store);
        ASSERT_EQ(before.size(), size);
        if (size == Limit) {
            for (int start = 0; start < 2; ++start) {
                EXPECT_EQ(MessageOf(ResetRecords),
                          "The records file " + QFile::encodeName(store).toStdString() +
                              " would grow past 1 MB with the records and is not a records "
                              "file of this game: it was left as it is.");
                EXPECT_EQ(Contents(store), before);
            }
        } else {
            EXPECT_EQ(MessageOf(ResetRecords), "no message");
            EXPECT_LE(QFileInfo(store).size(), Limit);
            EXPECT_EQ(QSettings(store, QSettings::IniFormat).value("Recordes/1"), "-");
        }
        // The trial leaves nothing behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"tarvo.conf"});
    }
}

// Qt will not write over a file it cannot read, so the reset would fail at every start: the
// damaged file is kept beside the store, which starts afresh, and the player is told once.
TEST_F(RecordsTest, ADamagedStoreIsKeptAsideAndTheRecordsStartAfresh) {
    UseStoreIn(dir.path());
    const QString store = dir.filePath("tarvo.conf");
    const QString aside = store + ".damaged";
    const char raw[] = "\x89garbage without an equals sign\n[Recordes\n1=Ann\n\xff\xfe";
    const QByteArray damaged(raw, sizeof raw - 1);
    const auto damage = [&] {
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    };
    damage();

    EXPECT_EQ(MessageOf(ResetRecords), "The records file was damaged: it is kept as " +
                                           QFile::encodeName(aside).toStdString() +
                                           ", and the records start afresh.");
    EXPECT_EQ(Contents(aside), damaged);
    QSettings fresh(store, QSettings::IniFormat);
    EXPECT_EQ(fresh.allKeys(), (QStringList{"Recordes/1", "Recordes/2", "Recordes/3"}));

    // The next start is quiet.
    EXPECT_EQ(MessageOf(ResetRecords), "no message");

    // With the place beside taken, a damaged file stays where it is, as it is.
    damage();
    EXPECT_EQ(MessageOf(ResetRecords), "The records file " +
                                           QFile::encodeName(store).toStdString() +
                                           " is damaged: it was left as it is.");
    EXPECT_EQ(Contents(store), damaged);
    EXPECT_EQ(Contents(aside), damaged);

    // A link in the place beside, even one to nowhere, takes it: nothing is written through it
    // (into a folder that is there, where a copy through the link could be made). Each case in
    // a folder of its own: Qt remembers what it made of a file it has read.
    ASSERT_TRUE(QDir(dir.path()).mkpath("outside"));
    const QString outside = dir.filePath("outside/kept");
    for (const char* target : {"outside", "store"}) {
        SCOPED_TRACE(target);
        const QDir folder(dir.filePath(QStringLiteral("link-to-") + target));
        ASSERT_TRUE(folder.mkpath("."));
        UseStoreIn(folder.path());
        const QString linked = std::string_view(target) == "outside" ? outside : store;
        ASSERT_TRUE(QFile::link(linked, folder.filePath("tarvo.conf.damaged")));
        QFile file(folder.filePath("tarvo.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        EXPECT_EQ(MessageOf(ResetRecords), "The records file " +
                                               QFile::encodeName(file.fileName()).toStdString() +
                                               " is damaged: it was left as it is.");
        EXPECT_EQ(Contents(file.fileName()), damaged);
        EXPECT_EQ(QFileInfo(folder.filePath("tarvo.conf.damaged")).symLinkTarget(), linked);
        EXPECT_FALSE(QFileInfo::exists(outside));
    }
}

}  // namespace
}  // namespace tarvo
