/*
 * Computes a SHA-1 digest in one call and gives it as 40 lower-case hex digits. HexDigest feeds
 * the bytes to a fresh state, which gathers them into 64-byte blocks and mixes each full block
 * into five running words. Finish pads the last block and overwrites the state, so a state serves
 * one message only.
 */
#include "engine/Sha1.h"

#include <array>
#include <bit>
#include <cstdint>

// The browser build's SHA-1 (FIPS 180-4), for the browser has no OpenSSL and its own digest is
// asynchronous only; the tests hold it to OpenSSL's digest.
namespace engine {

namespace {

class Sha1State {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            // A full block is compressed at once, so filled_ is below 64 between calls and Finish
            // has room for its marker byte.
            block_[filled_++] = static_cast<uint8_t>(c);
            if (filled_ == block_.size()) Compress();
        }
        length_ += bytes.size();
    }

    std::array<uint32_t, 5> Finish() {
        const uint64_t bits = length_ * 8;
        block_[filled_++] = 0x80;
        // The last 8 bytes of the final block hold the length. A 55-byte message fills 56 bytes
        // with its marker and fits; one of 56 bytes reaches 57, so this block is zero-filled and
        // the length goes into another.
        if (filled_ > 56) {
            while (filled_ < block_.size()) block_[filled_++] = 0;
            Compress();
        }
        while (filled_ < 56) block_[filled_++] = 0;
        // The length in bits, highest byte first.
        for (int i = 7; i >= 0; --i) block_[filled_++] = static_cast<uint8_t>(bits >> (8 * i));
        Compress();
        return h_;
    }

private:
    void Compress() {
        std::array<uint32_t, 80> w{};
        for (size_t i = 0; i < 16; ++i)
            w[i] = uint32_t{block_[4 * i]} << 24 | uint32_t{block_[4 * i + 1]} << 16 |
                   uint32_t{block_[4 * i + 2]} << 8 | uint32_t{block_[4 * i + 3]};
        // Each later word depends on earlier ones, so they must be filled in ascending order.
        for (size_t i = 16; i < 80; ++i) w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4];
        for (size_t i = 0; i < 80; ++i) {
            uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            const uint32_t next = std::rotl(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = std::rotl(b, 30);
            b = a;
            a = next;
        }
        // Added to the old values, not stored over them, so each block's result carries all the
        // blocks before it.
        h_[0] += a;
        h_[1] += b;
        h_[2] += c;
        h_[3] += d;
        h_[4] += e;
        filled_ = 0;
    }

    std::array<uint32_t, 5> h_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::array<uint8_t, 64> block_{};
    size_t filled_ = 0;
    uint64_t length_ = 0;
};

}  // namespace

std::string Sha1::HexDigest(std::string_view bytes) {
    Sha1State state;
    state.Add(bytes);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(40);
    for (const uint32_t word : state.Finish())
        for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(word >> shift) & 0xF];
    return text;
}

}  // namespace engine
