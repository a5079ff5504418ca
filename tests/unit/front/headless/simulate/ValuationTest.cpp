#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "front/headless/simulate/Offers.h"
#include "front/headless/simulate/Valuation.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"

namespace {

// A profile with a character, a sect and nothing else: what every valuation reads.
std::shared_ptr<UserInfo> Profile(int32_t level = 50, int32_t sectGrade = 1, int32_t sectTemp = 1) {
    auto info = std::make_shared<UserInfo>();
    info->roleconfig = std::make_shared<RoleConfig>();
    info->roleconfig->grade = level;
    info->roleconfig->maxgrade = 300;
    info->sectconfig = std::make_shared<SectConfig>();
    info->sectconfig->grade = sectGrade;
    info->sectconfig->temp = sectTemp;
    return info;
}

MapConfig MapOf(int32_t minhp, int32_t maxhp, int32_t minep, int32_t maxep) {
    MapConfig map;
    map.minhp = minhp;
    map.maxhp = maxhp;
    map.minep = minep;
    map.maxep = maxep;
    return map;
}

class ValuationTest : public testing::Test {
protected:
    void SetUp() override { engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR); }
};

TEST_F(ValuationTest, ClassSharesAreTheStepsBetweenThresholds) {
    struct Case {
        std::array<int32_t, 4> thresholds;
        std::array<double, 4> shares;
    };
    const Case cases[] = {
        {{2500, 5000, 7500, 10000}, {0.25, 0.25, 0.25, 0.25}},
        {{0, 0, 10000, 10000}, {0, 0, 1, 0}},
        // A threshold below an earlier one gives its class nothing and keeps the earlier bound.
        {{6000, 3000, 9000, 10000}, {0.6, 0, 0.3, 0.1}},
        // Rolls past the last threshold belong to no class.
        {{1000, 2000, 3000, 4000}, {0.1, 0.1, 0.1, 0.1}},
    };
    for (const Case& c : cases) {
        const auto shares = Valuation::ClassShares(c.thresholds);
        for (size_t i = 0; i < c.shares.size(); ++i) EXPECT_NEAR(shares[i], c.shares[i], 1e-9) << "class " << i;
        for (size_t i = c.shares.size(); i < shares.size(); ++i) EXPECT_EQ(shares[i], 0) << "class " << i;
    }
}

TEST_F(ValuationTest, AStrikeKillsTheShareOfEnemiesItsDamageReaches) {
    struct Case {
        int32_t attack;
        double share;
    };
    // Enemies of 100 to 109 hit points; a strike deals the attack plus 0 to 9.
    const MapConfig map = MapOf(100, 109, 8, 12);
    const Case cases[] = {{80, 0}, {91, 0.01}, {100, 0.55}, {109, 1}, {500, 1}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Valuation::KillShare(map, c.attack), c.share, 1e-9) << "attack " << c.attack;
        EXPECT_NEAR(Valuation::ExperiencePerStrike(map, c.attack), c.share * 10, 1e-9) << "attack " << c.attack;
    }
}

TEST_F(ValuationTest, AnAptitudeRerollIsWorthItsMeanGainAboveTheAptitudeHeld) {
    struct Case {
        int32_t min, max, held;
        double worth;
    };
    const Case cases[] = {
        {10, 10, 10, 0},  // nothing to gain
        {1, 10, 10, 0},   // already the best
        {1, 10, 9, 0.1},  // one roll in ten gains one
        {1, 10, 1, 4.5},  // nine rolls in ten gain (9 + 1) / 2
    };
    for (const Case& c : cases) {
        SpiritConfig spirit;
        spirit.minqualification = c.min;
        spirit.maxqualification = c.max;
        spirit.qualification = c.held;
        EXPECT_NEAR(Valuation::AptitudeRerollWorth(spirit), c.worth, 1e-9)
            << c.min << ".." << c.max << " at " << c.held;
    }
}

TEST_F(ValuationTest, TheSectScalesWhatItemsAndTheConstitutionScaleWhatTheCharacterAdds) {
    const auto info = Profile(50, 20, 5);
    info->roleconfig->constitutionConfig.value = 10;
    info->roleconfig->passivetemp = 10;
    EXPECT_DOUBLE_EQ(Valuation::ItemFactor(*info), 2.0);
    EXPECT_DOUBLE_EQ(Valuation::RoleFactor(*info), 2.2);
    EXPECT_DOUBLE_EQ(Valuation::PassiveWorth(*info), 22.0);
    // A sect level adds its share of the attack before the sect's bonus.
    EXPECT_DOUBLE_EQ(Valuation::SectWorth(*info, 2000), 50.0);
}

// A weapon stronger than every one of the table leaves a draw only the step it takes the shop
// towards better odds; without a weapon every draw adds what it brings.
TEST_F(ValuationTest, ADrawIsWorthWhatItBeatsTheWeaponInUseByAndAStepTowardsBetterOdds) {
    const auto info = Profile();
    ShopConfig shop;
    shop.name = ShopType::武器;
    shop.grade = 1;
    shop.maxgrade = 1;
    EXPECT_GT(Valuation::ShopDrawWorth(*info, shop), 0);
    auto unbeaten = std::make_shared<EquipmentConfig>();
    unbeaten->id = "unbeaten";
    unbeaten->baseaggressivity = 1'000'000'000;
    unbeaten->isequip = true;
    info->equipment_list = {unbeaten};
    info->equipmentconfig = unbeaten;
    EXPECT_EQ(Valuation::ShopDrawWorth(*info, shop), 0);
    shop.maxgrade = 10;
    EXPECT_EQ(Valuation::ShopDrawWorth(*info, shop), 1);
}

TEST_F(ValuationTest, AFullSpiritListMakesSpiritBuysWorthNothing) {
    const auto info = Profile();
    ShopConfig shop;
    shop.name = ShopType::精灵;
    shop.grade = 1;
    shop.maxgrade = 10;
    EXPECT_GT(Valuation::ShopDrawWorth(*info, shop), 0);
    EXPECT_GT(Valuation::ListedSpiritWorth(*info), 0);
    for (size_t i = 0; i < ConstValue::SPIRIT_CAPACITY; ++i)
        info->spirit_List.push_back(std::make_shared<SpiritConfig>());
    EXPECT_EQ(Valuation::ShopDrawWorth(*info, shop), 0);
    EXPECT_EQ(Valuation::ListedSpiritWorth(*info), 0);
}

TEST_F(ValuationTest, TheWeakestSpareSpiritIsNeverTheOneDeployed) {
    std::vector<std::shared_ptr<SpiritConfig>> spirits;
    for (int32_t base : {5, 1, 9}) {
        auto spirit = std::make_shared<SpiritConfig>();
        spirit->baseaggressivity = base;
        spirit->grade = 1;
        spirits.push_back(spirit);
    }
    EXPECT_EQ(Valuation::WeakestSpare(spirits), 1u);
    EXPECT_EQ(Valuation::Strongest(spirits), 2u);
    spirits[1]->isequip = true;
    EXPECT_EQ(Valuation::WeakestSpare(spirits), 0u);
}

TEST_F(ValuationTest, TheBestBuyIsTheMostWorthPerCoinThatTheBalanceCovers) {
    struct Case {
        int64_t balance;
        std::string best;
    };
    const std::vector<Offer> offers = {
        {"cheap", 10, 10, {}},                        // 1 a coin
        {"dear", 100, 300, {}},                       // 3 a coin
        {"equal", 50, 150, {}},                       // 3 a coin, after "dear"
        {"worthless", 1, 0, {}}, {"free", 0, 5, {}},  // no price: a table fault, never taken
    };
    const Case cases[] = {{5, ""}, {10, "cheap"}, {50, "equal"}, {100, "dear"}, {1000, "dear"}};
    for (const Case& c : cases) {
        const Offer* best = Offers::Best(offers, c.balance);
        EXPECT_EQ(best ? best->kind : "", c.best) << "balance " << c.balance;
    }
}

TEST_F(ValuationTest, ABreakthroughChanceIsTheRealmsRangeAndTheBonusOutOfTheDraws) {
    struct Case {
        int32_t range;
        double chance;
    };
    const Case cases[] = {{9995, 1.0}, {20000, 1.0}, {4995, 0.5}, {0, 0.01}, {-100, 0.01}};
    for (const Case& c : cases) {
        StateConfig realm;
        realm.range = c.range;
        EXPECT_NEAR(Valuation::BreakthroughChance(realm), c.chance, 1e-9) << "range " << c.range;
    }
}

}  // namespace
