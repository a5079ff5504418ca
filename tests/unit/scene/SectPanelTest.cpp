#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/manager/UIManager.h"
#include "game/panel/panel1/SectPanel.h"
#include "unit/scene/SectGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SectPanelTest = SectGame;

TEST_F(SectPanelTest, TheNavigationBarOpensTheSectFromLevelTenWithTheProfilesSect) {
    Tap("DownPanel/map_Btn");
    Role().grade = 9;
    Tap("DownPanel/sect_Btn");
    EXPECT_THAT(Messages(), ElementsAre("10级解锁"));
    EXPECT_TRUE(Active("MapPanel")) << "the panel on show stays";
    EXPECT_FALSE(Active("SectPanel"));

    Role().grade = 10;
    Sect().grade = 7;
    Tap("DownPanel/sect_Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(Active("SectPanel"));
    EXPECT_FALSE(Active("MapPanel"));
    const auto& panel = dynamic_cast<SectPanel&>(UIManager::Instance()->GetPanel(PanelType::Sect));
    EXPECT_EQ(panel.GetSectConfig(), Info().sectconfig) << "the profile's own record, not a copy";
    EXPECT_EQ(TextOf("SectPanel/grade_Txt"), "等级:lv7") << "written again on every showing";
}

TEST_F(SectPanelTest, TheLabelsShowNameLevelPriceAndTheAttackBonusOfLevelTimesTemp) {
    Sect().grade = 3;
    Sect().temp = 5;
    Sect().gold = 289;
    Tap("DownPanel/sect_Btn");
    EXPECT_EQ(TextOf("SectPanel/name_Txt"), Sect().name.value());
    EXPECT_EQ(TextOf("SectPanel/grade_Txt"), "等级:lv3");
    EXPECT_EQ(TextOf("SectPanel/gold_Txt"), "金币:289");
    EXPECT_EQ(TextOf("SectPanel/introduce_Txt"), "伤害提升15%");
}

TEST_F(SectPanelTest, TheServiceButtonsShowTheirPanelsAndTheCaveGetsTheSectsCave) {
    for (const auto& [button, panel] : std::vector<std::pair<std::string, std::string>>{
             {"magic_Btn", "MagicPanel"},
             {"refinedan_Btn", "RefineDanPanel"},
             {"shop_Btn", "SectShopPanel"},
             {"cave_Btn", "CavePanel"}}) {
        Tap("DownPanel/sect_Btn");
        Tap("SectPanel/" + button);
        EXPECT_TRUE(Active(panel)) << button;
        EXPECT_FALSE(Active("SectPanel")) << button;
    }
    EXPECT_EQ(TextOf("CavePanel/grade_Txt"), "等级:lv" + std::to_string(Sect().cave->grade));
}

}  // namespace
