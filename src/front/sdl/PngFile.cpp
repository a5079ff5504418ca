#include "front/sdl/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/RegularFile.h"
#include "engine/TextExcerpt.h"

namespace {

// Bands of rows compressed side by side; a fixed number, so that a picture gives the same bytes
// on every machine.
constexpr int kBands = 8;
// Speed over size: a screenshot is written once and looked at, never shipped.
constexpr int kLevel = Z_BEST_SPEED;
constexpr size_t kOutputStep = 1 << 16;
constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A zlib stream of deflate data with a 32 KiB window.
constexpr uint8_t kZlibHeader[] = {0x78, 0x01};
constexpr uint8_t kNoFilter = 0;
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgba = 6;

struct Rows {
    const uint8_t* first;
    size_t pitch;
    size_t bytes;  // of each row, without its filter byte
};

// One band's raw deflate data, ended on a byte boundary (the last band ends the stream), and
// the Adler-32 checksum and length of the filtered rows it holds.
struct Band {
    std::vector<uint8_t> deflated;
    uLong adler = adler32(0, nullptr, 0);
    size_t length = 0;
    bool failed = false;
};

// Runs deflate until it has taken all the input and left room in the output, which shows that a
// flush holds nothing back. Z_BUF_ERROR only means that a call had nothing left to do, as when the
// output filled up exactly at the end.
bool Feed(z_stream& stream, Band& band, const uint8_t* bytes, size_t count, int flush) {
    stream.next_in = const_cast<Bytef*>(bytes);
    stream.avail_in = static_cast<uInt>(count);
    do {
        // The buffer grows only when it is full, and next_out is set anew because resize may move
        // the data. The first call allocates too, as a zeroed stream has avail_out 0.
        if (stream.avail_out == 0) {
            const size_t used = band.deflated.size();
            band.deflated.resize(used + kOutputStep);
            stream.next_out = band.deflated.data() + used;
            stream.avail_out = kOutputStep;
        }
        const int status = deflate(&stream, flush);
        if (status != Z_OK && status != Z_BUF_ERROR && status != Z_STREAM_END) return false;
    } while (stream.avail_in > 0 || stream.avail_out == 0);
    band.adler = adler32(band.adler, bytes, static_cast<uInt>(count));
    band.length += count;
    return true;
}

void CompressBand(const Rows& rows, int firstRow, int endRow, bool last, Band& band) {
    z_stream stream{};
    // Negative window bits ask for raw deflate: a header or checksum between two bands would break
    // the joined stream.
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        band.failed = true;
        return;
    }
    bool fed = true;
    for (int row = firstRow; row < endRow && fed; ++row) {
        const uint8_t* pixels = rows.first + static_cast<size_t>(row) * rows.pitch;
        // A band's last row flushes to a byte boundary so that the next band can follow directly.
        // Only the picture's last band writes the final block, since a decoder stops there.
        const int flush = row + 1 < endRow ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        fed = Feed(stream, band, &kNoFilter, 1, Z_NO_FLUSH) && Feed(stream, band, pixels, rows.bytes, flush);
    }
    // Cuts off the unused tail of the last output step.
    band.deflated.resize(band.deflated.size() - stream.avail_out);
    band.failed = !fed;
    deflateEnd(&stream);
}

std::vector<Band> CompressBands(const Rows& rows, int height) {
    const int bands = std::min(kBands, height);
    std::vector<Band> done(bands);
    {
        // The threads join as this scope closes, so every band is complete before the return. The
        // vector of bands has its full size beforehand, so the references into it stay valid.
        std::vector<std::jthread> workers;
        for (int i = 0; i < bands; ++i) {
            // With 10 rows the 8 bands start at rows 0, 1, 2, 3, 5, 6, 7 and 8. Each ends where
            // the next starts, and with no more bands than rows none is empty.
            const int first = height * i / bands, end = height * (i + 1) / bands;
            workers.emplace_back(CompressBand, std::cref(rows), first, end, i + 1 == bands, std::ref(done[i]));
        }
    }
    return done;
}

std::array<uint8_t, 4> BigEndian(uint32_t value) {
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value)};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using Pieces = std::vector<std::pair<const uint8_t*, size_t>>;

bool Put(std::FILE* file, const void* bytes, size_t count) {
    return count == 0 || std::fwrite(bytes, 1, count, file) == count;
}

// A chunk: the length of its data, its type, the data pieces and the CRC of type and data.
bool PutChunk(std::FILE* file, const char (&type)[5], const Pieces& pieces) {
    size_t length = 0;
    for (const auto& piece : pieces) length += piece.second;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    bool good = Put(file, BigEndian(static_cast<uint32_t>(length)).data(), 4) && Put(file, type, 4);
    for (const auto& [bytes, count] : pieces) {
        good = good && Put(file, bytes, count);
        crc = crc32_z(crc, bytes, count);
    }
    return good && Put(file, BigEndian(static_cast<uint32_t>(crc)).data(), 4);
}

// The bands joined into one zlib stream: its header, the bands in order, and the checksum of all
// their rows.
Pieces ZlibStream(const std::vector<Band>& bands, std::array<uint8_t, 4>& check) {
    uLong adler = adler32(0, nullptr, 0);
    Pieces stream{{kZlibHeader, sizeof kZlibHeader}};
    for (const Band& band : bands) {
        stream.emplace_back(band.deflated.data(), band.deflated.size());
        // Gives the checksum one pass over all the rows would give; the length must be that of the
        // band being appended.
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    }
    check = BigEndian(static_cast<uint32_t>(adler));
    stream.emplace_back(check.data(), check.size());
    return stream;
}

bool PutPng(std::FILE* file, int width, int height, const std::vector<Band>& bands) {
    std::array<uint8_t, 13> header{};
    std::copy_n(BigEndian(static_cast<uint32_t>(width)).begin(), 4, header.begin());
    std::copy_n(BigEndian(static_cast<uint32_t>(height)).begin(), 4, header.begin() + 4);
    header[8] = kBitDepth;
    header[9] = kColourTypeRgba;
    // Lives here because the pieces only point at its bytes, which PutChunk reads after ZlibStream
    // has returned.
    std::array<uint8_t, 4> check{};
    return Put(file, kSignature, sizeof kSignature) && PutChunk(file, "IHDR", {{header.data(), header.size()}}) &&
           PutChunk(file, "IDAT", ZlibStream(bands, check)) && PutChunk(file, "IEND", {});
}

void WriteFile(const std::filesystem::path& path, int width, int height, const std::vector<Band>& bands) {
    // Only a regular file is written: a FIFO or a device at the name is refused, never waited on.
    const int fd = engine::RegularFile::OpenForWriting(path);
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "wb"));
    if (!file) {
        const int error = errno;
        ::close(fd);
        throw std::runtime_error("cannot write " + engine::TextExcerpt::Of(path.string()) + ": " +
                                 std::strerror(error));
    }
    const bool written = PutPng(file.get(), width, height, bands);
    const int writeError = errno;
    const bool closed = std::fclose(file.release()) == 0;
    if (written && closed) return;
    const int error = written ? errno : writeError;
    std::filesystem::remove(path);
    throw std::runtime_error("cannot write " + engine::TextExcerpt::Of(path.string()) + ": " + std::strerror(error));
}

}  // namespace

void PngFile::Write(const std::filesystem::path& path, int width, int height, const uint8_t* rgba, size_t pitch) {
    if (width <= 0 || height <= 0 || !rgba || pitch < static_cast<size_t>(width) * 4)
        throw std::invalid_argument("PNG pixels do not match their size");
    const std::vector<Band> bands = CompressBands({rgba, pitch, static_cast<size_t>(width) * 4}, height);
    for (const Band& band : bands)
        if (band.failed)
            throw std::runtime_error("cannot write " + engine::TextExcerpt::Of(path.string()) +
                                     ": the compression failed");
    WriteFile(path, width, height, bands);
}
