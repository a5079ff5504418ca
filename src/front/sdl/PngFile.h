#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>

// Writes 8-bit RGBA pixels as a PNG file, the rows cut into bands that are compressed at once on
// their own threads. The screenshot writes its canvas with it.
class PngFile {
public:
    // The rows are `pitch` bytes apart, each starting with its width * 4 bytes of R, G, B, A.
    // Throws std::invalid_argument for a size that is no picture and std::runtime_error naming
    // the file and the reason when it cannot be written; a file that failed is not left behind.
    static void Write(const std::filesystem::path& path, int width, int height, const uint8_t* rgba, size_t pitch);
};
