/*
 * Hashes the bytes in one OpenSSL call, then spells the digest out as hexadecimal text.
 */
#include "engine/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::string Sha1::HexDigest(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1)
        throw std::runtime_error("the SHA-1 digest could not be computed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(size_t{2} * length);
    // The high four bits come first, so the byte 0xA7 becomes "a7" and leading zeros are kept.
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace engine
