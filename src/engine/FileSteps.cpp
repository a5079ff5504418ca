#include "engine/FileSteps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/FolderSync.h"

namespace engine {

namespace {

FileSteps& Posix() {
    static FileSteps posix;
    return posix;
}

// Built on first call, so Current works even during another file's static initialisation.
FileSteps*& InUse() {
    static FileSteps* current = &Posix();
    return current;
}

}  // namespace

FileSteps& FileSteps::Current() { return *InUse(); }

void FileSteps::Use(FileSteps* steps) { InUse() = steps ? steps : &Posix(); }

int FileSteps::CreateTemporary(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

int FileSteps::SetMode(int fd, unsigned mode) { return ::fchmod(fd, static_cast<mode_t>(mode)); }

// May take fewer bytes than given; the caller must carry on from the count returned.
long FileSteps::Write(int fd, std::string_view bytes) { return ::write(fd, bytes.data(), bytes.size()); }

int FileSteps::SyncFile(int fd) { return ::fsync(fd); }

int FileSteps::Close(int fd) { return ::close(fd); }

int FileSteps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileSteps::Remove(const std::filesystem::path& path) { return ::unlink(path.c_str()); }

void FileSteps::SyncFolder(const std::filesystem::path& folder) { FolderSync::Flush(folder); }

}  // namespace engine
