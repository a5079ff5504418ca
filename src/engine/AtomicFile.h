#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file's content so that a crash at any moment leaves either the old file or the
// new one, never a torn one. The game's save file is written through it.
class AtomicFile {
public:
    // Writes `bytes` to "<path>.tmp" beside the file, flushes it to disk, renames it over
    // `path` and flushes the folder. A failure before the rename leaves the old file as it was
    // and removes the temporary file this call made; std::system_error names the step, the file
    // and the cause. A folder that cannot be flushed after the rename is reported the same way
    // (the new content is in place, its durability unknown).
    static void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

    // The temporary name a write uses for `path`.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
};

}  // namespace engine
