#pragma once
#include <string>
#include <string_view>

namespace engine {

// The SHA-1 digest of a run of bytes, from OpenSSL, as 40 lower-case hexadecimal digits.
// The gift-code signature is made with it.
class Sha1 {
public:
    // Throws std::runtime_error when OpenSSL cannot compute the digest.
    static std::string HexDigest(std::string_view bytes);
};

}  // namespace engine
