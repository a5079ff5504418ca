#pragma once
#include <cstdint>

namespace engine {

// The one random generator of the game, seedable for tests and scenarios.
// Every random roll of every rule draws from it.
class Random {
public:
    // An integer in [a, b): a included, b excluded; a when b <= a.
    static int32_t Range(int32_t a, int32_t b);
    // A float in [a, b); a when b <= a.
    static float Range(float a, float b);
    static void Seed(uint64_t seed);
};

}  // namespace engine
