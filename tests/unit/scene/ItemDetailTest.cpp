/*
 * Tests the detail panels that open from the bag for weapons, techniques, props and pills. A test
 * restarts the game with records it has filled in, opens the bag, taps an entry and presses the
 * panel's buttons; then it compares messages, owned records and the labels of the panel and the
 * list behind it. The entries come from the restarted profile, so the restart has to precede the
 * opening of the bag. The parameterised suites cover upgrading, raising stars and cancelling, and
 * some of their cases break two conditions at once to show which check comes first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "unit/scene/ItemGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemDetailTest : public ItemGame {
protected:
    // Needs the bag open on its weapon list; i counts the entries in the order of the owned list.
    void OpenWeapon(size_t i) { Tap("EquipmentPanel/EquipmentPrefab[" + std::to_string(i) + "]/t_Btn"); }
    // Techniques lie behind another tab, so the tab is tapped before the entry.
    void OpenTechnique(size_t i) {
        Tap("BagPanel/skill_Btn");
        Tap("SkillPanel/SkillPrefab[" + std::to_string(i) + "]/t_Btn");
    }
    std::string Weapon(const std::string& label) { return TextOf("EquipmentAttributePanel/" + label); }
    std::string Technique(const std::string& label) { return TextOf("SkillAttributePanel/" + label); }
};

TEST_F(ItemDetailTest, AWeaponsPanelShowsEveryFactOfItsRecord) {
    RestartWith([](UserInfo& info) {
        info.equipment_list = {OwnedWeapon(4, 3)};
        info.equipment_list[0]->grade = 3;
        info.equipment_list[0]->strengthgrade = 2;
    });
    OpenBag();
    OpenWeapon(0);
    // Fetched after the restart, so the checks read the record the running game holds.
    const EquipmentConfig& weapon = *Profile().EquipmentList()[0];
    EXPECT_TRUE(Active("EquipmentAttributePanel"));
    EXPECT_FALSE(Active("BagPanel"));
    EXPECT_EQ(Weapon("name_Txt"), "紫电剑");
    EXPECT_EQ(Weapon("grade_Txt"), "等级:lv3");
    EXPECT_EQ(Weapon("amount_Txt"), "数量:3");
    EXPECT_EQ(Weapon("type_Txt"), "品质:" + DisplayName(weapon.quality));
    EXPECT_EQ(Weapon("strengthgrade_Txt"), "强化等级:2");
    // Damage counts the levels above the first: at level 3 temp enters twice, and strengthening 2
    // adds strengthtemp twice.
    EXPECT_EQ(Weapon("aggressivity_Txt"),
              "伤害+" + std::to_string(weapon.baseaggressivity + weapon.temp * 2 + 2 * weapon.strengthtemp));
    EXPECT_EQ(Weapon("equip_Txt"), "状态:未配备");
}

// The upgrade checks the copies before the level, for weapons and techniques alike.
struct UpgradeCase {
    // Copies held, including the one being upgraded: with 1 there is none to spare, with 2 one is
    // spent and one stays.
    int32_t amount;
    bool atMaximum;
    const char* refusal;  // null: the upgrade goes through
    // GoogleTest finds this function by argument-dependent lookup when it prints a parameter, so a
    // failure reads 1CopyAtMaximum instead of raw bytes.
    friend void PrintTo(const UpgradeCase& c, std::ostream* out) {
        *out << c.amount << (c.amount == 1 ? "Copy" : "Copies") << (c.atMaximum ? "AtMaximum" : "");
    }
};

// Serves both tests below, so every case runs once on a weapon and once on a technique.
class UpgradeTest : public ItemDetailTest, public testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeTest, AWeaponUpgradesFromASpareCopyBelowItsMaximum) {
    const UpgradeCase c = GetParam();
    RestartWith([&](UserInfo& info) {
        info.equipment_list = {OwnedWeapon(0, c.amount)};
        if (c.atMaximum) info.equipment_list[0]->grade = info.equipment_list[0]->maxgrade;
    });
    OpenBag();
    OpenWeapon(0);
    const EquipmentConfig& weapon = *Profile().EquipmentList()[0];
    // Copied before the tap, because weapon refers to the live record that the upgrade changes.
    const int32_t grade = weapon.grade;
    Tap("EquipmentAttributePanel/up_Btn");
    if (c.refusal) {
        EXPECT_THAT(Messages(), ElementsAre(c.refusal));
        EXPECT_EQ(weapon.grade, grade);
        EXPECT_EQ(weapon.amount, c.amount);
        return;
    }
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(weapon.grade, grade + 1);
    EXPECT_EQ(weapon.amount, c.amount - 1);
    EXPECT_EQ(Weapon("grade_Txt"), "等级:lv" + std::to_string(grade + 1));
    EXPECT_EQ(Weapon("amount_Txt"), "数量:" + std::to_string(c.amount - 1));
    // The list behind the panel must show the new level too, without being opened again.
    EXPECT_EQ(TextOf("EquipmentPanel/EquipmentPrefab/grade_Txt"), "lv" + std::to_string(grade + 1));
}

TEST_P(UpgradeTest, ATechniqueTrainsFromASpareCopyBelowFullProficiency) {
    const UpgradeCase c = GetParam();
    RestartWith([&](UserInfo& info) {
        info.skill_List = {OwnedTechnique(0, c.amount)};
        // Proficiency plays the part that the level has for weapons, and its maximum brings the
        // same refusal.
        if (c.atMaximum) info.skill_List[0]->skilled = info.skill_List[0]->maxskilled;
    });
    OpenBag();
    OpenTechnique(0);
    const SkillConfig& technique = *Profile().SkillList()[0];
    const int32_t skilled = technique.skilled;
    Tap("SkillAttributePanel/up_Btn");
    if (c.refusal) {
        EXPECT_THAT(Messages(), ElementsAre(c.refusal));
        EXPECT_EQ(technique.skilled, skilled);
        EXPECT_EQ(technique.amount, c.amount);
        return;
    }
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(technique.skilled, skilled + 1);
    EXPECT_EQ(Technique("skilled_Txt"), "熟练度:" + std::to_string(skilled + 1));
    EXPECT_EQ(Technique("amount_Txt"), "数量:" + std::to_string(c.amount - 1));
    EXPECT_EQ(TextOf("SkillPanel/SkillPrefab/grade_Txt"), "熟练度" + std::to_string(skilled + 1));
}

// One copy at the maximum breaks both rules and is refused for the copies, which fixes the order;
// two copies at the maximum pass the first check and meet the second.
INSTANTIATE_TEST_SUITE_P(CopiesThenLevel, UpgradeTest,
                         testing::Values(UpgradeCase{1, false, "数量不足"}, UpgradeCase{1, true, "数量不足"},
                                         UpgradeCase{2, true, "等级已达到最大"}, UpgradeCase{2, false, nullptr},
                                         UpgradeCase{5, false, nullptr}));

TEST_F(ItemDetailTest, WearingMovesTheMarkBetweenTwoEntries) {
    RestartWith([](UserInfo& info) {
        info.equipment_list = {OwnedWeapon(0), OwnedWeapon(1)};
        // The flag on the entry and the profile's worn weapon have to point to the same record, as
        // they do after wearing through the panel.
        info.equipment_list[0]->isequip = true;
        info.equipmentconfig = info.equipment_list[0];
    });
    OpenBag();
    OpenWeapon(1);
    Tap("EquipmentAttributePanel/equip_Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Weapon("equip_Txt"), "状态:配备中");
    const auto& owned = Profile().EquipmentList();
    // Compares pointers: the worn weapon is the listed record itself, not an equal one.
    EXPECT_EQ(Profile().GetEquipmentConfig(), owned[1]);
    EXPECT_FALSE(owned[0]->isequip);
    EXPECT_THAT(Column("EquipmentPanel/content", "equip_Txt"), ElementsAre("", "配备中"));
    // Wearing what is already worn is refused and leaves it on.
    Tap("EquipmentAttributePanel/equip_Btn");
    EXPECT_THAT(Messages(), ElementsAre("已配备"));
    EXPECT_EQ(Profile().GetEquipmentConfig(), owned[1]);
}

TEST_F(ItemDetailTest, UsingATechniqueSaysSoUntilThePanelIsOpenedAgain) {
    RestartWith([](UserInfo& info) { info.skill_List = {OwnedTechnique(0), OwnedTechnique(1)}; });
    OpenBag();
    OpenTechnique(0);
    Tap("SkillAttributePanel/equip_Btn");
    // Right after the tap the label holds the short form; the form with 状态 is read only once the
    // panel has been opened anew, further down.
    EXPECT_EQ(Technique("equip_Txt"), "已配备");
    Tap("SkillAttributePanel/cancel_Btn");
    // Cancel has returned to the technique list, so no tab needs tapping first.
    Tap("SkillPanel/SkillPrefab[1]/t_Btn");
    Tap("SkillAttributePanel/equip_Btn");
    EXPECT_THAT(Column("SkillPanel/content", "equip_Txt"), ElementsAre("", "已配备"));
    EXPECT_FALSE(Profile().SkillList()[0]->isepuipment);
    Tap("SkillAttributePanel/cancel_Btn");
    Tap("SkillPanel/SkillPrefab[1]/t_Btn");
    EXPECT_EQ(Technique("equip_Txt"), "状态:配备中");
    Tap("SkillAttributePanel/equip_Btn");
    EXPECT_THAT(Messages(), ElementsAre("已配备"));
}

TEST_F(ItemDetailTest, StrengtheningChecksTheLevelBeforeTheStone) {
    RestartWith([](UserInfo& info) {
        info.equipment_list = {OwnedWeapon(0)};
        // The top level meets a bag without strengthening stones, so both conditions fail and the
        // message tells which one is tested first.
        info.equipment_list[0]->strengthgrade = info.equipment_list[0]->maxstrengthgrade;
    });
    OpenBag();
    OpenWeapon(0);
    Tap("EquipmentAttributePanel/strengthen_Btn");
    EXPECT_THAT(Messages(), ElementsAre("等级已达到最大"));
    // Lowering the level in the live record lets the next tap pass the first check without another
    // restart.
    Profile().EquipmentList()[0]->strengthgrade = 0;
    Tap("EquipmentAttributePanel/strengthen_Btn");
    EXPECT_THAT(Messages(), ElementsAre("强化石不足"));
    EXPECT_EQ(Profile().EquipmentList()[0]->strengthgrade, 0);
}

TEST_F(ItemDetailTest, StrengtheningSpendsAStoneAndTheLastOneLeavesTheBag) {
    RestartWith([](UserInfo& info) {
        info.equipment_list = {OwnedWeapon(0)};
        info.prop_list = {OwnedProp(ConstValue::STRENGTHSTONE_PROP, 2)};
    });
    OpenBag();
    OpenWeapon(0);
    const EquipmentConfig& weapon = *Profile().EquipmentList()[0];
    Tap("EquipmentAttributePanel/strengthen_Btn");
    EXPECT_EQ(Weapon("strengthgrade_Txt"), "强化等级:1");
    // The weapon has gained no level, so a single strengthtemp is all that is added to the base.
    EXPECT_EQ(Weapon("aggressivity_Txt"), "伤害+" + std::to_string(weapon.baseaggressivity + weapon.strengthtemp));
    EXPECT_EQ(TextOf("PropPanel/PropPrefab/amount_Txt"), "数量:1");
    Tap("EquipmentAttributePanel/strengthen_Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(weapon.strengthgrade, 2);
    // At zero the stone's record leaves the list instead of staying with amount 0, and the prop
    // panel loses its entry with it.
    EXPECT_THAT(Profile().PropList(), IsEmpty());
    EXPECT_EQ(Count("PropPanel/PropPrefab"), 0u);
    // The two roots swap when the last prop goes: root1 hides and root2 shows.
    EXPECT_FALSE(Object("PropPanel/root1").activeSelf());
    EXPECT_TRUE(Object("PropPanel/root2").activeSelf());
    // The weapon panel is still open with no stone left, so a further tap has to be refused.
    Tap("EquipmentAttributePanel/strengthen_Btn");
    EXPECT_THAT(Messages(), ElementsAre("强化石不足"));
}

// Under its values a weapon's sheet tells its story and what upgrading and strengthening ask, with
// the copies and stones held, kept true as a stone is spent.
TEST_F(ItemDetailTest, AWeaponsSheetSaysWhatItsActionsAskAndWhatIsHeld) {
    RestartWith([](UserInfo& info) {
        info.equipment_list = {OwnedWeapon(0)};
        info.prop_list = {OwnedProp(ConstValue::STRENGTHSTONE_PROP, 2)};
    });
    OpenBag();
    OpenWeapon(0);
    EXPECT_EQ(Weapon("about_Txt"), ItemTexts::About(Profile().EquipmentList()[0]->introduce));
    // The comparison above would also hold if both texts were empty.
    EXPECT_FALSE(Weapon("about_Txt").empty());
    EXPECT_EQ(Weapon("needs_Txt"), "升级需2件（持有1） · 强化消耗强化石（持有2）");
    Tap("EquipmentAttributePanel/strengthen_Btn");
    // The copies stay at 1, since strengthening takes stones only.
    EXPECT_EQ(Weapon("needs_Txt"), "升级需2件（持有1） · 强化消耗强化石（持有1）");
    Tap("EquipmentAttributePanel/strengthen_Btn");
    EXPECT_EQ(Weapon("needs_Txt"), "升级需2件（持有1） · 强化消耗强化石（持有0）");
    // A record without a story reads the same as one whose story is empty.
    EXPECT_EQ(ItemTexts::About(std::nullopt), ItemTexts::About(""));
}

// The star checks, in order: full proficiency, below nine stars, a stone.
struct StarCase {
    bool fullProficiency;
    SkillQuality stars;
    int32_t stones;
    const char* refusal;  // null: one star up and one stone spent
    friend void PrintTo(const StarCase& c, std::ostream* out) {
        *out << (c.fullProficiency ? "Trained" : "Untrained") << "Star" << static_cast<int>(c.stars) << "Stones"
             << c.stones;
    }
};

class StarTest : public ItemDetailTest, public testing::WithParamInterface<StarCase> {};

TEST_P(StarTest, RaisingAStarNeedsFullProficiencyAStarToGoAndAStone) {
    const StarCase c = GetParam();
    RestartWith([&](UserInfo& info) {
        info.skill_List = {OwnedTechnique(2)};
        SkillConfig& technique = *info.skill_List[0];
        if (c.fullProficiency) technique.skilled = technique.maxskilled;
        technique.quality = c.stars;
        // With 0 stones no record is added, which matches play: a stack that runs out leaves the
        // list.
        if (c.stones > 0) info.prop_list = {OwnedProp(ConstValue::UPSTARSTONE_PROP, c.stones)};
    });
    OpenBag();
    OpenTechnique(0);
    const SkillConfig& technique = *Profile().SkillList()[0];
    const int32_t skilled = technique.skilled;
    Tap("SkillAttributePanel/upstar_Btn");
    // An empty list counts as 0 stones, because a spent stack is removed; otherwise the stones are
    // the only prop given and stand at index 0.
    const int32_t stonesLeft = Profile().PropList().empty() ? 0 : Profile().PropList()[0]->amount;
    if (c.refusal) {
        EXPECT_THAT(Messages(), ElementsAre(c.refusal));
        EXPECT_EQ(technique.quality, c.stars);
        EXPECT_EQ(stonesLeft, c.stones);
        return;
    }
    EXPECT_THAT(Messages(), IsEmpty());
    // Relies on the star values being consecutive, so that 八星 plus 1 is 九星.
    const auto raised = static_cast<SkillQuality>(static_cast<int32_t>(c.stars) + 1);
    EXPECT_EQ(technique.quality, raised);
    EXPECT_EQ(technique.skilled, skilled) << "proficiency stays";
    EXPECT_EQ(stonesLeft, c.stones - 1);
    EXPECT_EQ(Technique("star_Txt"), "星级:" + DisplayName(raised));
    // The damage is worked out from the raised record, so the label must have been written again
    // after the star went up.
    EXPECT_EQ(Technique("introduce_Txt"), "伤害+" + std::to_string(technique.GetAggressivity()));
}

// The first case lacks proficiency and already has nine stars, and it is told of the proficiency.
// The fourth spends its only stone, 1 - 1 = 0, and the fifth keeps 2 of 3.
INSTANTIATE_TEST_SUITE_P(InOrder, StarTest,
                         testing::Values(StarCase{false, SkillQuality::九星, 1, "熟练度不足"},
                                         StarCase{true, SkillQuality::九星, 1, "已达到最高等级"},
                                         StarCase{true, SkillQuality::三星, 0, "升星石不足"},
                                         StarCase{true, SkillQuality::八星, 1, nullptr},
                                         StarCase{true, SkillQuality::一星, 3, nullptr}));

// The first tap takes one of the two stones for the ninth star without a message; the second is
// refused, so one stone and one message remain.
TEST_F(ItemDetailTest, EightStarsReachNineAndTheNextTryKeepsTheStone) {
    RestartWith([](UserInfo& info) {
        info.skill_List = {OwnedTechnique(2)};
        info.skill_List[0]->skilled = info.skill_List[0]->maxskilled;
        info.skill_List[0]->quality = SkillQuality::八星;
        info.prop_list = {OwnedProp(ConstValue::UPSTARSTONE_PROP, 2)};
    });
    OpenBag();
    OpenTechnique(0);
    Tap("SkillAttributePanel/upstar_Btn");
    Tap("SkillAttributePanel/upstar_Btn");
    EXPECT_THAT(Messages(), ElementsAre("已达到最高等级"));
    EXPECT_EQ(Profile().SkillList()[0]->quality, SkillQuality::九星);
    EXPECT_EQ(TextOf("PropPanel/PropPrefab/amount_Txt"), "数量:1");
}

// Each cancel goes back to the bag; the weapon, prop and pill panels also show their own list.
struct CancelCase {
    const char* tab;
    const char* entry;
    // The panel the entry opens; its cancel button is looked up under this name.
    const char* detail;
    const char* listAfter;
    friend void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.tab << '_' << c.entry; }
};

class CancelTest : public ItemDetailTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, CancelShowsTheBagWithTheRightList) {
    const CancelCase c = GetParam();
    // Each tab needs an entry to tap, so the profile starts with an item of every kind.
    RestartWith(OwnOneOfEachKind);
    OpenBag();
    Tap(std::string("BagPanel/") + c.tab);
    Tap(c.entry);
    EXPECT_TRUE(Active(c.detail));
    Tap(std::string(c.detail) + "/cancel_Btn");
    EXPECT_FALSE(Active(c.detail));
    EXPECT_TRUE(Active("BagPanel"));
    // Exactly one of the four lists may show, so a list left open by another tab fails as well.
    // The comparison goes through std::string because two C strings would compare by address.
    for (const char* list : {"EquipmentPanel", "SkillPanel", "PropPanel", "DanPanel"})
        EXPECT_EQ(Active(list), std::string(list) == c.listAfter) << list;
}

INSTANTIATE_TEST_SUITE_P(
    EachPanel, CancelTest,
    testing::Values(CancelCase{"equipment_Btn", "EquipmentPrefab/t_Btn", "EquipmentAttributePanel", "EquipmentPanel"},
                    CancelCase{"skill_Btn", "SkillPrefab/t_Btn", "SkillAttributePanel", "SkillPanel"},
                    CancelCase{"prop_Btn", "PropPrefab/t_Btn", "PropAttributePanel", "PropPanel"},
                    CancelCase{"dan_Btn", "DanPrefab/t_Btn", "DanAttributePanel", "DanPanel"}));

TEST_F(ItemDetailTest, PropAndPillPanelsShowTheirCountAndWhatTheyAreFor) {
    RestartWith([](UserInfo& info) {
        info.prop_list = {OwnedProp(ConstValue::WASHSTONE_PROP, 4)};
        info.dan_List = {OwnedPill(3, 6)};
    });
    OpenBag();
    Tap("BagPanel/prop_Btn");
    Tap("PropPrefab/t_Btn");
    EXPECT_EQ(TextOf("PropAttributePanel/name_Txt"), ConstValue::WASHSTONE_PROP);
    EXPECT_EQ(TextOf("PropAttributePanel/amount_Txt"), "数量:4");
    // value() throws when the text is missing, so the test fails instead of comparing with
    // nothing.
    EXPECT_EQ(TextOf("PropAttributePanel/introduce_Txt"), Profile().PropList()[0]->introduce.value());
    Tap("PropAttributePanel/cancel_Btn");
    // Cancel returns to the prop list, so the pill tab has to be chosen before its entry can be
    // tapped.
    Tap("BagPanel/dan_Btn");
    Tap("DanPrefab/t_Btn");
    EXPECT_EQ(TextOf("DanAttributePanel/name_Txt"), ConstValue::JULING_DAN);
    EXPECT_EQ(TextOf("DanAttributePanel/amount_Txt"), "数量:6");
    EXPECT_EQ(TextOf("DanAttributePanel/introduce_Txt"), Profile().DanList()[0]->introduce.value());
}

}  // namespace
