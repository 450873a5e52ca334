// The generator is the art's source: two runs on one machine write the same files, byte for
// byte, and exactly the files the build installs. Nothing here compares with bytes made on
// another machine: drawing and encoding differ from one processor to the next in the last bit
// of a few pixels, so the art itself is judged by what it must be (pictures_test.cpp and the
// others), on the files the build drew.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "asset_bytes.h"

namespace {

using namespace assettest;

// The build ran the generator once to draw assets/; a second run here, on the same machine,
// must write the same bytes, and exactly the files the build lists and installs.
TEST(Generator, ASecondRunWritesTheBuildsFilesByteForByte) {
    QDir work(QStringLiteral(TARVO_REGEN_DIR));
    ASSERT_TRUE(work.removeRecursively());
    QProcess gen;
    gen.start(QStringLiteral(TARVO_ASSETGEN), {work.path()});
    ASSERT_TRUE(gen.waitForFinished(600000));
    ASSERT_EQ(gen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    const QStringList written = work.entryList(QDir::Files, QDir::Name);
    QStringList expected = QStringLiteral(TARVO_ASSET_NAMES).split(QLatin1Char(','));
    expected.sort();
    EXPECT_EQ(written.join(' ').toStdString(), expected.join(' ').toStdString())
        << "the generator's files and the build's list differ";
    const QDir built(QStringLiteral(TARVO_ASSETS_DIR));
    for (const QString& name : expected) {
        const auto again = ReadBytes(work.filePath(name).toStdString());
        EXPECT_FALSE(again.empty()) << name.toStdString();
        EXPECT_TRUE(again == ReadBytes(built.filePath(name).toStdString()))
            << name.toStdString() << " differs from the build's: the generator is not repeatable";
    }
}

TEST(Generator, RefusesAMissingOutputFolderArgument) {
    QProcess gen;
    gen.start(QStringLiteral(TARVO_ASSETGEN), {QStringLiteral("--contact-sheet")});
    ASSERT_TRUE(gen.waitForFinished(60000));
    EXPECT_NE(gen.exitCode(), 0);
}

}  // namespace
