/*
 * Checks the kind of file on the opened descriptor, not on the path, so the file checked is the
 * very one then used. Open hands the descriptor to its caller: Read closes it itself, while Append
 * gives it to the returned stream, which whoever called Append must close.
 */
#include "service/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

int RegularFile::Open(const std::filesystem::path& file, int flags) {
    // Without O_NONBLOCK opening a FIFO waits for its other end.
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0640);
    if (fd < 0) throw std::runtime_error(std::string("cannot be opened: ") + std::strerror(errno));
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw std::runtime_error("is not a regular file");
    }
    // Non-blocking mode was needed only for the open; later reads and writes block as usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string RegularFile::Read(const std::filesystem::path& file) {
    const int fd = Open(file, O_RDONLY);
    std::string text;
    char bytes[8192];
    for (;;) {
        const ssize_t got = ::read(fd, bytes, sizeof bytes);
        // A signal came before any byte was read, so nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            throw std::runtime_error(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (got == 0) break;
        text.append(bytes, static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
}

std::FILE* RegularFile::Append(const std::filesystem::path& file) {
    const int fd = Open(file, O_WRONLY | O_APPEND | O_CREAT);
    std::FILE* stream = fdopen(fd, "a");
    if (!stream) {
        ::close(fd);
        throw std::runtime_error(std::string("cannot be opened: ") + std::strerror(errno));
    }
    return stream;
}
