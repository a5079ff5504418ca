#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/FolderSync.h"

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

// What follows a file's name in the names of its temporary files.
constexpr std::string_view kTemporaryMark = ".tmp-";
// mkostemp's pattern: six characters that it fills in.
constexpr std::string_view kTemporaryPattern = "XXXXXX";
// The single fixed temporary name that earlier versions of the game wrote through.
constexpr std::string_view kOldTemporarySuffix = ".tmp";

// Creates a new temporary file beside `path` and writes and flushes it; the file is removed
// again when a step fails. Returns its name.
std::filesystem::path WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    std::string name = path.string();
    name += kTemporaryMark;
    name += kTemporaryPattern;
    // O_CREAT | O_EXCL: a name that exists, even as a dangling link, is never opened.
    Descriptor file(::mkostemp(name.data(), O_CLOEXEC));
    const std::filesystem::path temporary = name;
    if (file.get() < 0) Fail("cannot create", temporary, errno);
    try {
        if (::fchmod(file.get(), 0644) != 0) Fail("cannot set the mode of", temporary, errno);
        WriteAll(file.get(), bytes, temporary);
        if (::fsync(file.get()) != 0) Fail("cannot flush", temporary, errno);
        if (file.Close() != 0) Fail("cannot close", temporary, errno);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    return temporary;
}

}  // namespace

bool AtomicFile::IsTemporaryOf(const std::filesystem::path& path, const std::filesystem::path& candidate) {
    if (candidate.parent_path() != path.parent_path()) return false;
    const std::string base = path.filename().string();
    const std::string name = candidate.filename().string();
    if (name == base + std::string(kOldTemporarySuffix)) return true;
    const std::string prefix = base + std::string(kTemporaryMark);
    return name.size() == prefix.size() + kTemporaryPattern.size() && name.starts_with(prefix);
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path candidate = path.parent_path() / entry.path().filename();
        if (!IsTemporaryOf(path, candidate) || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

void AtomicFile::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = WriteAndSync(path, bytes);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", path, error);
    }
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    FolderSync::Flush(folder);
}

}  // namespace engine
