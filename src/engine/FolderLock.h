#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// One game to a data folder: the first start takes a lock on a file in the folder and holds it
// for as long as the process lives (the system lets go of it when the process ends, however it
// ends); a second start in the same folder is told the folder is taken. main takes it before the
// game boots.
class FolderLock {
public:
    // The name of the lock file inside the folder.
    static constexpr const char* kFileName = "xiuxian.lock";

    // The lock on `folder`, or nothing when another open of it (another process) holds it. A
    // lock file that cannot be opened (a link, a FIFO, no right to write) throws naming it.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
