/*
 * Checks that the three views of a breakthrough agree: the judgement of a single draw, the chance
 * computed for a range, and the attempt that takes its draw from the game's generator. If they
 * drifted apart, the odds weighed beforehand would differ from what the player meets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/Random.h"
#include "game/rules/Breakthrough.h"
#include "support/CaseName.h"

namespace {

struct RangeCase {
    std::string name;
    int32_t range;
    friend void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }
};

class BreakthroughTest : public testing::TestWithParam<RangeCase> {};

// The chance the simulator weighs is the share of the draws that the sheet's attempt turns into
// a success.
TEST_P(BreakthroughTest, ChanceIsTheShareOfSucceedingDraws) {
    const int32_t range = GetParam().range;
    int32_t successes = 0;
    // Goes through each possible draw once, adding 1 for a success and 0 for a failure, so the
    // share is exact and not sampled.
    for (int32_t draw = 0; draw < Breakthrough::DRAWS; ++draw) successes += Breakthrough::Succeeds(draw, range);
    EXPECT_DOUBLE_EQ(Breakthrough::Chance(range), successes / double(Breakthrough::DRAWS));
}

TEST_P(BreakthroughTest, AnAttemptJudgesOneDrawFromTheGamesGenerator) {
    const int32_t range = GetParam().range;
    for (uint64_t seed = 0; seed < 50; ++seed) {
        engine::Random::Seed(seed);
        const int32_t draw = engine::Random::Range(0, Breakthrough::DRAWS);
        // Seeding again rewinds the generator, so the attempt sees the very draw taken above.
        engine::Random::Seed(seed);
        EXPECT_EQ(Breakthrough::Attempt(range), Breakthrough::Succeeds(draw, range)) << "seed " << seed;
    }
}

// The ranges reach past both ends. JustBelowCertain leaves one failing draw, DRAWS - 1; twice
// DRAWS must give a chance of 1, not more; and minus twice the bonus lets no draw succeed, so the
// chance must be 0, not negative.
INSTANTIATE_TEST_SUITE_P(Ranges, BreakthroughTest,
                         testing::Values(RangeCase{"Zero", 0}, RangeCase{"Thousand", 1000},
                                         RangeCase{"JustBelowCertain", Breakthrough::DRAWS - Breakthrough::BONUS - 1},
                                         RangeCase{"BeyondCertain", 2 * Breakthrough::DRAWS},
                                         RangeCase{"NegativeBeyondTheBonus", -2 * Breakthrough::BONUS}),
                         CaseName{});

// A draw below the realm's range plus the bonus succeeds, one at it fails.
TEST(BreakthroughEdge, TheBonusWidensTheRangeByItsOwnAmount) {
    for (const int32_t range : {0, 300, 9000}) {
        EXPECT_TRUE(Breakthrough::Succeeds(range + Breakthrough::BONUS - 1, range)) << range;
        EXPECT_FALSE(Breakthrough::Succeeds(range + Breakthrough::BONUS, range)) << range;
    }
}

}  // namespace
