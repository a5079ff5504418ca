#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file's content so that a crash at any moment leaves either the old file or the
// new one, never a torn one. The game's save file and its backups are written through it.
class AtomicFile {
public:
    // Writes `bytes` to a new temporary file beside `path` ("<name>.tmp-XXXXXX", created
    // exclusively, so neither a link nor an earlier file of that name is ever followed or
    // reused), flushes it to disk, renames it over `path` and flushes the folder. A failure
    // before the rename leaves the old file as it was and removes the temporary file;
    // std::system_error names the step, the file and the cause. A folder that cannot be flushed
    // after the rename is reported the same way (the new content is in place, its durability
    // unknown).
    static void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

    // Whether `candidate` is a temporary name that writes of `path` use.
    static bool IsTemporaryOf(const std::filesystem::path& path, const std::filesystem::path& candidate);

    // Removes the temporary files that writes of `path` left behind when the process died
    // before their rename: regular files only; links and folders of such names stay. Returns
    // how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& path);
};

}  // namespace engine
