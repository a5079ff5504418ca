/*
 * Builds one string without separators and hashes it: 12, "ab" and "c" hash as "12abc".
 */
#include "engine/GiftSignature.h"

#include "engine/Sha1.h"

namespace engine {

std::string GiftSignature::Of(int64_t timestamp, std::string_view nonce, std::string_view clientId) {
    std::string text = std::to_string(timestamp);
    text += nonce;
    text += clientId;
    return Sha1::HexDigest(text);
}

}  // namespace engine
