#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The signature of a gift-code request: the SHA-1 of the timestamp's decimal text, the nonce and
// the client id written one after the other. The game's gift panel signs with it, the gift service checks it.
class GiftSignature {
public:
    static std::string Of(int64_t timestamp, std::string_view nonce, std::string_view clientId);
};

}  // namespace engine
