#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/TextExcerpt.h"

namespace engine {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& cause) {
    throw std::runtime_error(TextExcerpt::Of(path.string()) + ": " + cause);
}

// What a file that is not a regular one is, for the refusal.
std::string NotRegular(mode_t mode) {
    const char* kind = S_ISLNK(mode)                      ? "a symbolic link"
                       : S_ISFIFO(mode)                   ? "a FIFO"
                       : S_ISDIR(mode)                    ? "a folder"
                       : S_ISSOCK(mode)                   ? "a socket"
                       : (S_ISCHR(mode) || S_ISBLK(mode)) ? "a device"
                                                          : "a special file";
    return std::string(kind) + ", not a regular file";
}

// Why `open` failed with `error`: what lies at the path when that is not a regular file (a
// link, or a FIFO without a reader), else the system's reason.
std::string OpenFailure(const std::filesystem::path& path, int error) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return NotRegular(info.st_mode);
    return std::strerror(error);
}

int OpenRegular(const std::filesystem::path& path, int flags) {
    // O_NOFOLLOW refuses a link at the name itself; O_NONBLOCK keeps the open from waiting for
    // the other end of a FIFO (on a regular file it changes nothing).
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) Refuse(path, OpenFailure(path, errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const mode_t mode = info.st_mode;
        ::close(fd);
        Refuse(path, NotRegular(mode));
    }
    return fd;
}

}  // namespace

std::string RegularFile::Read(const std::filesystem::path& path) {
    const int fd = OpenRegular(path, O_RDONLY);
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int cause = errno;
            ::close(fd);
            Refuse(path, std::strerror(cause));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

int RegularFile::OpenForAppend(const std::filesystem::path& path) {
    return OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT);
}

int RegularFile::OpenForWriting(const std::filesystem::path& path) {
    return OpenRegular(path, O_WRONLY | O_CREAT | O_TRUNC);
}

}  // namespace engine
