/*
 * Runs the daily sign-in and the advert reward many times from a fixed seed and collects the
 * distinct amounts paid. Comparing the collected set with a full span proves two things at once:
 * nothing fell outside the range and no value in it is unreachable. The amounts are read as
 * differences of balances and matched against the messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Random.h"
#include "unit/scene/CombatGame.h"

namespace {

using testing::ElementsAre;

using DailyRewardTest = CombatGame;

// Both ends are included: Span(10, 19) holds ten values.
std::set<int64_t> Span(int64_t first, int64_t last) {
    std::set<int64_t> values;
    for (int64_t v = first; v <= last; ++v) values.insert(v);
    return values;
}

// A level-10 character signs in many times; each reward is 10 times a draw, and over the run the
// draws cover their ranges exactly: diamonds 10 to 19, gold 20 to 49, experience 50 to 99.
TEST_F(DailyRewardTest, ASignInPaysTheLevelTimesDrawsFromEachRangeAndNamesTheDay) {
    // The fixed seed makes the run repeatable. With 600 draws, the widest range of 50 values gets
    // about 12 hits per value.
    engine::Random::Seed(7);
    std::set<int64_t> diamonds, gold, experience;
    for (int signin = 0; signin < 600; ++signin) {
        Role().grade = 10;
        Role().nowep = 0;
        // Set far above the at most 990 a sign-in gives, so nowep, reset to 0 each round, is
        // exactly the gain.
        Role().ep = 1'000'000'000;
        const int64_t diamond0 = Profile().Diamond();
        const int64_t gold0 = Profile().Gold();
        Profile().Signin();
        const int64_t diamond = Profile().Diamond() - diamond0;
        const int64_t goldGain = Profile().Gold() - gold0;
        const int64_t ep = Role().nowep;
        // Checked before the divisions by 10 below, which would silently drop a remainder.
        ASSERT_EQ(diamond % 10, 0);
        ASSERT_EQ(goldGain % 10, 0);
        ASSERT_EQ(ep % 10, 0);
        ASSERT_THAT(Messages(), ElementsAre("钻石+" + std::to_string(diamond), "经验+" + std::to_string(ep)))
            << "the gold comes silently";
        diamonds.insert(diamond / 10);
        gold.insert(goldGain / 10);
        experience.insert(ep / 10);
    }
    EXPECT_EQ(diamonds, Span(10, 19));
    EXPECT_EQ(gold, Span(20, 49));
    EXPECT_EQ(experience, Span(50, 99));
    EXPECT_EQ(Profile().SigninTime(), engine::DateTime().ToShortDateString()) << "no network: the zero date";
    EXPECT_EQ(TextOf("UpPanel/gold_Txt"), "金币:" + std::to_string(Profile().Gold()));
}

TEST_F(DailyRewardTest, AWatchedAdvertPaysTwoHundredToFourHundredNinetyNineDiamondsAndCountsDown) {
    engine::Random::Seed(7);
    ASSERT_EQ(Profile().ADAmount(), 5);
    std::set<int64_t> paid;
    // About 13 draws fall on each of the 300 possible amounts, enough for the set to fill.
    for (int advert = 0; advert < 4000; ++advert) {
        const int64_t before = Profile().Diamond();
        Profile().AD_Finish();
        const int64_t gain = Profile().Diamond() - before;
        ASSERT_THAT(Messages(), ElementsAre("钻石+" + std::to_string(gain)));
        paid.insert(gain);
        if (advert == 0) {
            EXPECT_EQ(Profile().ADAmount(), 4);
        }
    }
    EXPECT_EQ(paid, Span(200, 499));
    // The count has no floor at zero: 4000 rewards take it from 5 to -3995.
    EXPECT_EQ(Profile().ADAmount(), 5 - 4000) << "the advert button, not the reward, checks the count";
}

}  // namespace
