#include "front/sdl/PngFile.h"

#include <png.h>

#include <stdexcept>
#include <string>

void PngFile::Write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        throw std::invalid_argument("PNG pixels do not match their size");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Speed over size: a screenshot is written once and looked at, never shipped.
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), width * 4, nullptr))
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
}
