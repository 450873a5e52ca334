/*
 * Runs the bounded file reader on real files in a temporary folder, on a device and on /proc, and
 * compares what comes back with a table. Each result is flattened into one string, so contents and
 * refusals can be compared the same way. Regular files are tried at, below and above their size,
 * with both ways of treating one that is too large.
 */
#include "persist/regularfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include <QTemporaryDir>

#include "tests/support/fifoguard.h"

namespace tarvo {
namespace {

// The flag adds a suffix of its own, so "failure: too large (too large)" checks both why and
// tooLarge in one comparison.
std::string Text(const std::variant<std::vector<char>, FileFailure>& read) {
    if (const auto* failure = std::get_if<FileFailure>(&read)) {
        return "failure: " + failure->why + (failure->tooLarge ? " (too large)" : "");
    }
    const auto& bytes = std::get<std::vector<char>>(read);
    return std::string(bytes.begin(), bytes.end());
}

TEST(RegularFileTest, ReadsRegularFilesWithinTheLimitOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = dir.path().toStdString();
    std::ofstream(folder / "ten") << "0123456789";
    std::ofstream(folder / "empty");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Opening a pipe that has no writer can block, so the guard must exist before the table
    // reaches the pipe.
    const FifoGuard guard((folder / "pipe").string());

    struct Case {
        std::filesystem::path file;
        std::size_t limit;
        Oversize oversize;
        std::string expected;
    };
    // The limit is inclusive: ten bytes pass at 10 and are refused at 9, and an empty file passes
    // at 0. Truncate does not widen what may be read, as /dev/zero is still refused.
    const Case cases[] = {
        {folder / "ten", 10, Oversize::Refuse, "0123456789"},
        {folder / "ten", 9, Oversize::Refuse, "failure: too large (too large)"},
        {folder / "ten", 4, Oversize::Truncate, "0123"},
        {folder / "empty", 0, Oversize::Refuse, ""},
        {folder / "missing", 100, Oversize::Refuse, "failure: no such file"},
        {folder, 100, Oversize::Refuse, "failure: not a regular file"},
        {folder / "pipe", 100, Oversize::Refuse, "failure: not a regular file"},
        {"/dev/zero", 100, Oversize::Truncate, "failure: not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string() + " limit " + std::to_string(c.limit));
        EXPECT_EQ(Text(ReadRegularFile(c.file, c.limit, c.oversize)), c.expected);
    }
    EXPECT_TRUE(IsRegularFile(folder / "ten"));
    EXPECT_FALSE(IsRegularFile(folder / "pipe"));
    EXPECT_FALSE(IsRegularFile(folder / "missing"));
}

// Files under /proc say they are empty and still have text: the size on disk is no promise.
TEST(RegularFileTest, ReadsPastTheSizeTheFileClaims) {
    const auto read = ReadRegularFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(std::holds_alternative<std::vector<char>>(read)) << Text(read);
    EXPECT_NE(Text(read).find("Name:"), std::string::npos);
    EXPECT_EQ(Text(ReadRegularFile("/proc/self/status", 3, Oversize::Truncate)), "Nam");
    EXPECT_EQ(Text(ReadRegularFile("/proc/self/status", 3)), "failure: too large (too large)");
}

}  // namespace
}  // namespace tarvo
