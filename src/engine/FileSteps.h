#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The steps by which a file is made durable: create a temporary file, write it, flush it to
// disk, close it, rename it into place, flush the folder. AtomicFile and the save's backups take
// every step through the one instance that Current gives, so a test can stand in for the disk
// (record the order, or replay a power cut after any step); the game uses these POSIX steps.
class FileSteps {
public:
    virtual ~FileSteps() = default;

    // The steps in use; Use(nullptr) puts the POSIX ones back. Tests only.
    static FileSteps& Current();
    static void Use(FileSteps* steps);

    // mkostemp on `pattern` (its last six characters "XXXXXX" are filled in); a descriptor, or
    // -1 with errno set.
    virtual int CreateTemporary(std::string& pattern);
    // Each returns 0, or -1 with errno set, as the system call does.
    virtual int SetMode(int fd, unsigned mode);
    virtual long Write(int fd, std::string_view bytes);
    virtual int SyncFile(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int Remove(const std::filesystem::path& path);
    // Throws std::system_error naming the folder when it cannot be flushed (FolderSync).
    virtual void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace engine
