#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& step, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), step + " " + path.string());
}

// An open descriptor that closes itself; Close reports a failed close, which for a written
// file can be the first sign that the data did not reach the disk.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// Writes and flushes the temporary file; one this call made is removed again when a step fails.
void WriteAndSync(const std::filesystem::path& temporary, std::string_view bytes) {
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) Fail("cannot create", temporary, errno);
    try {
        WriteAll(file.get(), bytes, temporary);
        if (::fsync(file.get()) != 0) Fail("cannot flush", temporary, errno);
        if (file.Close() != 0) Fail("cannot close", temporary, errno);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) Fail("cannot open folder", folder, errno);
    if (::fsync(dir.get()) != 0) Fail("cannot flush folder", folder, errno);
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

void AtomicFile::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPath(path);
    WriteAndSync(temporary, bytes);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", path, error);
    }
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    SyncFolder(folder);
}

}  // namespace engine
