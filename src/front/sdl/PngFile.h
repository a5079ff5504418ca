#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Writes 8-bit RGBA pixels, row after row, as a PNG file (libpng). The screenshot uses it.
class PngFile {
public:
    // Throws std::runtime_error naming the file and libpng's reason when it cannot be written.
    static void Write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);
};
