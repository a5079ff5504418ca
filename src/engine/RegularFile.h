#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Opens a named file only when it is a regular file and not a link, and never waits on a FIFO
// or a device to do so. The log, the settings, the save file and screenshots are opened through it.
class RegularFile {
public:
    // The whole content of the file at `path`; anything else there (a link, a FIFO, a folder, a
    // device) or a failure to read is a std::runtime_error naming the file and the cause.
    static std::string Read(const std::filesystem::path& path);
    // A descriptor open for appending to the file at `path`, which is made (mode 0644) when
    // nothing is there; refused as Read refuses. The caller closes it.
    static int OpenForAppend(const std::filesystem::path& path);
    // A descriptor open for writing the file at `path` afresh (made, mode 0644, or emptied);
    // refused as Read refuses, so a FIFO there is never waited on. The caller closes it.
    static int OpenForWriting(const std::filesystem::path& path);
};

}  // namespace engine
