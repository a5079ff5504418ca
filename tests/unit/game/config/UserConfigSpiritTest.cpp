/*
 * Covers the three things a player does with spirits: winning, deploying and buying them. Winning
 * and buying both add a new record made from a table row, but winning rolls a fresh aptitude while
 * buying keeps the row's own. Deploying is recorded in two places, a flag on the spirit and a
 * pointer in the profile, and the two must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/Random.h"

#include "ProfileTest.h"

namespace {

// The profile's spirit operations on the small test tables, without a scene.
class Spirits : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        profile = &UserConfig::Instance();
    }

    // Returns the table's own pointer, not a copy; at() throws if the test tables have too few
    // spirits.
    const std::shared_ptr<SpiritConfig>& TableSpirit(size_t index) {
        return JsonManager::Instance().SpiritConfigs().at(index);
    }

    UserConfig* profile = nullptr;
};

TEST_F(Spirits, TheSameSpiritWonTwiceIsTwoSpiritsEachWithItsOwnAptitudeInBounds) {
    const auto& table = TableSpirit(0);
    const SpiritConfig& won = *table;
    for (int i = 0; i < 2; ++i) profile->Spirit_UpdateAmount(table);
    const auto& spirits = profile->SpiritList();
    ASSERT_EQ(spirits.size(), 2u);
    // Unlike weapons, where a second copy raises an amount, spirits are never merged, since their
    // aptitudes may differ.
    EXPECT_NE(spirits[0], spirits[1]);
    for (const auto& spirit : spirits) {
        EXPECT_NE(spirit.get(), &won);
        EXPECT_EQ(spirit->id, won.id);
        EXPECT_FALSE(spirit->isequip);
        EXPECT_GE(spirit->qualification, won.minqualification);
        EXPECT_LE(spirit->qualification, won.maxqualification);
    }
}

TEST_F(Spirits, AptitudesRollOverTheWholeRangeBothBoundsIncluded) {
    const SpiritConfig& won = *TableSpirit(0);
    // The fixed seed makes the run repeatable. The 200 rolls have to hit every value at least
    // once, so a much wider range in the test table would need more of them.
    engine::Random::Seed(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        profile->Spirit_UpdateAmount(TableSpirit(0));
        seen.insert(profile->SpiritList().back()->qualification);
    }
    // The set is sorted, so its first and last elements are the lowest and highest aptitudes
    // rolled.
    EXPECT_EQ(*seen.begin(), won.minqualification);
    EXPECT_EQ(*seen.rbegin(), won.maxqualification);
    // Counts both ends: bounds of 3 and 7, for example, would give 7 - 3 + 1 = 5 different values.
    EXPECT_EQ(seen.size(), static_cast<size_t>(won.maxqualification - won.minqualification + 1));
}

TEST_F(Spirits, DeployingMovesTheMarkAndTheProfilesSpirit) {
    for (int i = 0; i < 2; ++i) profile->Spirit_UpdateAmount(TableSpirit(0));
    const auto first = profile->SpiritList()[0];
    const auto second = profile->SpiritList()[1];
    profile->Spirit_Equip(first);
    EXPECT_TRUE(first->isequip);
    EXPECT_EQ(profile->GetUserInfo().spiritconfig, first);
    profile->Spirit_Equip(second);
    EXPECT_FALSE(first->isequip);
    EXPECT_TRUE(second->isequip);
    EXPECT_EQ(profile->GetUserInfo().spiritconfig, second);
}

TEST_F(Spirits, ABoughtSpiritCostsItsPriceAndKeepsTheTablesAptitude) {
    // The 5 left over shows that exactly one price was taken.
    profile->GetUserInfo().diamond = UserConfig::SPIRIT_PRICE + 5;
    profile->Spirit_Buy();
    EXPECT_EQ(profile->Diamond(), 5);
    ASSERT_EQ(profile->SpiritList().size(), 1u);
    const SpiritConfig& bought = *profile->SpiritList()[0];
    const auto& table = JsonManager::Instance().SpiritConfigs();
    // The purchase does not say which row it drew, so the row is found again by the id that the
    // copy kept.
    const auto same = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row->id == bought.id; });
    ASSERT_NE(same, table.end());
    EXPECT_NE(same->get(), &bought);
    EXPECT_EQ(bought.qualification, (*same)->qualification);
    EXPECT_FALSE(bought.isequip);
}

}  // namespace
