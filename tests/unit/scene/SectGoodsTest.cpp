/*
 * Drives the sect's pill refining and prop shop through their real panels, from the list over the
 * amount panel to the owned list and the bag. A Service record holds the selectors of one of the
 * two, so the parameterised suites run the same steps on both. Tests change prices, levels and
 * gold first, then open the list, choose an entry, type a count and buy. Messages() hands over
 * what has gathered since its last call, so each check sees only the messages of the steps just
 * before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <ostream>

#include "engine/InputField.h"
#include "game/config/DanConfig.h"
#include "game/config/PropConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"
#include "support/CaseName.h"
#include "unit/scene/SectGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two sect services that sell a table's items: how to open the list, its entries, the amount
// panel, the owned list the items join and the bag's list that shows them.
struct Service {
    const char* name;
    std::string open;      // the sect panel's button
    std::string list;      // the list panel
    std::string entry;     // the entry's name
    std::string button;    // the entry's button
    std::string amount;    // the amount panel
    std::string bagList;   // the bag's list
    std::string bagEntry;  // the bag's entry
    bool pills;            // pills into the pill list, else props into the prop list
    // GoogleTest finds this overload by the argument's type and prints the name for a parameter;
    // without it a failure would show the raw bytes of the struct.
    friend void PrintTo(const Service& c, std::ostream* out) { *out << c.name; }
};

const Service kRefining{"Refining",   "SectPanel/refinedan_Btn", "RefineDanPanel",    "RefineDanPrefab",
                        "refine_Btn", "DanAmountPanel",          "BagPanel/DanPanel", "DanPrefab",
                        true};
const Service kShop{"SectShop", "SectPanel/shop_Btn",  "SectShopPanel",      "SectShopPrefab",
                    "buy_Btn",  "SectShopAmountPanel", "BagPanel/PropPanel", "PropPrefab",
                    false};

class SectGoodsTest : public SectGame {
protected:
    // The base SetUp has to come first, since it boots the game whose sect and gold are changed
    // here. The high level and the 100 million gold keep those two checks from refusing, unless a
    // test lowers them or raises a price.
    void SetUp() override {
        SectGame::SetUp();
        Sect().grade = 100;
        SetGold(100'000'000);
    }

    // Hands out the table's own record, not a copy, so a price or level written through it is what
    // the services then read. An index past the table's end throws.
    std::shared_ptr<DanConfig> TablePill(size_t i) { return JsonManager::Instance().DanConfigs().at(i); }
    std::shared_ptr<PropConfig> TableProp(size_t i) { return JsonManager::Instance().PropConfigs().at(i); }

    void OpenList(const Service& s) {
        Tap("DownPanel/sect_Btn");
        Tap(s.open);
    }
    // Taps the entry of the i-th table record and types the count into the amount panel.
    void Choose(const Service& s, size_t i, const std::string& count) {
        // Goes through the navigation bar each time, so Choose also works while an amount panel
        // from an earlier round is still showing.
        OpenList(s);
        Tap(s.list + "/" + s.entry + "[" + std::to_string(i) + "]/" + s.button);
        // A failed ASSERT leaves only this helper: the test is marked as failed and nothing is
        // typed, but the calling test runs on.
        ASSERT_TRUE(Active(s.amount));
        Type(s, count);
    }
    engine::InputField& Input(const Service& s) {
        return *Object(s.amount + "/inputField").GetComponent<engine::InputField>();
    }
    // Replaces the earlier count instead of adding to it, and the total in gold_Txt follows at
    // once, before any tap on the buy button.
    void Type(const Service& s, const std::string& count) { Input(s).SetText(count); }
    void Buy(const Service& s) { Tap(s.amount + "/buy_Btn"); }
};

TEST_F(SectGoodsTest, TheRefiningListShowsEveryPillOfTheTableAndTheCountLeftToday) {
    // A profile here starts with 50 refinings, so 37 can only reach the label from this field.
    Sect().refineamount = 37;
    OpenList(kRefining);
    const auto& pills = JsonManager::Instance().DanConfigs();
    // Must hold before the loop, which uses the table's size to index the entries on screen.
    ASSERT_EQ(Count("RefineDanPanel/RefineDanPrefab"), pills.size());
    for (size_t i = 0; i < pills.size(); ++i) {
        const std::string entry = "RefineDanPanel/RefineDanPrefab[" + std::to_string(i) + "]/";
        EXPECT_EQ(TextOf(entry + "name_Txt"), pills[i]->name.value());
        EXPECT_EQ(TextOf(entry + "gold_Txt"), "金币:" + std::to_string(pills[i]->gold));
        EXPECT_EQ(TextOf(entry + "grade_Txt"), "所需宗门等级:" + std::to_string(pills[i]->grade));
    }
    EXPECT_EQ(TextOf("RefineDanPanel/refineamount_Txt"), "炼丹次数:37");
}

TEST_F(SectGoodsTest, TheShopListShowsEveryPropOfTheTableWithItsPriceOnly) {
    OpenList(kShop);
    const auto& props = JsonManager::Instance().PropConfigs();
    ASSERT_EQ(Count("SectShopPanel/SectShopPrefab"), props.size());
    for (size_t i = 0; i < props.size(); ++i) {
        const std::string entry = "SectShopPanel/SectShopPrefab[" + std::to_string(i) + "]/";
        EXPECT_EQ(TextOf(entry + "name_Txt"), props[i]->name.value());
        EXPECT_EQ(TextOf(entry + "gold_Txt"), "金币:" + std::to_string(props[i]->gold));
    }
}

TEST_F(SectGoodsTest, RefiningWithThreeLeftRefusesFourTakesThreeAndThenTheEntryRefuses) {
    // Four pills at 250 come to 1000 gold, which the character has, so the refusal can only come
    // from the three refinings left. Three pills cost 750 and leave 99999250.
    Sect().refineamount = 3;
    TablePill(1)->gold = 250;
    Choose(kRefining, 1, "4");
    EXPECT_EQ(TextOf("DanAmountPanel/gold_Txt"), "需要金币:1000");
    Buy(kRefining);
    EXPECT_THAT(Messages(), ElementsAre("炼丹次数不足"));
    EXPECT_THAT(Info().dan_List, IsEmpty());

    // The refusal leaves the amount panel open, so a new count can be typed without choosing the
    // entry again.
    Type(kRefining, "3");
    Buy(kRefining);
    const std::string name = TablePill(1)->name.value();
    EXPECT_THAT(Messages(), ElementsAre(name + "+3"));
    EXPECT_EQ(Sect().refineamount, 0);
    EXPECT_EQ(Profile().Gold(), 100'000'000 - 750);
    EXPECT_EQ(TextOf("UpPanel/gold_Txt"), "金币:99999250");
    EXPECT_EQ(Input(kRefining).text(), "") << "cleared after the purchase";
    EXPECT_EQ(TextOf("DanAmountPanel/gold_Txt"), "");

    Tap("DanAmountPanel/back_Btn");
    EXPECT_TRUE(Active("RefineDanPanel"));
    EXPECT_EQ(TextOf("RefineDanPanel/refineamount_Txt"), "炼丹次数:0");
    // With no refinings left, the entry itself refuses, so the amount panel must not open at all.
    Tap("RefineDanPanel/RefineDanPrefab[1]/refine_Btn");
    EXPECT_THAT(Messages(), ElementsAre("炼丹次数不足"));
    EXPECT_FALSE(Active("DanAmountPanel"));
}

class GoodsDeliveryTest : public SectGoodsTest, public testing::WithParamInterface<Service> {};

// The first purchase adds a record holding exactly the count at the end of the owned list and an
// entry at the end of the bag's list; the second adds to that record and its entry.
TEST_P(GoodsDeliveryTest, ANewItemJoinsTheEndOfTheListAndTheBagThenStacks) {
    const Service& s = GetParam();
    const bool pills = s.pills;
    // One item is owned beforehand, so that joining at the end can be told from being the only
    // item. It is a copy, which keeps the owned record apart from the table's.
    if (pills)
        Info().dan_List.push_back(std::make_shared<DanConfig>(*TablePill(0)));
    else
        Info().prop_list.push_back(std::make_shared<PropConfig>(*TableProp(0)));
    const std::string name = pills ? TablePill(2)->name.value() : TableProp(2)->name.value();
    // Reads the list afresh on each call and reduces pills and props alike to name and amount, so
    // the same checks serve both services.
    const auto owned = [&]() -> std::vector<std::pair<std::string, int32_t>> {
        std::vector<std::pair<std::string, int32_t>> items;
        if (pills)
            for (const auto& dan : Info().dan_List) items.emplace_back(dan->name.value(), dan->amount);
        else
            for (const auto& prop : Info().prop_list) items.emplace_back(prop->name.value(), prop->amount);
        return items;
    };
    // Counted instead of assumed, because the record above went straight into the profile. The
    // count is also the zero-based index of the entry that the purchase adds.
    const size_t entriesBefore = Count(s.bagList + "/" + s.bagEntry);

    Choose(s, 2, "3");
    Buy(s);
    EXPECT_THAT(Messages(), ElementsAre(name + "+3"));
    ASSERT_EQ(owned().size(), 2u);
    EXPECT_EQ(owned().back(), std::make_pair(name, 3));
    EXPECT_EQ(Count(s.bagList + "/" + s.bagEntry), entriesBefore + 1);
    const std::string newEntry = s.bagList + "/" + s.bagEntry + "[" + std::to_string(entriesBefore) + "]/";
    EXPECT_EQ(TextOf(newEntry + "name_Txt"), name);

    // Bought from the amount panel that is still open: 3 and 2 make 5 in the same record, while
    // the list and the bag keep their lengths.
    Type(s, "2");
    Buy(s);
    ASSERT_EQ(owned().size(), 2u);
    EXPECT_EQ(owned().back(), std::make_pair(name, 5));
    EXPECT_EQ(Count(s.bagList + "/" + s.bagEntry), entriesBefore + 1);
    EXPECT_THAT(TextOf(newEntry + "amount_Txt"), testing::HasSubstr("5"));
    EXPECT_EQ(pills ? TablePill(2)->amount : TableProp(2)->amount, 0) << "the table's record never changes";
}

// A count of two thousand million at 10000 gold is 2*10^13 gold: compared in full, not in 32 bits.
TEST_P(GoodsDeliveryTest, TheTotalIsComparedInSixtyFourBitsAndGoldEqualToItIsEnough) {
    const Service& s = GetParam();
    // The count fits into 32 bits and there are as many refinings left, so gold alone decides. Cut
    // to a signed 32-bit number, the total would be -1662697472, and the purchase with one gold
    // too little would go through.
    Sect().refineamount = 2'000'000'000;
    TablePill(0)->gold = 10'000;
    TableProp(0)->gold = 10'000;
    const int64_t total = 20'000'000'000'000;
    SetGold(total - 1);
    Choose(s, 0, "2000000000");
    EXPECT_EQ(TextOf(s.amount + "/gold_Txt"), "需要金币:20000000000000");
    Buy(s);
    EXPECT_THAT(Messages(), ElementsAre("金币不足"));
    EXPECT_EQ(Profile().Gold(), total - 1);

    // The gold changes while the panel is open and the count stays typed, so the second tap must
    // compare with the current gold. Paying exactly the total leaves 0.
    SetGold(total);
    Buy(s);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Profile().Gold(), 0);
}

// What the count reads before any check of the service: nothing, a lone minus, no count, a count
// too long for 32 bits.
TEST_P(GoodsDeliveryTest, ACountThatIsNoUsableNumberChangesNothing) {
    const Service& s = GetParam();
    // The lone minus is the odd one out: it brings no message at all, whereas the other four are
    // answered with one. None of the five shows a total.
    for (const auto& [typed, messages] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"输入为空"}}, {"-", {}}, {"0", {"输入错误"}}, {"-2", {"输入错误"}}, {"99999999999", {"输入错误"}}}) {
        Choose(s, 0, typed);
        EXPECT_EQ(TextOf(s.amount + "/gold_Txt"), "") << typed;
        Buy(s);
        EXPECT_EQ(Messages(), messages) << typed;
    }
    EXPECT_EQ(Profile().Gold(), 100'000'000);
    EXPECT_THAT(Info().dan_List, IsEmpty());
    EXPECT_THAT(Info().prop_list, IsEmpty());
    EXPECT_EQ(Sect().refineamount, 50);
}

TEST_P(GoodsDeliveryTest, BackReturnsToTheListAndTheNextShowingStartsEmpty) {
    const Service& s = GetParam();
    Choose(s, 0, "7");
    Tap(s.amount + "/back_Btn");
    EXPECT_TRUE(Active(s.list));
    EXPECT_FALSE(Active(s.amount));
    // A different entry from the first is chosen, so the name label also proves that the panel was
    // filled anew for this item.
    Tap(s.list + "/" + s.entry + "[1]/" + s.button);
    EXPECT_EQ(Input(s).text(), "");
    EXPECT_EQ(TextOf(s.amount + "/gold_Txt"), "");
    EXPECT_EQ(TextOf(s.amount + "/name_Txt"), TextOf(s.list + "/" + s.entry + "[1]/name_Txt"));
}

INSTANTIATE_TEST_SUITE_P(Services, GoodsDeliveryTest, testing::Values(kRefining, kShop), CaseName{});

// Each entry's checks in its order: the refining entry looks at the gold first, the shop entry at
// the sect level first; a refusal leaves the list on screen.
struct EntryCase {
    const char* name;
    Service service;
    int64_t gold;       // against a price of 500
    int32_t sectGrade;  // against a required level of 5
    int32_t refineamount;
    // Empty when the entry is expected to open the amount panel.
    std::vector<std::string> messages;
    friend void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }
};

class GoodsEntryTest : public SectGoodsTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(GoodsEntryTest, TheEntryChecksInItsOrderBeforeItOpensTheAmountPanel) {
    const EntryCase& c = GetParam();
    // Both tables get the same price and level, so one body serves either service. They are set
    // before the list opens and the entry is tapped.
    TablePill(0)->gold = 500;
    TablePill(0)->grade = 5;
    TableProp(0)->gold = 500;
    TableProp(0)->grade = 5;
    SetGold(c.gold);
    Sect().grade = c.sectGrade;
    Sect().refineamount = c.refineamount;
    OpenList(c.service);
    Tap(c.service.list + "/" + c.service.entry + "/" + c.service.button);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Active(c.service.amount), c.messages.empty());
    EXPECT_EQ(Active(c.service.list), !c.messages.empty());
}

// The two order cases fail on gold and level at once, 499 against 500 and 4 against 5, and the
// single message shows which check comes first. Elsewhere 500 and 5 pass, so equal is enough. The
// shop opens with 0 refinings, which it must ignore.
INSTANTIATE_TEST_SUITE_P(Cases, GoodsEntryTest,
                         testing::Values(EntryCase{"RefiningGoldBeforeLevel", kRefining, 499, 4, 50, {"金币不足"}},
                                         EntryCase{"RefiningLevel", kRefining, 500, 4, 50, {"等级不足"}},
                                         EntryCase{"RefiningNoneLeftToday", kRefining, 500, 5, 0, {"炼丹次数不足"}},
                                         EntryCase{"RefiningOpens", kRefining, 500, 5, 1, {}},
                                         EntryCase{"ShopLevelBeforeGold", kShop, 499, 4, 0, {"等级不足"}},
                                         EntryCase{"ShopGold", kShop, 499, 5, 0, {"金币不足"}},
                                         EntryCase{"ShopOpensWithoutRefinings", kShop, 500, 5, 0, {}}),
                         CaseName{});

}  // namespace
