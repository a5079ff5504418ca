#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Number helpers for the game's rules: single-precision results made counts (every float to
// 32-bit integer conversion of the game goes through it) and places in a repeating cycle.
class Mathf {
public:
    // `value` truncated toward zero, held at the bounds of int32_t when beyond them; NaN is 0.
    static int32_t SaturatingInt32(float value) {
        // 2^31 is exact in float; every float below it and at or above -2^31 converts exactly.
        constexpr float kLimit = 2147483648.0f;
        if (std::isnan(value)) return 0;
        if (value >= kLimit) return std::numeric_limits<int32_t>::max();
        if (value < -kLimit) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

    // `index` modulo `cycle` (above 0), always in [0, cycle), for any index: a place in a cycle.
    static int32_t PositiveModulo(int32_t index, int32_t cycle) {
        const int32_t rest = index % cycle;
        return rest < 0 ? rest + cycle : rest;
    }
};

}  // namespace engine
