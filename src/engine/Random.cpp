#include "engine/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

// The rolls are worked out here rather than by the C++ library's distributions, whose methods
// each library chooses for itself: a seeded game rolls the same on the desktop and in the browser.
// They are the desktop library's own methods, so its seeded sequences stand as they were.

// A whole number in [0, span), span > 0: the top 64 bits of a 64 x 64-bit product, drawing again
// in the rare case that would favour some values.
uint64_t Below(uint64_t span) {
    unsigned __int128 product = static_cast<unsigned __int128>(Generator()()) * span;
    auto low = static_cast<uint64_t>(product);
    if (low < span) {
        const uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(Generator()()) * span;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<uint64_t>(product >> 64);
}

// A float in [0, 1): one draw over 2^64, kept below 1 where the rounding reaches it.
float Canonical() {
    const float value = static_cast<float>(Generator()()) / 18446744073709551616.0f;
    return value >= 1 ? std::nextafter(1.0f, 0.0f) : value;
}
}  // namespace

int32_t Random::Range(int32_t a, int32_t b) {
    if (b <= a) return a;
    // 64-bit span: b - a may exceed the 32-bit range.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int32_t>(a + static_cast<int64_t>(Below(span)));
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    return Canonical() * (b - a) + a;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

}  // namespace engine
