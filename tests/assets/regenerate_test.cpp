// The committed assets are exactly what the generator writes, so they can always be rebuilt.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "asset_bytes.h"

namespace {

using namespace assettest;

TEST(Generator, RewritesTheCommittedAssetsByteForByte) {
    QDir out(QStringLiteral(TARVO_REGEN_DIR));
    out.removeRecursively();
    const QString sheet = out.filePath(QStringLiteral("assets.png"));
    QProcess gen;
    gen.start(QStringLiteral(TARVO_ASSETGEN),
              {out.filePath(QStringLiteral("assets")), QStringLiteral("--contact-sheet"), sheet});
    ASSERT_TRUE(gen.waitForFinished(120000));
    ASSERT_EQ(gen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    const QDir committed(QStringLiteral(TARVO_ASSETS_DIR));
    const QStringList written =
        QDir(out.filePath(QStringLiteral("assets"))).entryList(QDir::Files, QDir::Name);
    EXPECT_GE(written.size(), 27);
    for (const QString& name : written) {
        const auto fresh = ReadBytes(out.filePath(QStringLiteral("assets/") + name).toStdString());
        EXPECT_FALSE(fresh.empty()) << name.toStdString();
        EXPECT_TRUE(fresh == ReadBytes(committed.filePath(name).toStdString()))
            << name.toStdString() << " differs: run the regen-assets target";
    }
    EXPECT_TRUE(ReadBytes(sheet.toStdString()) == ReadBytes(TARVO_CONTACT_SHEET))
        << "docs/assets.png differs: run the regen-assets target";
}

TEST(Generator, RefusesAMissingOutputFolderArgument) {
    QProcess gen;
    gen.start(QStringLiteral(TARVO_ASSETGEN), {QStringLiteral("--contact-sheet")});
    ASSERT_TRUE(gen.waitForFinished(60000));
    EXPECT_NE(gen.exitCode(), 0);
}

}  // namespace
