/*
 * Runs ReadRegularFile and CheckReplaceable against real filesystem objects: files, links, a pipe
 * and a socket made in a temporary directory, plus entries under /dev and /proc. Text and Verdict
 * flatten the two result types to plain strings, so one table column can hold successes and
 * failures alike. The two table-driven tests each build their own directory and share no state.
 */
#include "fileio/regularfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include <QTemporaryDir>

#include "tests/support/boundsocket.h"
#include "tests/support/fifoguard.h"

namespace tarvo {
namespace {

// The suffix comes from the reason field, not the message, so one comparison checks both: a
// refused read gives "failure: too large (too large)".
std::string Text(const std::variant<std::vector<char>, FileFailure>& read) {
    if (const auto* failure = std::get_if<FileFailure>(&read)) {
        return "failure: " + failure->Text() +
               (failure->reason == FileFailure::TooLarge ? " (too large)" : "");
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
    const FifoGuard guard((folder / "pipe").string());

    struct Case {
        std::filesystem::path file;
        std::size_t limit;
        Oversize oversize;
        std::string expected;
    };
    // The limit is inclusive: ten bytes pass at 10 and are refused at 9, while Truncate at 4 keeps
    // "0123". /dev/zero never ends, so its row shows that the file's type is judged before
    // truncation could turn it into a successful read.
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
}

std::string Verdict(const std::optional<FileFailure>& failure) {
    return failure ? failure->Text() : "replaceable";
}

// A save or the records store puts a new file in the old one's place: only where nothing is, or
// a regular file is.
TEST(RegularFileTest, OnlyAMissingOrRegularFileMayBeReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = dir.path().toStdString();
    std::ofstream(folder / "game.tvo") << "x";
    std::filesystem::create_symlink(folder / "game.tvo", folder / "link");
    std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
    // Each link names the other, so resolving either one ends in ELOOP.
    std::filesystem::create_symlink(folder / "loop-b", folder / "loop-a");
    std::filesystem::create_symlink(folder / "loop-a", folder / "loop-b");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const FifoGuard guard((folder / "pipe").string());
    const BoundSocket socket((folder / "socket").string());
    // Without a bound socket the path could be missing, which counts as replaceable, and the
    // socket row would fail for a misleading reason.
    ASSERT_TRUE(socket.Bound());

    // Links are judged by what they lead to: a dangling one counts as missing, but a loop is a
    // failure carrying the system's own text.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder / "game.tvo", "replaceable"},
        {folder / "link", "replaceable"},
        {folder / "missing.tvo", "replaceable"},
        {folder / "dangling", "replaceable"},
        {folder / "pipe", "not a regular file"},
        {folder / "socket", "not a regular file"},
        {folder, "not a regular file"},
        {"/dev/full", "not a regular file"},
        {folder / "loop-a", std::strerror(ELOOP)},
        {folder / "game.tvo" / "below", "replaceable"},  // making it fails instead
    };
    for (const auto& [file, expected] : cases) {
        EXPECT_EQ(Verdict(CheckReplaceable(file)), expected) << file;
    }
}

// Files under /proc say they are empty and still have text: the size on disk is no promise.
TEST(RegularFileTest, ReadsPastTheSizeTheFileClaims) {
    const auto read = ReadRegularFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(std::holds_alternative<std::vector<char>>(read)) << Text(read);
    EXPECT_NE(Text(read).find("Name:"), std::string::npos);
    // The claimed size of 0 is under the limit of 3, so only counting the bytes actually read can
    // cut or refuse here.
    EXPECT_EQ(Text(ReadRegularFile("/proc/self/status", 3, Oversize::Truncate)), "Nam");
    // With no third argument, an oversized file is refused.
    EXPECT_EQ(Text(ReadRegularFile("/proc/self/status", 3)), "failure: too large (too large)");
}

}  // namespace
}  // namespace tarvo
