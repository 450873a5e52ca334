#include "persist/records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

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

// A pipe under the store's name would hang the store as it reads its file.
TEST_F(RecordsTest, AStoreThatIsNoRegularFileIsRefused) {
    UseStoreIn(dir.path());
    const QString pipe = dir.filePath("tarvo.conf");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const FifoGuard guard(pipe.toStdString());
    EXPECT_THROW(ResetRecords(), RecordsError);
}

}  // namespace
}  // namespace tarvo
