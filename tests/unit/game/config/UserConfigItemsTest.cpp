/*
 * Equips, upgrades, spends and looks up items on a profile with no panels to refresh. Most items
 * enter as table rows through the UpdateAmount calls; the tests then take the owned records from
 * the profile's lists and pass those same records back to the action under test. Shared pointers
 * are compared throughout, so an equal copy would not pass for the owned record.
 */
#include "game/config/UserConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "ProfileTest.h"
#include "game/manager/UIManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The profile's item actions with no scene: the player's records change the same; there is
// simply no list or panel to follow them.
using ProfileItems = ProfileTest;

TEST_F(ProfileItems, EquippingLeavesOnlyTheNewItemFlaggedAndInUse) {
    ASSERT_EQ(UIManager::Instance(), nullptr);
    UserConfig& profile = UserConfig::Instance();
    const auto& table = JsonManager::Instance().SkillConfigs();
    profile.Skill_UpdateAmount(table[0]);
    profile.Skill_UpdateAmount(table[1]);
    // Held by value, so the pointers do not depend on the list staying as it is.
    const auto first = profile.SkillList()[0];
    const auto second = profile.SkillList()[1];
    profile.Skill_Equip(first);
    EXPECT_EQ(profile.GetSkillConfig(), first);
    profile.Skill_Equip(second);
    EXPECT_EQ(profile.GetSkillConfig(), second);
    // The old flag has to be cleared, because loading a save takes the first flagged record in the
    // list as the one in use.
    EXPECT_FALSE(first->isepuipment);
    EXPECT_TRUE(second->isepuipment);

    profile.Equipment_UpdateAmount(JsonManager::Instance().EquipmentConfigs()[2]);
    const auto weapon = profile.EquipmentList()[0];
    profile.Equipment_Equip(weapon);
    EXPECT_EQ(profile.GetEquipmentConfig(), weapon);
    EXPECT_TRUE(weapon->isequip);
}

TEST_F(ProfileItems, AnUpgradeSpendsOneCopyForOneLevel) {
    UserConfig& profile = UserConfig::Instance();
    const auto& table = JsonManager::Instance().EquipmentConfigs();
    profile.Equipment_UpdateAmount(table[0]);
    // Adding the same row again raises the amount on the existing record to 2 and does not add a
    // second record.
    profile.Equipment_UpdateAmount(table[0]);
    const auto weapon = profile.EquipmentList()[0];
    ASSERT_EQ(weapon->amount, 2);
    const int32_t grade = weapon->grade;
    profile.Equipment_UpGrade(weapon);
    EXPECT_EQ(weapon->grade, grade + 1);
    EXPECT_EQ(weapon->amount, 1);
    // Upgrading a record shared with the table would change the weapon for later finds too.
    EXPECT_EQ(table[0]->grade, grade) << "the table's record is not the one owned";
}

TEST_F(ProfileItems, SpendingTheLastOfAPropOrPillTakesItsRecordOut) {
    UserConfig& profile = UserConfig::Instance();
    profile.Prop_UpdateAmount(JsonManager::Instance().PropConfigs()[0], 3);
    const auto stone = profile.Prop_Find(ConstValue::STRENGTHSTONE_PROP);
    ASSERT_NE(stone, nullptr);
    // 3 - 2 leaves 1, so the record stays in the list; the next use brings it to 0 and the record
    // goes.
    profile.Prop_Use(stone, 2);
    EXPECT_THAT(profile.PropList(), ElementsAre(stone));
    EXPECT_EQ(stone->amount, 1);
    profile.Prop_Use(stone, 1);
    EXPECT_THAT(profile.PropList(), IsEmpty());
    EXPECT_EQ(profile.Prop_Find(ConstValue::STRENGTHSTONE_PROP), nullptr);

    // The amount is set on a copy, so the table's own pill keeps its value. Spending both at once
    // must remove the record just as spending one by one does.
    auto pill = std::make_shared<DanConfig>(*JsonManager::Instance().DanConfigs()[1]);
    pill->amount = 2;
    profile.DanList().push_back(pill);
    EXPECT_EQ(profile.Dan_Find(ConstValue::ZHUJI_DAN), pill);
    profile.Dan_Use(pill, 2);
    EXPECT_THAT(profile.DanList(), IsEmpty());
}

TEST_F(ProfileItems, ItemsFoundByNameAreTheFirstOfThatExactName) {
    UserConfig& profile = UserConfig::Instance();
    const auto& table = JsonManager::Instance().PropConfigs();
    // Two records with the same name but different addresses show which of them the search
    // returns.
    auto first = std::make_shared<PropConfig>(*table[1]);
    auto second = std::make_shared<PropConfig>(*table[1]);
    profile.PropList() = {first, second};
    EXPECT_EQ(profile.Prop_Find(ConstValue::UPSTARSTONE_PROP), first);
    // One trailing space is enough for no match: names are neither trimmed nor matched by prefix.
    EXPECT_EQ(profile.Prop_Find(ConstValue::UPSTARSTONE_PROP + " "), nullptr);
}

}  // namespace
