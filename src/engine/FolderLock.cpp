/*
 * Keeps a folder to one holder through an exclusive flock on a file inside it. The lock lasts as
 * long as the open descriptor, which moves hand on and the destructor closes.
 */
#include "engine/FolderLock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/RegularFile.h"
#include "engine/TextExcerpt.h"

namespace engine {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    const int fd = RegularFile::OpenForAppend(file);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd);
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return std::nullopt;
    throw std::runtime_error("cannot lock " + TextExcerpt::Of(file.string()) + ": " + std::strerror(error));
}

// The source keeps -1, so its destructor closes nothing and the lock stays held.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
