#include "engine/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int32_t Random::Range(int32_t a, int32_t b) {
    if (b <= a) return a;
    // 64-bit span: b - a may exceed the 32-bit range.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    std::uniform_int_distribution<uint64_t> dist(0, span - 1);
    return static_cast<int32_t>(a + static_cast<int64_t>(dist(Generator())));
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    std::uniform_real_distribution<float> dist(a, b);
    return dist(Generator());
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

}  // namespace engine
