/*
 * Checks the random rewards for time away, for signing in and for watching an advert. Each case
 * carries the rule's own draw, its expected bounds and a second version written out by hand. One
 * test runs the rule over many seeds and compares the extremes with the bounds; the other seeds
 * the generator twice alike and demands the same reward from both versions. A separate suite
 * checks which minutes away are paid and how many of them count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "engine/Random.h"
#include "game/rules/AdvertReward.h"
#include "game/rules/OfflineReward.h"
#include "game/rules/Reward.h"
#include "game/rules/SigninReward.h"
#include "support/CaseName.h"

namespace {

// Enough seeds to meet both ends of the widest single draw, the advert's 300 values. The seeds are
// fixed, so the outcome is the same on each run.
constexpr uint64_t kSeeds = 4000;

// A reward's draw, its bounds (both reached across the seeds), and the same reward written out
// from the generator's draws taken one by one in the order the rule takes them.
struct RewardCase {
    std::string name;
    std::function<Reward()> draw;
    Reward lowest, highest;
    std::function<Reward()> byHand;
    friend void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }
};

class RewardDrawTest : public testing::TestWithParam<RewardCase> {};

TEST_P(RewardDrawTest, StaysWithinItsBoundsAndReachesBoth) {
    const RewardCase& c = GetParam();
    // Starting from the opposite extremes lets the first reward replace all six numbers.
    Reward low{INT32_MAX, INT32_MAX, INT32_MAX};
    Reward high{INT32_MIN, INT32_MIN, INT32_MIN};
    for (uint64_t seed = 0; seed < kSeeds; ++seed) {
        engine::Random::Seed(seed);
        const Reward r = c.draw();
        // Each part keeps its own extreme, so the lowest diamonds and the lowest gold may come
        // from different seeds.
        low = {std::min(low.diamonds, r.diamonds), std::min(low.gold, r.gold), std::min(low.ep, r.ep)};
        high = {std::max(high.diamonds, r.diamonds), std::max(high.gold, r.gold), std::max(high.ep, r.ep)};
    }
    EXPECT_EQ(low.diamonds, c.lowest.diamonds);
    EXPECT_EQ(high.diamonds, c.highest.diamonds);
    EXPECT_EQ(low.gold, c.lowest.gold);
    EXPECT_EQ(high.gold, c.highest.gold);
    EXPECT_EQ(low.ep, c.lowest.ep);
    EXPECT_EQ(high.ep, c.highest.ep);
}

// Saved games replay by seed: the draws must come in the rule's order.
TEST_P(RewardDrawTest, DrawsInTheRulesOrder) {
    const RewardCase& c = GetParam();
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        const Reward drawn = c.draw();
        engine::Random::Seed(seed);
        const Reward expected = c.byHand();
        EXPECT_EQ(drawn.diamonds, expected.diamonds) << "seed " << seed;
        EXPECT_EQ(drawn.gold, expected.gold) << "seed " << seed;
        EXPECT_EQ(drawn.ep, expected.ep) << "seed " << seed;
    }
}

// The upper end is excluded: Draw(200, 500) gives at most 499, which is why the highest bounds
// below use 9, 4, 39 and 49.
int32_t Draw(int32_t a, int32_t b) { return engine::Random::Range(a, b); }

// The offline reward of `minutes` away, paid for `paid` of them, for a character of level `grade`.
RewardCase Offline(std::string name, int64_t minutes, int32_t paid, int32_t grade) {
    const int32_t base = paid * 13;
    // Whole division: 11 paid minutes give 0, leaving only the 1 to 4 diamonds of the second draw,
    // while 1440 give 72 and so 5 * 72 + 1 = 361 to 9 * 72 + 4 = 652.
    const int32_t c = paid / 20;
    return {std::move(name),
            [=] { return OfflineReward::Draw(minutes, grade); },
            {5 * c + 1, base + grade * 20, base + grade * 40},
            {9 * c + 4, base + grade * 39, base + grade * 49},
            [=] {
                // One statement per draw fixes the order as multiplier, extra diamonds, gold,
                // experience. Swapping two would keep the bounds but change what a seed gives.
                const int32_t x = Draw(5, 10);
                const int32_t d = Draw(1, 5);
                const int32_t gold = base + grade * Draw(20, 40);
                return Reward{x * c + d, gold, base + grade * Draw(40, 50)};
            }};
}

// Each part is the level times a draw of its own, so at level 10 the diamonds run from 100 to 190
// in steps of 10.
RewardCase Signin(std::string name, int32_t grade) {
    return {std::move(name),
            [=] { return SigninReward::Draw(grade); },
            {grade * 10, grade * 20, grade * 50},
            {grade * 19, grade * 49, grade * 99},
            [=] {
                const int32_t diamonds = grade * Draw(10, 20);
                const int32_t gold = grade * Draw(20, 50);
                return Reward{diamonds, gold, grade * Draw(50, 100)};
            }};
}

INSTANTIATE_TEST_SUITE_P(Rewards, RewardDrawTest,
                         testing::Values(Offline("OfflineAtTheLeastThatPays", 11, 11, 7),
                                         Offline("OfflineAtTheCap", 1440, 1440, 3),
                                         Offline("OfflineBeyondTheCapPaysTheCap", 3000, 1440, 3),
                                         Signin("SigninAtLevelTen", 10), Signin("SigninAtLevelOne", 1),
                                         RewardCase{"Advert",
                                                    [] {
                                                        return Reward{AdvertReward::DrawDiamonds(), 0, 0};
                                                    },
                                                    {200, 0, 0},
                                                    {499, 0, 0},
                                                    [] {
                                                        return Reward{Draw(200, 500), 0, 0};
                                                    }}),
                         CaseName{});

struct MinutesCase {
    std::string name;
    int64_t minutes;
    bool pays;
    int32_t paid;
    friend void PrintTo(const MinutesCase& c, std::ostream* out) { *out << c.name; }
};

class OfflineMinutesTest : public testing::TestWithParam<MinutesCase> {};

TEST_P(OfflineMinutesTest, PaysFromTheLeastAndCountsUpToTheCap) {
    const MinutesCase& c = GetParam();
    EXPECT_EQ(OfflineReward::Pays(c.minutes), c.pays);
    // The paid minutes are compared only where something is paid; the 0 in the other cases is a
    // filler.
    if (c.pays) {
        EXPECT_EQ(OfflineReward::PaidMinutes(c.minutes), c.paid);
    }
}

// The last case does not fit in 32 bits, so the cap must be applied before the minutes are
// narrowed.
INSTANTIATE_TEST_SUITE_P(
    Minutes, OfflineMinutesTest,
    testing::Values(MinutesCase{"None", 0, false, 0}, MinutesCase{"OneShort", OfflineReward::MIN_MINUTES - 1, false, 0},
                    MinutesCase{"ClockWentBack", -30, false, 0},
                    MinutesCase{"TheLeast", OfflineReward::MIN_MINUTES, true, OfflineReward::MIN_MINUTES},
                    MinutesCase{"TheCap", OfflineReward::MAX_MINUTES, true, OfflineReward::MAX_MINUTES},
                    MinutesCase{"FarBeyondTheCap", int64_t{1} << 40, true, OfflineReward::MAX_MINUTES}),
    CaseName{});

}  // namespace
