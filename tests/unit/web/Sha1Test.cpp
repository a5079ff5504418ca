#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cstdint>
#include <string>

#include "engine/Sha1.h"

namespace {

std::string OpenSslDigest(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EXPECT_EQ(EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr), 1);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

// Bytes of every value, the same for a given length on every run.
std::string Bytes(size_t length) {
    std::string bytes(length, '\0');
    uint32_t state = 2166136261u ^ static_cast<uint32_t>(length);
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

TEST(WebSha1, GivesTheStandardsDigests) {
    const struct {
        std::string bytes;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // The gift request's signature text: timestamp, nonce and client id, UTF-8.
        {"1766650000a7B3ck3v9q2m7x5t1w8r4z6", nullptr},
        {"修仙", nullptr},
    };
    for (const auto& c : cases) {
        const std::string expected = c.digest ? c.digest : OpenSslDigest(c.bytes);
        EXPECT_EQ(engine::Sha1::HexDigest(c.bytes), expected) << c.bytes.substr(0, 60);
    }
}

// Every length up to five blocks, across each block's padding edges (55, 56, 63 and 64 bytes).
TEST(WebSha1, AgreesWithOpenSslAtEveryLengthAcrossTheBlockEdges) {
    for (size_t length = 0; length <= 320; ++length) {
        const std::string bytes = Bytes(length);
        ASSERT_EQ(engine::Sha1::HexDigest(bytes), OpenSslDigest(bytes)) << "length " << length;
    }
}

}  // namespace
