#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "front/sdl/PngFile.h"

namespace {

struct Picture {
    int width;
    int height;
    size_t pitch;  // bytes from one row to the next, padding included
    std::vector<uint8_t> bytes;

    // Only the pixels, row after row, without the padding.
    std::vector<uint8_t> Rgba() const {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < height; ++y)
            rgba.insert(rgba.end(), bytes.begin() + y * pitch,
                        bytes.begin() + y * pitch + static_cast<size_t>(width) * 4);
        return rgba;
    }
};

// Noise where `noisy`, else flat bands of colour with a few odd pixels, as a screen has them;
// the padding after each row is filled with a byte no pixel decodes to.
Picture Make(int width, int height, size_t padding, bool noisy) {
    Picture picture{width, height, static_cast<size_t>(width) * 4 + padding, {}};
    picture.bytes.assign(picture.pitch * height, 0xEE);
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            uint8_t* pixel = &picture.bytes[y * picture.pitch + static_cast<size_t>(x) * 4];
            const bool odd = noisy || state % 97 == 0;
            pixel[0] = static_cast<uint8_t>(odd ? state >> 24 : y * 7);
            pixel[1] = static_cast<uint8_t>(odd ? state >> 16 : 40);
            pixel[2] = static_cast<uint8_t>(odd ? state >> 8 : y / 3);
            pixel[3] = static_cast<uint8_t>(odd ? state : 255);
        }
    return picture;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t BigEndian(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// The data of every IDAT chunk joined, each chunk's CRC checked on the way.
std::string ImageData(const std::vector<uint8_t>& png) {
    std::string data;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian(&png[at]);
        const uint8_t* type = &png[at + 4];
        EXPECT_EQ(crc32(0, type, length + 4), BigEndian(type + 4 + length)) << std::string(type, type + 4);
        if (std::string(type, type + 4) == "IDAT") data.append(type + 4, type + 4 + length);
        at += 12 + length;
    }
    return data;
}

class PngFileTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(file); }

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("xiuxian-png-" + std::to_string(::getpid()) + ".png");
};

TEST_F(PngFileTest, ThePictureReadsBackAsExactlyItsPixels) {
    // Sizes with fewer rows than bands, odd ones cut into bands of unequal height, and noise big
    // enough that a band's compressed rows outgrow one output step.
    struct Case {
        int width, height;
        size_t padding;
        bool noisy;
    };
    for (const Case& c : {Case{1, 1, 0, false}, Case{5, 3, 0, true}, Case{37, 29, 12, false}, Case{37, 29, 0, true},
                          Case{1080, 41, 4, false}, Case{600, 400, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Picture picture = Make(c.width, c.height, c.padding, c.noisy);
        PngFile::Write(file, c.width, c.height, picture.bytes.data(), picture.pitch);

        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str())) << image.message;
        EXPECT_EQ(image.width, static_cast<png_uint_32>(c.width));
        EXPECT_EQ(image.height, static_cast<png_uint_32>(c.height));
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> read(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr)) << image.message;
        EXPECT_EQ(read, picture.Rgba());

        // One zlib stream whose checksum covers every row, as a strict reader demands.
        const std::string data = ImageData(ReadBytes(file));
        std::vector<uint8_t> rows((static_cast<size_t>(c.width) * 4 + 1) * c.height + 1);
        uLongf size = rows.size();
        EXPECT_EQ(uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(data.data()), data.size()), Z_OK);
        EXPECT_EQ(size, rows.size() - 1);
    }
}

TEST_F(PngFileTest, AFileThatCannotBeMadeIsAnErrorNamingIt) {
    const Picture picture = Make(4, 4, 0, false);
    const std::filesystem::path missing = "/nonexistent-folder/shot.png";
    try {
        PngFile::Write(missing, 4, 4, picture.bytes.data(), picture.pitch);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    }
}

// A name that is not a regular file, or is far too long, is refused at once, quoted short: a
// FIFO is never waited on, a link never followed.
TEST_F(PngFileTest, OnlyARegularFileIsWrittenAndTheErrorQuotesItsNameShort) {
    const Picture picture = Make(4, 4, 0, false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("xiuxian-png-places-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "a folder");
    ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0644), 0);
    std::filesystem::create_symlink(folder / "elsewhere.png", folder / "link.png");
    const struct {
        const char* name;
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {"a FIFO", folder / "fifo.png", "a FIFO, not a regular file"},
        {"a link", folder / "link.png", "a symbolic link, not a regular file"},
        {"a folder", folder / "a folder", "a folder, not a regular file"},
        {"a 1 MB name", folder / std::string(1'000'000, 'p'), "bytes in all)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            PngFile::Write(c.path, 4, 4, picture.bytes.data(), picture.pitch);
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error& error) {
            const std::string reason = error.what();
            EXPECT_NE(reason.find(c.reason), std::string::npos) << reason.substr(0, 300);
            EXPECT_LT(reason.size(), 1000u);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere.png")) << "written through the link";
    std::filesystem::remove_all(folder);
}

}  // namespace
