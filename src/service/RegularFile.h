#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

// Opens the service's own files (its settings, its access log) only when they are regular files:
// a FIFO, a device or a folder in their place is refused at once instead of holding the start up
// or swallowing the log. Opening never blocks. GiftSettings and AccessLog use it.
class RegularFile {
public:
    // The whole file; throws std::runtime_error saying why it cannot be read.
    static std::string Read(const std::filesystem::path& file);
    // The file for appending, made if missing; throws std::runtime_error saying why it cannot be.
    static std::FILE* Append(const std::filesystem::path& file);

private:
    // The open descriptor, checked to be a regular file; throws otherwise.
    static int Open(const std::filesystem::path& file, int flags);
};
