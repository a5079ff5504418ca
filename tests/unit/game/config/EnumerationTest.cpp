/*
 * Checks the text DisplayName gives for the game's enumerations: the member's name for a known
 * value, and the decimal number for any other value tried here.
 */
#include <gtest/gtest.h>

#include "game/config/ConstitutionType.h"
#include "game/config/EquipmentQuality.h"
#include "game/config/MapType.h"
#include "game/config/ShopType.h"
#include "game/config/SkillQuality.h"
#include "game/config/SkillType.h"
#include "game/config/SoulType.h"
#include "game/config/SpiritType.h"
#include "game/config/StateType.h"
#include "game/panel/PanelType.h"
#include "game/prefab/PrefabType.h"

TEST(EnumerationTest, DisplayNamesAreTheMemberNames) {
    // Each name is turned into a string while the table is built, so values of different
    // enumerations fit in one table. The rows cast from a number also fix that number to its
    // member, such as 13 to 化神初期: a member inserted before it would shift the rest and fail here.
    const struct {
        std::string shown;
        const char* expected;
    } cases[] = {
        {DisplayName(static_cast<SoulType>(12)), "帝境后期"},
        {DisplayName(static_cast<SpiritType>(5)), "AA"},
        {DisplayName(SoulType::无), "无"},
        {DisplayName(StateType::练气初期), "练气初期"},
        {DisplayName(static_cast<StateType>(13)), "化神初期"},
        {DisplayName(static_cast<StateType>(22)), "大乘初期"},
        {DisplayName(StateType::渡劫巅峰), "渡劫巅峰"},
        {DisplayName(ConstitutionType::普通), "普通"},
        {DisplayName(ConstitutionType::混沌体), "混沌体"},
        {DisplayName(EquipmentQuality::拙劣), "拙劣"},
        {DisplayName(EquipmentQuality::神话), "神话"},
        {DisplayName(MapType::仙界), "仙界"},
        {DisplayName(ShopType::精灵), "精灵"},
        {DisplayName(SkillType::九阶), "九阶"},
        {DisplayName(SkillQuality::九星), "九星"},
        {DisplayName(SpiritType::SSS), "SSS"},
        {DisplayName(PanelType::Level), "Level"},
        {DisplayName(PanelType::SpiritEp), "SpiritEp"},
        {DisplayName(PrefabType::Equipment), "Equipment"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// A number above the members fails here once a new member takes it, and must then be raised. The
// -1 row shows that the sign is kept.
TEST(EnumerationTest, AValueOutsideTheMembersShowsItsNumber) {
    EXPECT_EQ(DisplayName(static_cast<SoulType>(13)), "13");
    EXPECT_EQ(DisplayName(static_cast<StateType>(29)), "29");
    EXPECT_EQ(DisplayName(static_cast<SpiritType>(-1)), "-1");
    EXPECT_EQ(DisplayName(static_cast<ShopType>(3)), "3");
    EXPECT_EQ(DisplayName(static_cast<SkillQuality>(9)), "9");
    EXPECT_EQ(DisplayName(static_cast<PanelType>(28)), "28");
}
