/*
 * Opens the folder itself and calls fsync on its descriptor, turning a failure of either step into
 * an exception.
 */
#include "engine/FolderSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

void FolderSync::Flush(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) throw std::system_error(errno, std::generic_category(), "cannot open folder " + folder.string());
    const int result = ::fsync(dir);
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(dir);
    if (result != 0) throw std::system_error(error, std::generic_category(), "cannot flush folder " + folder.string());
}

}  // namespace engine
