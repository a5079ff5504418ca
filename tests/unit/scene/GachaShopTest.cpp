/*
 * Drives the shop panel through taps and checks what a purchase does to the labels, the messages,
 * the diamonds and the owned items. The fixture opens the shop and works out, from the loaded
 * tables, which roll range and which item belong to the second class, so a test can steer the next
 * roll and know the outcome beforehand. A derived fixture covers draws that the tables or the
 * shop's kind cannot serve, and requires the whole profile to stay as it was. Messages pile up
 * until they are read, so a test drains those of earlier steps before it compares the next ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/prefab/ShopPrefab.h"
#include "game/tool/ShopOdds.h"
#include "support/TableFolder.h"
#include "unit/scene/ShopGame.h"

namespace {

using testing::ElementsAre;
using Strings = std::vector<std::string>;

class GachaShopTest : public ShopGame {
protected:
    // The base set-up comes first because the tap needs its scene, and the entries are tapped and
    // read on the open shop panel.
    void SetUp() override {
        ShopGame::SetUp();
        Tap("DownPanel/shop_Btn");
    }

    void Buy(ShopType kind) { Tap(Entry(kind) + "/buy_Btn"); }
    std::string Label(ShopType kind, const std::string& field) { return TextOf(Entry(kind) + "/" + field); }

    // The first row of each odds table at level 1, as thresholds: the second class lies between
    // the first and the second threshold.
    std::pair<int32_t, int32_t> SecondClassAtLevelOne(ShopType kind) {
        const JsonManager& tables = JsonManager::Instance();
        switch (kind) {
            case ShopType::武器: return Bounds(*ShopOdds::RowOfLevel(tables.EquipmentProbabilitiesConfigs(), 1));
            case ShopType::功法: return Bounds(*ShopOdds::RowOfLevel(tables.SkillProbabilitiesConfigs(), 1));
            case ShopType::精灵: return Bounds(*ShopOdds::RowOfLevel(tables.SpiritProbabilitiesConfigs(), 1));
        }
        // Reached by a value outside the three cases, such as the 7 that later tests cast to
        // ShopType. Without the throw the function would end with no return value.
        throw std::runtime_error("no such shop");
    }
    template <class Row>
    static std::pair<int32_t, int32_t> Bounds(const Row& row) {
        // The two thresholds form a half-open range: a roll equal to one already belongs to the
        // second class, a roll equal to two no longer does.
        return {row.one, row.two};
    }

    // The name of the first item of the second class in the kind's item table.
    static std::string FirstOfSecondClass(ShopType kind) {
        const JsonManager& tables = JsonManager::Instance();
        // The class sits in a different field per table, quality for equipment and type for the
        // other two, so the caller passes the accessor. Classes count from 0, which makes 1 the
        // second. An item without a name yields an empty string.
        const auto first = [](const auto& items, auto classOf) {
            for (const auto& item : items)
                if (static_cast<int32_t>(classOf(*item)) == 1) return item->name.value_or("");
            throw std::runtime_error("no item of the second class");
        };
        switch (kind) {
            case ShopType::武器: return first(tables.EquipmentConfigs(), [](const auto& e) { return e.quality; });
            case ShopType::功法: return first(tables.SkillConfigs(), [](const auto& s) { return s.type; });
            case ShopType::精灵: return first(tables.SpiritConfigs(), [](const auto& s) { return s.type; });
        }
        throw std::runtime_error("no such shop");
    }

    // The names of everything the player owns of the kind, in order.
    Strings Owned(ShopType kind) {
        // An unknown kind matches none of the three conditions and gives an empty list, where the
        // helpers above throw.
        Strings names;
        const auto add = [&names](const auto& items) {
            for (const auto& item : items) names.push_back(item->name.value_or(""));
        };
        if (kind == ShopType::武器) add(Profile().EquipmentList());
        if (kind == ShopType::功法) add(Profile().SkillList());
        if (kind == ShopType::精灵) add(Profile().SpiritList());
        return names;
    }
};

constexpr ShopType kKinds[] = {ShopType::武器, ShopType::功法, ShopType::精灵};

TEST_F(GachaShopTest, EachShopListsItsKindPriceLevelAndProgress) {
    for (ShopType kind : kKinds) {
        SCOPED_TRACE(DisplayName(kind));
        const ShopConfig& shop = Shop(kind);
        EXPECT_EQ(Label(kind, "name_Txt"), DisplayName(kind));
        EXPECT_EQ(Label(kind, "diamond_Txt"), "钻石" + std::to_string(shop.diamond));
        EXPECT_EQ(Label(kind, "grade_Txt"), "lv" + std::to_string(shop.grade));
        EXPECT_EQ(Label(kind, "ep_Txt"), std::to_string(shop.nowep) + "/" + std::to_string(shop.maxep));
    }
    // Comparing the number of entries with the profile's list catches a missing or doubled entry,
    // which the per-kind labels would not show.
    EXPECT_EQ(Count("ShopPanel/ShopPrefab"), Profile().ShopList().size());
}

TEST_F(GachaShopTest, ABalanceEqualToThePriceBuysTheFirstItemOfTheDrawnClass) {
    for (ShopType kind : kKinds) {
        SCOPED_TRACE(DisplayName(kind));
        const ShopConfig& shop = Shop(kind);
        // Exactly the price, so the purchase must be allowed at equality and must leave 0.
        Info().diamond = shop.diamond;
        const auto [low, high] = SecondClassAtLevelOne(kind);
        // The roll has to be steered before the tap, because the draw happens while the tap is
        // handled.
        NextRollIn(low, high);
        Buy(kind);
        const std::string item = FirstOfSecondClass(kind);
        EXPECT_THAT(Owned(kind), ElementsAre(item));
        EXPECT_THAT(Messages(), ElementsAre(item + "+1"));
        EXPECT_EQ(Profile().Diamond(), 0);
        EXPECT_EQ(TextOf("UpPanel/diamond_Txt"), "钻石:0");
        // The reference follows the live entry, so it shows the experience after the purchase.
        // Starting from 0, one purchase leaves exactly PURCHASE_EP.
        EXPECT_EQ(shop.nowep, ShopPrefab::PURCHASE_EP);
        EXPECT_EQ(Label(kind, "ep_Txt"), std::to_string(ShopPrefab::PURCHASE_EP) + "/" + std::to_string(shop.maxep));
    }
}

TEST_F(GachaShopTest, ABalanceBelowThePriceBuysNothing) {
    for (ShopType kind : kKinds) {
        SCOPED_TRACE(DisplayName(kind));
        // One diamond short of the price is the largest balance that must be refused. It is set
        // before the snapshot, since the balance is part of the compared profile.
        Info().diamond = Shop(kind).diamond - 1;
        const std::string before = ProfileText();
        Buy(kind);
        EXPECT_THAT(Messages(), ElementsAre("钻石不足"));
        EXPECT_TRUE(ProfileText() == before) << "the profile changed";
    }
}

TEST_F(GachaShopTest, TheSpiritShopSellsTheHundredthSpiritAndNoMore) {
    // Far more than the purchases cost, so the refusal below can come from the full list alone.
    Info().diamond = 1'000'000;
    const auto& table = JsonManager::Instance().SpiritConfigs();
    // The same spirit is added 99 times and takes 99 places, because spirits do not stack as
    // weapons do. The purchase that follows fills place 100.
    for (int i = 0; i < 99; ++i) Profile().Spirit_UpdateAmount(table.front());
    Messages();
    Buy(ShopType::精灵);
    EXPECT_EQ(Profile().SpiritList().size(), 100u);
    // Drops the message of the successful purchase, so that the check after the next tap sees the
    // refusal by itself.
    Messages();
    const std::string full = ProfileText();
    Buy(ShopType::精灵);
    EXPECT_THAT(Messages(), ElementsAre("精灵数量已满"));
    EXPECT_TRUE(ProfileText() == full) << "the profile changed";
    // The other shops know no such limit.
    Buy(ShopType::武器);
    EXPECT_EQ(Profile().EquipmentList().size(), 1u);
}

TEST_F(GachaShopTest, AWeaponDrawnAgainStacksOnTheOneHeld) {
    Info().diamond = 1000;
    const auto [low, high] = SecondClassAtLevelOne(ShopType::武器);
    for (int i = 0; i < 2; ++i) {
        // Steered again on each pass so that both draws fall in the same class. A class gives its
        // first item, hence the same weapon twice.
        NextRollIn(low, high);
        Buy(ShopType::武器);
    }
    ASSERT_EQ(Profile().EquipmentList().size(), 1u);
    const EquipmentConfig& weapon = *Profile().EquipmentList().front();
    const auto& table = JsonManager::Instance().EquipmentConfigs();
    const auto same = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e->id == weapon.id; });
    ASSERT_NE(same, table.end());
    // The first draw brings the amount written in the table and the second adds one copy, so the
    // list keeps one entry whose amount is one above the table's.
    EXPECT_EQ(weapon.amount, (*same)->amount + 1);
}

TEST_F(GachaShopTest, TheShopLevelsUpWhenItsExperienceIsReachedAndDropsTheSurplus) {
    ShopConfig& shop = Shop(ShopType::武器);
    Info().diamond = 1000;
    // A purchase adds 10 here. From 80 the shop reaches 90 of 100 and stays at level 1. From 90 it
    // reaches 100, which is enough: level 2, experience 0, next limit 1 * 1 * 23 + 100 = 123. From
    // 120 of 123 it reaches 130: level 3, and the surplus 7 is dropped. The new limit uses the
    // level before the rise.
    const struct {
        int32_t grade, nowep, maxep;
        int32_t afterGrade, afterNowep, afterMaxep;
        std::string label;
    } cases[] = {
        {1, 80, 100, 1, 90, 100, "90/100"},
        {1, 90, 100, 2, 0, 1 * 1 * 23 + 100, "0/123"},
        {2, 120, 123, 3, 0, 2 * 2 * 23 + 100, "0/192"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        shop.grade = c.grade;
        shop.nowep = c.nowep;
        shop.maxep = c.maxep;
        Buy(ShopType::武器);
        EXPECT_EQ(shop.grade, c.afterGrade);
        EXPECT_EQ(shop.nowep, c.afterNowep);
        EXPECT_EQ(shop.maxep, c.afterMaxep);
        EXPECT_EQ(Label(ShopType::武器, "grade_Txt"), "lv" + std::to_string(c.afterGrade));
        EXPECT_EQ(Label(ShopType::武器, "ep_Txt"), c.label);
    }
}

TEST_F(GachaShopTest, AtTheHighestLevelTheShopShowsFullAndGainsNoExperience) {
    ShopConfig& shop = Shop(ShopType::功法);
    shop.grade = shop.maxgrade;
    // A value other than 0, so that both a gain and a reset would show.
    shop.nowep = 40;
    Info().diamond = shop.diamond;
    Buy(ShopType::功法);
    EXPECT_EQ(Profile().SkillList().size(), 1u);
    EXPECT_EQ(shop.grade, shop.maxgrade);
    EXPECT_EQ(shop.nowep, 40);
    EXPECT_EQ(Label(ShopType::功法, "ep_Txt"), "已满级");
}

// A purchase the tables cannot serve: the handler's error is logged, the player is told, and the
// profile is exactly as before: no item, no debit, no experience.
class GachaShopFaultTest : public GachaShopTest {
protected:
    void ExpectRefusedUnchanged(ShopType kind, const std::string& error) {
        // The balance is set before the snapshot and covers the price, so neither the set-up nor a
        // lack of diamonds can explain the result.
        Info().diamond = 10'000;
        Messages();
        const std::string before = ProfileText();
        EXPECT_EQ(GuardedTap(Entry(kind) + "/buy_Btn"), error);
        EXPECT_THAT(errors, ElementsAre(error));
        EXPECT_THAT(Messages(), ElementsAre(ShopPrefab::TABLE_FAULT_MSG));
        EXPECT_TRUE(ProfileText() == before) << "the profile changed";
        // Lets the helper run several times in one test: the check above expects exactly one
        // error.
        errors.clear();
    }
};

TEST_F(GachaShopFaultTest, AShopLevelWithoutOddsRefusesEveryDraw) {
    for (ShopType kind : kKinds) {
        SCOPED_TRACE(DisplayName(kind));
        ShopConfig& shop = Shop(kind);
        // With a highest level of M the shop stands at M + 1 while its limit becomes M + 2. It
        // therefore does not count as full, yet the odds table has no row for its level.
        shop.grade = shop.maxgrade + 1;
        shop.maxgrade += 2;
        // The roll is not steered, so several draws show that the refusal does not hang on one
        // lucky value.
        for (int draw = 0; draw < 3; ++draw) ExpectRefusedUnchanged(kind, ShopOdds::PROBABILITY_ERROR);
    }
}

TEST_F(GachaShopFaultTest, AShopOfNoKnownKindRefusesTheDraw) {
    // The name field holds the kind, so the entry must from now on be looked up under 7 as well.
    Shop(ShopType::武器).name = static_cast<ShopType>(7);
    ExpectRefusedUnchanged(static_cast<ShopType>(7), ShopPrefab::BOX_ERROR);
}

TEST_F(GachaShopFaultTest, RollsAtOrAboveALastThresholdBelow10000CostNothing) {
    TableFolder tables;
    // The order matters: the game starts on the intact tables, then the file is edited, and the
    // reset makes the next access read the edited one.
    RestartPastStart();
    // The level-1 row with every threshold above 9990 brought down to it, in tables read after the
    // start (which refuses them).
    tables.Edit("EquipmentProbability", [](auto& rows) {
        // Lowers what exceeds 9990 and leaves smaller thresholds alone, so rolls 9990 to 9999
        // belong to no class.
        for (const char* key : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"})
            rows[0][key] = std::min(rows[0][key].template get<int32_t>(), 9990);
    });
    JsonManager::Reset();
    Tap("DownPanel/shop_Btn");
    // The first and the last uncovered roll, each given as a range that holds one value.
    for (const auto& [low, high] : {std::pair{9990, 9991}, std::pair{9999, 10000}}) {
        SCOPED_TRACE(low);
        NextRollIn(low, high);
        ExpectRefusedUnchanged(ShopType::武器, ShopOdds::PROBABILITY_ERROR);
    }
    // Roll 9989 lies just under the lowered threshold and must still sell, which shows that the
    // edit spoiled no more than the top rolls.
    NextRollIn(9989, 9990);
    Buy(ShopType::武器);
    EXPECT_EQ(Profile().EquipmentList().size(), 1u);
}

TEST_F(GachaShopFaultTest, AClassWithoutAnItemCostsNothing) {
    TableFolder tables;
    RestartPastStart();
    // In tables read after the start, which refuses them.
    tables.Edit("Equipment", [](auto& items) {
        // The loop header does not advance, because erase already returns the position after the
        // removed item. Advancing as well would skip an item.
        for (auto item = items.begin(); item != items.end();)
            item = (*item)["quality"] == 1 ? items.erase(item) : item + 1;
    });
    JsonManager::Reset();
    Tap("DownPanel/shop_Btn");
    // The odds still lead to the second class although its items are gone, so the draw gets as far
    // as looking for an item.
    const auto [low, high] = SecondClassAtLevelOne(ShopType::武器);
    NextRollIn(low, high);
    ExpectRefusedUnchanged(ShopType::武器, "普通物品为空");
}

TEST_F(GachaShopTest, TheOddsPanelShowsTheRowOfTheShopsLevelOneLineAPiece) {
    ShopConfig& shop = Shop(ShopType::功法);
    shop.grade = 3;
    Tap(Entry(ShopType::功法) + "/probability_Btn");
    EXPECT_FALSE(Active("ShopPanel"));
    EXPECT_EQ(TextOf("ProbabilityPanel/name_Txt"), "功法概率");
    std::string expected =
        ShopOdds::RowOfLevel(JsonManager::Instance().SkillProbabilitiesConfigs(), 3)->introduce.value();
    // Without a plus sign in the text, the replacement by line breaks would not be tested at all.
    ASSERT_NE(expected.find('+'), std::string::npos);
    std::replace(expected.begin(), expected.end(), '+', '\n');
    EXPECT_EQ(TextOf("ProbabilityPanel/introduce_Txt"), expected);

    // A level without odds leaves the text of the last shop shown.
    Tap("ProbabilityPanel/back_Btn");
    EXPECT_TRUE(Active("ShopPanel"));
    Shop(ShopType::武器).grade = 99;
    Tap(Entry(ShopType::武器) + "/probability_Btn");
    EXPECT_EQ(TextOf("ProbabilityPanel/name_Txt"), "武器概率");
    EXPECT_EQ(TextOf("ProbabilityPanel/introduce_Txt"), expected);
    // So does a shop of no known kind, named by its number.
    Tap("ProbabilityPanel/back_Btn");
    // Back to a level that has odds, so that the unknown kind is the one reason left for showing
    // no new text.
    Shop(ShopType::武器).grade = 1;
    Shop(ShopType::武器).name = static_cast<ShopType>(7);
    Tap(Entry(static_cast<ShopType>(7)) + "/probability_Btn");
    EXPECT_EQ(TextOf("ProbabilityPanel/name_Txt"), "7概率");
    EXPECT_EQ(TextOf("ProbabilityPanel/introduce_Txt"), expected);
}

// Many seeded draws at one level follow that level's odds: each class within five standard
// deviations of its expected count. The neighbouring level's odds lie far more than that
// away for the most common class (over thirty), so wrong odds cannot pass by chance.
TEST_F(GachaShopTest, ManyDrawsFollowTheOddsOfTheShopsLevel) {
    ShopConfig& shop = Shop(ShopType::武器);
    // At its highest level the shop gains no experience, so the odds cannot change in the middle
    // of the draws.
    shop.grade = shop.maxgrade;
    constexpr int kDraws = 100'000;
    // Exactly the price of all draws, widened to 64 bits before multiplying. The balance of 0 at
    // the end shows that each draw was paid once.
    Info().diamond = int64_t{kDraws} * shop.diamond;
    // A fixed seed makes the counts the same on each run, so the test does not fail now and then.
    engine::Random::Seed(2026);
    for (int i = 0; i < kDraws; ++i) Buy(ShopType::武器);
    Messages();

    const auto& row = *ShopOdds::RowOfLevel(JsonManager::Instance().EquipmentProbabilitiesConfigs(), shop.grade);
    const auto thresholds = row.Thresholds();
    std::map<int32_t, int64_t> drawn;
    // A weapon's first draw gives the table's copies, each later one a copy more.
    const auto& table = JsonManager::Instance().EquipmentConfigs();
    for (const auto& weapon : Profile().EquipmentList()) {
        const auto same = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e->id == weapon->id; });
        ASSERT_NE(same, table.end());
        // With 1 copy in the table and 5 held, there were 5 - 1 + 1 = 5 draws. Plain assignment is
        // enough because a class gives one item, its first.
        drawn[static_cast<int32_t>(weapon->quality)] = weapon->amount - (*same)->amount + 1;
    }
    int32_t below = 0;
    for (size_t k = 0; k < thresholds.size(); ++k) {
        SCOPED_TRACE(k);
        // Thresholds are cumulative out of 10000, so a class's share is the distance to the one
        // before: 5000 followed by 8000 would mean 0.5 and 0.3.
        const double p = (thresholds[k] - below) / 10000.0;
        below = thresholds[k];
        const double expected = kDraws * p;
        // The binomial deviation: a share of 0.5 gives about 158, so the count may stray by about
        // 790 from 50000. A share of 0 allows no draw at all.
        const double deviation = std::sqrt(kDraws * p * (1 - p));
        EXPECT_NEAR(static_cast<double>(drawn[static_cast<int32_t>(k)]), expected, 5 * deviation);
    }
    EXPECT_EQ(Profile().Diamond(), 0);
}

}  // namespace
