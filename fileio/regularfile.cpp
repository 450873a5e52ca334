#include "fileio/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tarvo {

namespace {

// O_NONBLOCK: opening a pipe with no writer returns at once instead of waiting for one.
int OpenWithoutBlocking(const std::filesystem::path& file) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

FileFailure FromErrno(int error) {
    return {error == ENOENT ? FileFailure::Missing : FileFailure::Unreadable, error};
}

}  // namespace

std::string FileFailure::Text() const {
    switch (reason) {
        case Missing:
            return "no such file";
        case NotRegular:
            return "not a regular file";
        case TooLarge:
            return "too large";
        case Unreadable:
            break;
    }
    return error != 0 ? std::strerror(error) : "cannot be read";
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        FileHandle old(fd_);
        fd_ = other.Release();
    }
    return *this;
}

std::variant<OpenedFile, FileFailure> OpenRegularFile(const std::filesystem::path& file) {
    FileHandle fd(OpenWithoutBlocking(file));
    if (fd.Get() < 0) {
        return FromErrno(errno);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return FromErrno(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileFailure{FileFailure::NotRegular};
    }
    return OpenedFile{std::move(fd), static_cast<std::uint64_t>(info.st_size)};
}

std::variant<std::vector<char>, FileFailure> ReadRegularFile(const std::filesystem::path& file,
                                                             std::size_t maxBytes,
                                                             Oversize oversize) {
    auto opened = OpenRegularFile(file);
    if (auto* failure = std::get_if<FileFailure>(&opened)) {
        return *failure;
    }
    const FileHandle fd = std::move(std::get<OpenedFile>(opened).handle);
    const auto size = static_cast<std::size_t>(std::get<OpenedFile>(opened).size);
    if (size > maxBytes && oversize == Oversize::Refuse) {
        return FileFailure{FileFailure::TooLarge};
    }
    // One byte more than allowed tells a file that grew since fstat from one that fits.
    std::vector<char> bytes(std::min(size, maxBytes) + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return FromErrno(errno);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
        if (got == bytes.size() && got <= maxBytes) {
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
    }
    if (got > maxBytes) {
        if (oversize == Oversize::Refuse) {
            return FileFailure{FileFailure::TooLarge};
        }
        got = maxBytes;
    }
    bytes.resize(got);
    return bytes;
}

std::optional<FileFailure> CheckReplaceable(const std::filesystem::path& file) {
    struct stat info {};
    // Nothing under the name: making the file tells whether it can be made.
    if (::lstat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    if (::stat(file.c_str(), &info) != 0) {
        const int error = errno;
        // A link to nowhere: the new file is made where it points.
        return error == ENOENT ? std::nullopt : std::optional(FromErrno(error));
    }
    if (!S_ISREG(info.st_mode)) {
        return FileFailure{FileFailure::NotRegular};
    }
    return std::nullopt;
}

std::optional<FileFailure> RenameWithoutReplacing(const std::filesystem::path& from,
                                                  const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return std::nullopt;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return FromErrno(errno);
    }
    // A file system that cannot refuse to replace in a rename: a second name, which is never
    // made over anything, then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return FromErrno(errno);
    }
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return FromErrno(error);
    }
    return std::nullopt;
}

}  // namespace tarvo
