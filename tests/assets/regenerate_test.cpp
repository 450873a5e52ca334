// The generator is the art's source: two runs on one machine write the same files, byte for
// byte, and exactly the files the build installs. Nothing here compares with bytes made on
// another machine: drawing and encoding differ from one processor to the next in the last bit
// of a few pixels, so the art itself is judged by what it must be (pictures_test.cpp and the
// others), on the files the build drew.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <memory>

#include "asset_bytes.h"

namespace {

using namespace assettest;

// Starts the generator writing into folder/assets and the contact sheet into folder.
std::unique_ptr<QProcess> StartGenerator(const QDir& folder) {
    auto gen = std::make_unique<QProcess>();
    gen->start(QStringLiteral(TARVO_ASSETGEN),
               {folder.filePath(QStringLiteral("assets")), QStringLiteral("--contact-sheet"),
                folder.filePath(QStringLiteral("assets.png"))});
    return gen;
}

void ExpectFinished(QProcess& gen) {
    ASSERT_TRUE(gen.waitForFinished(300000));
    ASSERT_EQ(gen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
}

TEST(Generator, TwoRunsWriteTheSameFilesByteForByte) {
    QDir work(QStringLiteral(TARVO_REGEN_DIR));
    ASSERT_TRUE(work.removeRecursively());
    ASSERT_TRUE(work.mkpath(QStringLiteral("first")) && work.mkpath(QStringLiteral("second")));
    const QDir first(work.filePath(QStringLiteral("first")));
    const QDir second(work.filePath(QStringLiteral("second")));
    // Side by side: a run that depended on the other, or on the moment, would show.
    const auto one = StartGenerator(first);
    const auto two = StartGenerator(second);
    ExpectFinished(*one);
    ExpectFinished(*two);

    const QStringList written =
        QDir(first.filePath(QStringLiteral("assets"))).entryList(QDir::Files, QDir::Name);
    QStringList expected = QStringLiteral(TARVO_ASSET_NAMES).split(QLatin1Char(','));
    expected.sort();
    EXPECT_EQ(written, expected) << "the generator's files and the build's list differ";
    EXPECT_EQ(QDir(second.filePath(QStringLiteral("assets"))).entryList(QDir::Files, QDir::Name),
              written);
    QStringList compared = written;
    compared << QStringLiteral("../assets.png");
    for (QString name : compared) {
        name.prepend(QStringLiteral("assets/"));
        const auto a = ReadBytes(first.filePath(name).toStdString());
        const auto b = ReadBytes(second.filePath(name).toStdString());
        EXPECT_FALSE(a.empty()) << name.toStdString();
        EXPECT_TRUE(a == b) << name.toStdString() << " differs between two runs";
    }
}

TEST(Generator, RefusesAMissingOutputFolderArgument) {
    QProcess gen;
    gen.start(QStringLiteral(TARVO_ASSETGEN), {QStringLiteral("--contact-sheet")});
    ASSERT_TRUE(gen.waitForFinished(60000));
    EXPECT_NE(gen.exitCode(), 0);
}

}  // namespace
