#pragma once
#include <filesystem>

namespace engine {

// Makes what was written into a folder last: on the desktop the folder's entry is flushed to
// disk; in the browser the data folder is copied to the page's IndexedDB in one transaction, so a
// reload finds the old files or the new ones. AtomicFile calls it after each replace.
class FolderSync {
public:
    // Throws std::system_error naming the folder when it cannot be flushed.
    static void Flush(const std::filesystem::path& folder);
};

}  // namespace engine
