#pragma once
#include <cstdint>

namespace engine {

// One player action reported to the advertising SDK.
struct UserAction {
    int32_t actionType = 0;
    int64_t actionTime = 0;  // milliseconds since 1970-01-01 00:00 UTC
    int32_t amount = 0;
    int32_t winStatus = 0;
};

}  // namespace engine
