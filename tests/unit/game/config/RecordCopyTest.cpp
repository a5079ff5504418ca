#include <gtest/gtest.h>

#include <memory>

#include "game/config/DanConfig.h"
#include "game/config/EquipmentConfig.h"
#include "game/config/JsonWriter.h"
#include "game/config/MapConfig.h"
#include "game/config/PropConfig.h"
#include "game/config/SectConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/SpiritConfig.h"

TEST(RecordCopyTest, ACopiedWornWeaponIsNotWornAndKeepsEveryOtherField) {
    EquipmentConfig worn("equip_03", "寒霜剑", "白霜", 4, 3, 68, 2, 5, 12, 9, 14, 68, 900, EquipmentQuality::优秀);
    worn.isequip = true;
    const EquipmentConfig copy(worn);
    EXPECT_FALSE(copy.isequip);
    EXPECT_TRUE(worn.isequip);
    worn.isequip = false;
    EXPECT_EQ(JsonWriter::Write(copy), JsonWriter::Write(worn));
}

TEST(RecordCopyTest, CopiedTechniquesAndSpiritsAreNotInUse) {
    SkillConfig skill("skill_01", "引气诀", "", 30, 3, 5, 2, 5, 30, 150, SkillType::二阶, SkillQuality::三星);
    skill.isepuipment = true;
    const SkillConfig skillCopy(skill);
    EXPECT_FALSE(skillCopy.isepuipment);
    EXPECT_EQ(skillCopy.skilled, 3);
    EXPECT_EQ(skillCopy.quality, SkillQuality::三星);

    SpiritConfig spirit("spirit_02", "赤尾狐", "", 7, 24, 10, 500, 4, 2, 5, 85, 24, 200, SpiritType::D);
    spirit.isequip = true;
    const SpiritConfig spiritCopy(spirit);
    EXPECT_FALSE(spiritCopy.isequip);
    EXPECT_EQ(spiritCopy.grade, 7);
    EXPECT_EQ(spiritCopy.qualification, 4);
}

TEST(RecordCopyTest, ACopiedStackIsIndependent) {
    DanConfig table("dan_01", "筑基丹", "突破", 0, 500, 1);
    DanConfig owned(table);
    owned.amount = 5;
    EXPECT_EQ(table.amount, 0);
    EXPECT_EQ(owned.name, "筑基丹");
    EXPECT_EQ(owned.gold, 500);

    PropConfig stone("prop_01", "强化石", "", 3, 2000, 2);
    const PropConfig stoneCopy(stone);
    EXPECT_EQ(JsonWriter::Write(stoneCopy), JsonWriter::Write(stone));
}

TEST(RecordCopyTest, ACopiedSectSharesItsCave) {
    auto cave = std::make_shared<CaveConfig>(1, 100, 300, 80, 150);
    const SectConfig table("太玄宗", 1, 1, 100, 50, 2, 100, "", cave);
    SectConfig copy(table);
    ASSERT_EQ(copy.cave, table.cave);
    copy.cave->Open();
    EXPECT_EQ(table.cave->grade, 2);
    copy.UpGrade();
    EXPECT_EQ(table.grade, 1);
}

TEST(RecordCopyTest, ValueRecordsAreCopiedOnAssignment) {
    MapConfig table("map_01", "青石村后山", 1, 5, 8, 2, 4, 8, 14, MapType::人界, {"野兔精"});
    MapConfig fought = table;
    fought.enemynames.push_back("灰毛狼");
    fought.minhp = 1;
    EXPECT_EQ(table.enemynames.size(), 1u);
    EXPECT_EQ(table.minhp, 8);
}
