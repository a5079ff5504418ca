#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Sha1.h"

// The signature of a gift-code request: the SHA-1 of the timestamp's decimal text, the nonce and
// the client id written one after the other. The game's gift panel signs with it, the gift service
// checks it; it stands on the engine alone so that the service can share it.
class GiftSignature {
public:
    static std::string Of(int64_t timestamp, std::string_view nonce, std::string_view clientId) {
        std::string text = std::to_string(timestamp);
        text += nonce;
        text += clientId;
        return engine::Sha1::HexDigest(text);
    }
};
