/*
 * Drives the bag screen through a booted game and checks that its four lists follow the player's
 * records. Tests either restart the game with prepared records or change the profile while the bag
 * is open, then read the entries' texts column by column. Records are shared by handle between
 * profile and entries, so several tests compare identity rather than content. An empty list must
 * show its `root2` placeholder and a filled one its `root1`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Text.h"
#include "game/tool/ConstValue.h"
#include "scene/Theme.h"
#include "support/ScreenSizeFaults.h"
#include "unit/scene/ItemGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BagTest = ItemGame;

// The four lists of the bag, by their objects' names, with the name of their content.
const std::vector<std::pair<std::string, std::string>> kLists = {
    {"EquipmentPanel", "content"},
    {"SkillPanel", "content"},
    {"PropPanel", "prop_Trans"},
    {"DanPanel", "content"},
};

TEST_F(BagTest, EveryBagTextIsReadableAndEveryButtonEasyToHit) {
    RestartWith(OwnOneOfEachKind);
    OpenBag();
    // Every tab is opened once before measuring, ending on the equipment tab. The counts below
    // make sure that each kind of entry is really there with its button, so the check for faults
    // has entries to look at.
    for (const char* tab : {"skill_Btn", "prop_Btn", "dan_Btn", "equipment_Btn"}) Tap(std::string("BagPanel/") + tab);
    for (const char* entry : {"EquipmentPrefab", "SkillPrefab", "PropPrefab", "DanPrefab"})
        EXPECT_EQ(Count(std::string(entry) + "/t_Btn"), 1u) << entry;
    EXPECT_THAT(ScreenSizeFaults(*scene), IsEmpty());
}

TEST_F(BagTest, ANewGamesListsAreEmptyAndShowTheirPlaceholders) {
    OpenBag();
    for (const auto& [list, content] : kLists) {
        // `activeSelf` reads the object's own flag, which works for all four lists although only
        // one of them is on show at a time.
        EXPECT_THAT(Object(list + "/" + content).children(), IsEmpty()) << list;
        EXPECT_FALSE(Object(list + "/root1").activeSelf()) << list;
        EXPECT_TRUE(Object(list + "/root2").activeSelf()) << list;
    }
    EXPECT_TRUE(Active("EquipmentPanel/root2"));
}

TEST_F(BagTest, ASavedBagComesBackInItsOrderAfterARestart) {
    RestartWith([](UserInfo& info) {
        info.equipment_list = {OwnedWeapon(1), OwnedWeapon(0, 2)};
        // The flag on the second record alone marks the worn weapon: after the restart its entry
        // reads 配备中 and the profile returns that record as the one worn.
        info.equipment_list[1]->isequip = true;
        info.skill_List = {OwnedTechnique(8)};
        info.prop_list = {OwnedProp(ConstValue::UPSTARSTONE_PROP, 2), OwnedProp(ConstValue::STRENGTHSTONE_PROP, 7)};
        info.dan_List = {OwnedPill(0, 3)};
    });
    OpenBag();
    EXPECT_THAT(Column("EquipmentPanel/content", "name_Txt"), ElementsAre("青钢剑", "锈铁剑"));
    EXPECT_THAT(Column("EquipmentPanel/content", "equip_Txt"), ElementsAre("", "配备中"));
    EXPECT_THAT(Column("EquipmentPanel/content", "grade_Txt"), ElementsAre("lv1", "lv1"));
    // This compares handles, not contents: a copy made for the entry or for the worn slot would
    // fail here, since later changes to one would not reach the other.
    EXPECT_EQ(Bag().equipmentPanel->Entries()[1]->GetEquipmentConfig(), Profile().GetEquipmentConfig())
        << "the worn weapon is the very record of the list and of its entry";
    EXPECT_THAT(Column("SkillPanel/content", "grade_Txt"), ElementsAre("熟练度1"));
    EXPECT_THAT(Column("PropPanel/prop_Trans", "name_Txt"), ElementsAre("升星石", "强化石"));
    EXPECT_THAT(Column("PropPanel/prop_Trans", "amount_Txt"), ElementsAre("数量:2", "数量:7"));
    EXPECT_THAT(Column("DanPanel/content", "amount_Txt"), ElementsAre("数量:3"));
    for (const auto& [list, content] : kLists) {
        EXPECT_TRUE(Object(list + "/root1").activeSelf()) << list;
        EXPECT_FALSE(Object(list + "/root2").activeSelf()) << list;
    }
}

TEST_F(BagTest, EachTabShowsOnlyItsListAndTheShownTabStaysShown) {
    OpenBag();
    // The second tap on `dan_Btn` checks that tapping the open tab does not toggle it off. The
    // round ends on the equipment tab, so each list is shown once after another one was.
    const std::vector<std::pair<std::string, std::string>> taps = {
        {"dan_Btn", "DanPanel"},
        {"dan_Btn", "DanPanel"},
        {"prop_Btn", "PropPanel"},
        {"skill_Btn", "SkillPanel"},
        {"equipment_Btn", "EquipmentPanel"},
    };
    for (const auto& [tab, shown] : taps) {
        Tap("BagPanel/" + tab);
        for (const auto& [list, content] : kLists) EXPECT_EQ(Active(list), list == shown) << tab << ": " << list;
    }
}

TEST_F(BagTest, HidingATabOutsideTheFourIsAnError) {
    try {
        Bag().FalsePanel(static_cast<BagType>(4));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // `EXPECT_STREQ` compares the characters; a plain equality on two C strings would compare
        // their addresses.
        EXPECT_STREQ(error.what(), "面板显示错误");
    }
}

TEST_F(BagTest, AWonWeaponStacksOnItsIdAndANewOneJoinsTheEndWithTheTablesCount) {
    OpenBag();
    const auto& table = JsonManager::Instance().EquipmentConfigs();
    // The first win of an id appends a copy with the table's own amount, and a repeat adds one to
    // it. So `table[2]`, won twice, ends at its amount + 1 and `table[0]`, won once, at its
    // amount, while the message says +1 every time.
    Profile().Equipment_UpdateAmount(table[2]);
    EXPECT_TRUE(Object("EquipmentPanel/root1").activeSelf());
    EXPECT_FALSE(Object("EquipmentPanel/root2").activeSelf());
    Profile().Equipment_UpdateAmount(table[0]);
    Profile().Equipment_UpdateAmount(table[2]);
    EXPECT_THAT(Messages(), ElementsAre("寒霜剑+1", "锈铁剑+1", "寒霜剑+1"));
    // The repeated win of `table[2]` raises the count of the first entry, so two entries remain
    // for three wins, in the order in which the ids first came.
    EXPECT_THAT(Column("EquipmentPanel/content", "name_Txt"), ElementsAre("寒霜剑", "锈铁剑"));
    const auto& owned = Profile().EquipmentList();
    EXPECT_EQ(owned[0]->amount, table[2]->amount + 1);
    EXPECT_EQ(owned[1]->amount, table[0]->amount);
    EXPECT_NE(owned[0], table[2]) << "the bag holds a copy, not the table's record";
    EXPECT_FALSE(owned[0]->isequip);
}

TEST_F(BagTest, AWonTechniqueStacksOnItsIdLikeAWeapon) {
    OpenBag();
    const auto& table = JsonManager::Instance().SkillConfigs();
    Profile().Skill_UpdateAmount(table[4]);
    // The same table record is passed twice: the first call brings the table's amount into the
    // bag, the second adds one, and a single entry remains.
    Profile().Skill_UpdateAmount(table[4]);
    EXPECT_THAT(Messages(), ElementsAre("五雷正法+1", "五雷正法+1"));
    EXPECT_THAT(Column("SkillPanel/content", "name_Txt"), ElementsAre("五雷正法"));
    EXPECT_EQ(Profile().SkillList()[0]->amount, table[4]->amount + 1);
}

TEST_F(BagTest, PropsAddUpSilentlyOnTheirId) {
    OpenBag();
    const auto& table = JsonManager::Instance().PropConfigs();
    // Unlike weapons and techniques, a prop takes its count from the argument: 5 and then 3 make
    // 8. The amount of the table's record stays 0, which shows that the bag counts on a record of
    // its own.
    Profile().Prop_UpdateAmount(table[1], 5);
    EXPECT_THAT(Column("PropPanel/prop_Trans", "amount_Txt"), ElementsAre("数量:5"));
    Profile().Prop_UpdateAmount(table[1], 3);
    EXPECT_THAT(Column("PropPanel/prop_Trans", "amount_Txt"), ElementsAre("数量:8"));
    EXPECT_EQ(table[1]->amount, 0) << "the table's record is not the one counted";
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(BagTest, TwoRecordsOfOneIdAreTwoEntriesAndARefreshTouchesOnlyItsOwn) {
    // Both records are made from table index 0 and so share an id; only their identity tells them
    // apart.
    RestartWith([](UserInfo& info) { info.equipment_list = {OwnedWeapon(0), OwnedWeapon(0)}; });
    OpenBag();
    ASSERT_EQ(Count("EquipmentPanel/content/EquipmentPrefab"), 2u);
    const Weapon second = Profile().EquipmentList()[1];
    // Only the second record is changed, so a refresh that looked for the id could hit the first
    // entry instead. The expected column lv1, lv7 and then lv1 alone proves that refresh and
    // removal follow the handle.
    second->grade = 7;
    Bag().equipmentPanel->RefreshEquipmentPrefab(second);
    EXPECT_THAT(Column("EquipmentPanel/content", "grade_Txt"), ElementsAre("lv1", "lv7"));
    Bag().equipmentPanel->DestroyEquipmentPrefab(second);
    EXPECT_THAT(Column("EquipmentPanel/content", "grade_Txt"), ElementsAre("lv1"));
}

TEST_F(BagTest, ARecordWithoutAnEntryIsNeitherRefreshedNorRemoved) {
    RestartWith([](UserInfo& info) { info.prop_list = {OwnedProp(ConstValue::WASHSTONE_PROP, 1)}; });
    OpenBag();
    // The stranger has the id of the listed prop but is another record with amount 9. Matching by
    // id would turn the entry to 9 or remove it; the entry must stay at 1.
    const Prop stranger = OwnedProp(ConstValue::WASHSTONE_PROP, 9);
    Bag().propPanel->RefreshPropPrefab(stranger);
    Bag().propPanel->DestroyPropPrefab(stranger);
    EXPECT_THAT(Column("PropPanel/prop_Trans", "amount_Txt"), ElementsAre("数量:1"));
}

TEST_F(BagTest, NamesTakeTheGradeColourOfAWeaponsQualityAndATechniquesTier) {
    RestartWith([](UserInfo& info) {
        info.equipment_list = {OwnedWeapon(9)};
        info.skill_List = {OwnedTechnique(8)};
        // The quality is set explicitly, yet the name is expected in colour 8, so a technique's
        // colour must come from its tier. A weapon's colour index, by contrast, is its quality.
        info.skill_List[0]->quality = SkillQuality::一星;
        info.prop_list = {OwnedProp(ConstValue::WASHSTONE_PROP, 1)};
    });
    OpenBag();
    const auto& colors = ConstValue::Colors();
    const auto colorOf = [this](const std::string& selector) {
        return Object(selector).GetComponent<engine::Text>()->color;
    };
    EXPECT_EQ(colorOf("EquipmentPrefab/name_Txt"), colors[static_cast<size_t>(Profile().EquipmentList()[0]->quality)]);
    EXPECT_EQ(colorOf("SkillPrefab/name_Txt"), colors[8]);
    EXPECT_EQ(colorOf("PropPrefab/name_Txt"), Theme::kParchment) << "a prop's name keeps its template's colour";
}

TEST_F(BagTest, PillsTakenByAnyPanelFollowInTheListAndTheLastLeavesThePlaceholder) {
    RestartWith([](UserInfo& info) { info.dan_List = {OwnedPill(0, 3)}; });
    OpenBag();
    // The handle is copied out of the list, so it stays usable for the second call whatever
    // happens to the list. The amounts run 3 - 2 = 1, then 1 - 1 = 0, and at 0 both record and
    // entry go and the placeholder returns.
    const Pill pill = Profile().DanList()[0];
    Profile().Dan_Use(pill, 2);
    EXPECT_THAT(Column("DanPanel/content", "amount_Txt"), ElementsAre("数量:1"));
    Profile().Dan_Use(pill, 1);
    EXPECT_THAT(Profile().DanList(), IsEmpty());
    EXPECT_THAT(Object("DanPanel/content").children(), IsEmpty());
    EXPECT_FALSE(Object("DanPanel/root1").activeSelf());
    EXPECT_TRUE(Object("DanPanel/root2").activeSelf());
}

// A record passed straight from its own list, all of it spent: that record and its entry leave,
// the one after it and its entry stay.
TEST_F(BagTest, SpendingAllOfARecordPassedFromItsOwnListTakesOutThatOneOnly) {
    RestartWith([](UserInfo& info) {
        info.prop_list = {OwnedProp(ConstValue::WASHSTONE_PROP, 2), OwnedProp(ConstValue::STRENGTHSTONE_PROP, 3)};
        info.dan_List = {OwnedPill(0, 2), OwnedPill(1, 3)};
    });
    OpenBag();
    // Takes the list, the profile method as a member pointer and the path of the entries, so that
    // props and pills run through the same steps. `list` must be a reference to the profile's own
    // list, since the check afterwards reads it again.
    const auto spendFront = [this](auto& list, auto use, const std::string& content) {
        SCOPED_TRACE(content);
        const auto kept = list[1];
        (Profile().*use)(list.front(), list.front()->amount);
        EXPECT_THAT(list, ElementsAre(kept));
        // The first record holds 2 and the second 3, so the text 数量:3 identifies the surviving
        // entry and shows that nothing was taken from it.
        EXPECT_THAT(Column(content, "amount_Txt"), ElementsAre("数量:3"));
    };
    spendFront(Profile().PropList(), &UserConfig::Prop_Use, "PropPanel/prop_Trans");
    spendFront(Profile().DanList(), &UserConfig::Dan_Use, "DanPanel/content");
}

}  // namespace
