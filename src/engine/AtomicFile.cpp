#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/FileSteps.h"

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
        if (fd_ >= 0) FileSteps::Current().Close(fd_);
    }
    int get() const { return fd_; }
    int Close() {
        const int result = FileSteps::Current().Close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const long written = FileSteps::Current().Write(fd, bytes);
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
    FileSteps& steps = FileSteps::Current();
    // O_CREAT | O_EXCL: a name that exists, even as a dangling link, is never opened.
    Descriptor file(steps.CreateTemporary(name));
    const std::filesystem::path temporary = name;
    if (file.get() < 0) Fail("cannot create", temporary, errno);
    try {
        if (steps.SetMode(file.get(), 0644) != 0) Fail("cannot set the mode of", temporary, errno);
        WriteAll(file.get(), bytes, temporary);
        if (steps.SyncFile(file.get()) != 0) Fail("cannot flush", temporary, errno);
        if (file.Close() != 0) Fail("cannot close", temporary, errno);
    } catch (const std::system_error&) {
        steps.Remove(temporary);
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
    FileSteps& steps = FileSteps::Current();
    if (steps.Rename(temporary, path) != 0) {
        const int error = errno;
        steps.Remove(temporary);
        Fail("cannot replace", path, error);
    }
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    steps.SyncFolder(folder);
}

}  // namespace engine
