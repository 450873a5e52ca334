// Files that come from outside the game: only a regular file is read, and never more than the
// caller can use; only a regular file is replaced. A named pipe, a device or a folder under a
// game file's name would otherwise block the game in open() or read() for ever, or be swapped
// for a plain file by a save. Plain C++, below every layer that reads or writes a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvo {

struct FileFailure {
    enum Reason {
        Missing,     // nothing under that name
        NotRegular,  // a folder, a pipe, a socket, a device
        TooLarge,    // over the caller's limit
        Unreadable,  // any other failure: error holds the errno
    };
    Reason reason = Unreadable;
    int error = 0;

    // "no such file", "not a regular file", "too large", or the system's text for error.
    std::string Text() const;
};

enum class Oversize {
    Refuse,    // a file over the limit is a failure
    Truncate,  // the first maxBytes are read and the rest is ignored
};

// A descriptor that closes itself; Release hands it on to whoever closes it next.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

struct OpenedFile {
    FileHandle handle;
    std::uint64_t size = 0;
};

// The file opened for reading, with its size, when it is a regular file; why not otherwise.
// Opening does not block whatever the file is. For a caller that reads as it goes rather than
// holding the whole file.
std::variant<OpenedFile, FileFailure> OpenRegularFile(const std::filesystem::path& file);

// The file's bytes, or why it cannot be read. Opening does not block whatever the file is.
std::variant<std::vector<char>, FileFailure> ReadRegularFile(const std::filesystem::path& file,
                                                             std::size_t maxBytes,
                                                             Oversize oversize = Oversize::Refuse);

// Why a new file may not take the path's place, or nothing when it may: nothing is there (or
// a link to nowhere), or a regular file is, after symbolic links. A pipe, a socket, a device, a
// folder or a loop of links is refused.
std::optional<FileFailure> CheckReplaceable(const std::filesystem::path& file);

// Gives the file a new name in one step, or fails and leaves it where it was: nothing that
// is already under the new name is replaced, a link to nowhere included, and the bytes are
// never copied, so they cannot end up where such a link points.
std::optional<FileFailure> RenameWithoutReplacing(const std::filesystem::path& from,
                                                  const std::filesystem::path& to);

}  // namespace tarvo
