#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/config/MapConfig.h"
#include "game/guide/KillOdds.h"
#include "game/guide/MapVerdict.h"
#include "game/rules/StrikeRoll.h"

namespace {

// Every roll against every life of the range, as a strike decides: damage = attack + roll, a kill
// when it reaches the life.
double CountedChance(int32_t attack, int32_t minhp, int32_t maxhp) {
    int64_t kills = 0, outcomes = 0;
    for (int32_t hp = minhp; hp <= maxhp; ++hp)
        for (int32_t roll = 0; roll < StrikeRoll::ROLLS; ++roll, ++outcomes)
            if (attack + roll >= hp) ++kills;
    return static_cast<double>(kills) / static_cast<double>(outcomes);
}

struct OddsCase {
    int32_t attack, minhp, maxhp;
    double chance;
};

TEST(KillOddsTest, TheChanceCountsTheRollsThatReachTheLife) {
    const OddsCase cases[] = {
        {100, 105, 105, 0.5},   // rolls 5 to 9 kill; equality kills
        {100, 100, 100, 1.0},   // the attack alone reaches the life
        {100, 110, 110, 0.0},   // attack + 9 falls one short
        {100, 109, 109, 0.1},   // only the highest roll
        {100, 100, 109, 0.55},  // (10 + 9 + ... + 1) of 100
        {16, 150, 195, 0.0},    // a new character on 黑风岭
        {1000, 8, 14, 1.0},     // far above the range
        {100, 105, 95, 0.5},    // a range upside down counts as its lower bound
    };
    for (const OddsCase& c : cases)
        EXPECT_DOUBLE_EQ(KillOdds::Chance(c.attack, c.minhp, c.maxhp), c.chance)
            << c.attack << " against " << c.minhp << "~" << c.maxhp;
}

TEST(KillOddsTest, TheChanceAgreesWithEveryStrikeCountedOut) {
    for (int32_t attack : {0, 7, 12, 50, 140, 190})
        for (auto [low, high] : {std::pair{8, 14}, std::pair{50, 65}, std::pair{150, 195}, std::pair{180, 181}})
            EXPECT_NEAR(KillOdds::Chance(attack, low, high), CountedChance(attack, low, high), 1e-12)
                << attack << " against " << low << "~" << high;
}

TEST(KillOddsTest, LivesNearTheLargestNumbersDoNotOverflow) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    // lives top-5 to top against an attack of top-5: 10, 9, ... 5 killing rolls of 10 each
    EXPECT_DOUBLE_EQ(KillOdds::Chance(top - 5, top - 5, top), 45.0 / 60.0);
    // lives 1 to top against no attack: only the lives 1 to 9 fall, to 9 + 8 + ... + 1 rolls
    EXPECT_DOUBLE_EQ(KillOdds::Chance(0, 1, top), 45.0 / (10.0 * top));
    EXPECT_EQ(KillOdds::MostDamage(top), static_cast<int64_t>(top) + 9);
}

MapConfig Map(const char* id, int32_t minhp, int32_t maxhp, int32_t minep, int32_t maxep) {
    return MapConfig{id, id, 1, minep, maxep, 1, 1, minhp, maxhp, MapType::人界, {"木人"}};
}

TEST(MapVerdictTest, AMinuteBringsTheKillsItsStrikesMakeTimesTheMiddleOfThePay) {
    const MapVerdict sure = MapVerdict::Of(Map("a", 10, 10, 4, 8), 100, 4.0f);
    EXPECT_DOUBLE_EQ(sure.chance, 1.0);
    EXPECT_DOUBLE_EQ(sure.expPerMinute, 15 * 6.0);  // 15 strikes, 6 experience each
    EXPECT_DOUBLE_EQ(sure.goldPerMinute, 15 * 1.0);
    const MapVerdict half = MapVerdict::Of(Map("b", 105, 105, 10, 10), 100, 4.0f);
    EXPECT_DOUBLE_EQ(half.expPerMinute, 15 * 0.5 * 10);
    EXPECT_DOUBLE_EQ(MapVerdict::Of(Map("c", 500, 600, 90, 99), 100, 4.0f).expPerMinute, 0);
}

TEST(MapVerdictTest, TheBestMapPaysTheMostExperienceAMinuteAndNoneWhenNothingPays) {
    // a sure kill paying 6, a half chance paying 30 (15 a strike), a hopeless one paying 1000
    const MapConfig maps[] = {Map("easy", 10, 10, 6, 6), Map("fair", 105, 105, 30, 30),
                              Map("hard", 900, 900, 1000, 1000)};
    EXPECT_EQ(MapVerdict::Best(maps, 100, 4.0f), 1u);
    EXPECT_EQ(MapVerdict::Best(std::span(maps).subspan(2), 100, 4.0f), std::nullopt);
    const MapConfig equals[] = {Map("first", 10, 10, 6, 6), Map("second", 20, 20, 6, 6)};
    EXPECT_EQ(MapVerdict::Best(equals, 100, 4.0f), 0u) << "the first of equals";
}

TEST(MapVerdictTest, PercentagesReadWholeAndOnlyTheExactEndsReadZeroOrAll) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0%"}, {1.0, "100%"}, {0.55, "55%"}, {0.001, "1%"}, {0.999, "99%"}, {0.125, "13%"},
    };
    for (const auto& [chance, text] : cases) EXPECT_EQ(MapVerdict::Percent(chance), text) << chance;
    EXPECT_EQ(MapVerdict::Range(150, 195), "150~195");
    EXPECT_EQ(MapVerdict::Range(7, 7), "7");
}

}  // namespace
