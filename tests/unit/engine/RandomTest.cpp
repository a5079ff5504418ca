/*
 * Checks the shared random source: its ranges, its seeding and the exact values it draws. Range
 * takes whole numbers or floats and works on one static generator, which Seed restarts, so tests
 * that depend on a sequence seed it first. The last test runs a standard 64-bit Mersenne Twister
 * beside it and compares draw by draw.
 */
#include "engine/Random.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct RangeCase {
    const char* name;
    int32_t a, b;
    friend std::ostream& operator<<(std::ostream& out, const RangeCase& c) { return out << c.name; }
};

class RandomRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, DrawsStayInTheHalfOpenRangeAndReachBothEnds) {
    const auto [name, a, b] = GetParam();
    // A fixed seed makes the check that both ends are reached give the same result on each run.
    engine::Random::Seed(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t value = engine::Random::Range(a, b);
        ASSERT_GE(value, a);
        ASSERT_LT(value, b);
        seen.insert(value);
    }
    // The width is taken in 64 bits, as that of the whole int32 range does not fit in 32. Wide
    // ranges skip the check because 2000 draws cannot be relied on to hit both ends.
    if (static_cast<int64_t>(b) - a <= 10) {
        EXPECT_EQ(*seen.begin(), a);
        // The upper bound is left out: from -5 to 3 the largest draw is 2.
        EXPECT_EQ(*seen.rbegin(), b - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RandomRangeTest,
    testing::Values(RangeCase{"CoinFlip", 0, 2}, RangeCase{"Negative", -5, 3}, RangeCase{"SingleValue", 41, 42},
                    RangeCase{"WholeInt32", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}),
    CaseName{});

TEST(RandomTest, AnEmptyOrReversedRangeGivesItsLowerBound) {
    // The result is the first argument even when it is the larger one: 5 and 3 give 5, -1 and -9
    // give -1.
    for (const auto& [a, b] : {std::pair{5, 5}, std::pair{5, 3}, std::pair{-1, -9}})
        EXPECT_EQ(engine::Random::Range(a, b), a);
}

TEST(RandomTest, TheSameSeedRepeatsTheSequence) {
    const auto draw = [](uint64_t seed) {
        engine::Random::Seed(seed);
        std::vector<int32_t> values;
        for (int i = 0; i < 20; ++i) values.push_back(engine::Random::Range(0, 1000000));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

// The rolls are the game's own, the same in every build; on the desktop they are the library's
// distributions draw for draw, so every seeded sequence the tests and scenarios rely on holds.
TEST(RandomTest, RollsAsTheDesktopLibrarysDistributionsDo) {
    std::mt19937_64 reference;
    for (const auto& [a, b] : {std::pair{0, 2}, std::pair{-5, 3}, std::pair{0, 10000}, std::pair{1, 1000003},
                               std::pair{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}}) {
        engine::Random::Seed(11);
        // Both generators restart for each range, so a mismatch in one range cannot come from
        // draws made in another.
        reference.seed(11);
        // The draw is an unsigned offset from `a`. For -5 and 3 the span is 8, offsets run from 0
        // to 7 and results from -5 to 2.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        for (int i = 0; i < 5000; ++i) {
            // A new distribution for each draw carries nothing over, so the generator's state
            // alone decides the value.
            std::uniform_int_distribution<uint64_t> dist(0, span - 1);
            ASSERT_EQ(engine::Random::Range(a, b), static_cast<int32_t>(a + static_cast<int64_t>(dist(reference))))
                << "[" << a << ", " << b << ") draw " << i;
        }
    }
    for (const auto& [a, b] : {std::pair{0.0f, 1.0f}, std::pair{-2.5f, 7.25f}, std::pair{0.9f, 1.1f}}) {
        engine::Random::Seed(12);
        reference.seed(12);
        for (int i = 0; i < 5000; ++i) {
            std::uniform_real_distribution<float> dist(a, b);
            // Exact equality on floats is meant: the same bits must come out, not merely close
            // values.
            ASSERT_EQ(engine::Random::Range(a, b), dist(reference)) << "[" << a << ", " << b << ") draw " << i;
        }
    }
}

}  // namespace
