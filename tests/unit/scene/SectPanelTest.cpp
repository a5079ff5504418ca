/*
 * Checks the sect panel from its entrance to its save. The first tests cover the level needed to
 * enter, the labels and the buttons that lead to the four services. The last one uses every
 * service once, restarts the game from its saved file and compares the profile and the panels with
 * what was there before. The fixture leaves the sect panel open at level 10, so a test that needs
 * another start has to move away first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/InputField.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/SectPanel.h"
#include "unit/scene/SectGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SectPanelTest = SectGame;

TEST_F(SectPanelTest, TheNavigationBarOpensTheSectFromLevelTenWithTheProfilesSect) {
    // Leaves the sect panel that the fixture opened; otherwise it would still be showing after the
    // refusal and the checks below could not tell.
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
    // A cast to a reference throws if the manager holds another type of panel, so no null check is
    // needed.
    const auto& panel = dynamic_cast<SectPanel&>(UIManager::Instance()->GetPanel(PanelType::Sect));
    EXPECT_EQ(panel.GetSectConfig(), Info().sectconfig) << "the profile's own record, not a copy";
    EXPECT_EQ(TextOf("SectPanel/grade_Txt"), "等级:lv7") << "written again on every showing";
}

TEST_F(SectPanelTest, TheLabelsShowNameLevelPriceAndTheAttackBonusOfLevelTimesTemp) {
    // The panel is already showing with the old values, and the tap below makes it write them
    // again. Level 3 times temp 5 gives the 15% of the introduction.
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
    for (const auto& [button, panel] :
         std::vector<std::pair<std::string, std::string>>{{"magic_Btn", "MagicPanel"},
                                                          {"refinedan_Btn", "RefineDanPanel"},
                                                          {"shop_Btn", "SectShopPanel"},
                                                          {"cave_Btn", "CavePanel"}}) {
        // Each service panel takes the sect panel's place, so every round has to come back through
        // the navigation bar. The cave is last and is still showing when its label is read after
        // the loop.
        Tap("DownPanel/sect_Btn");
        Tap("SectPanel/" + button);
        EXPECT_TRUE(Active(panel)) << button;
        EXPECT_FALSE(Active("SectPanel")) << button;
    }
    EXPECT_EQ(TextOf("CavePanel/grade_Txt"), "等级:lv" + std::to_string(Sect().cave->grade));
}

// A day of the sect's services, saved and started again: levels, the claim's day, the artefact in
// use, the refinings spent and what was bought all come back.
TEST_F(SectPanelTest, TheSaveKeepsEverythingTheSectsServicesChanged) {
    // Fixes the day, so that the claim's stored date is known and the second claim after the
    // restart falls on the same day.
    engine::DateTime::PinNow(engine::DateTime::FromParts(2026, 12, 22, 12));
    SetGold(1'000'000);
    Tap("SectPanel/up_Btn");
    Tap("SectPanel/cave_Btn");
    Tap("CavePanel/open_Btn");
    Tap("CavePanel/get_Btn");
    Tap("DownPanel/sect_Btn");
    Tap("SectPanel/magic_Btn");
    Tap("MagicPanel/root1/equip_Btn");
    Tap("DownPanel/sect_Btn");
    Tap("SectPanel/refinedan_Btn");
    Tap("RefineDanPanel/RefineDanPrefab/refine_Btn");
    Object("DanAmountPanel/inputField").GetComponent<engine::InputField>()->SetText("2");
    Tap("DanAmountPanel/buy_Btn");
    Tap("DownPanel/sect_Btn");
    Tap("SectPanel/shop_Btn");
    Tap("SectShopPanel/SectShopPrefab/buy_Btn");
    Object("SectShopAmountPanel/inputField").GetComponent<engine::InputField>()->SetText("4");
    Tap("SectShopAmountPanel/buy_Btn");
    // Taken after the last purchase and compared after the restart, so the test needs to know
    // neither the prices nor the size of the cave's yield.
    const int64_t gold = Profile().Gold();
    const int64_t accumulation = Role().accumulation;
    // Discards the messages gathered so far, which the check at the end would otherwise have to
    // list.
    Messages();

    // The edit changes nothing, so what comes back is what was saved. The character's level is no
    // proof here, because opening the sect sets it to 10 again.
    RestartAtSect([](UserInfo&) {});
    EXPECT_EQ(Profile().Gold(), gold);
    EXPECT_EQ(TextOf("SectPanel/grade_Txt"), "等级:lv2");
    EXPECT_EQ(Sect().cave->grade, 2);
    EXPECT_EQ(Sect().cave->gettime, "2026/12/22");
    EXPECT_EQ(Role().accumulation, accumulation);
    EXPECT_EQ(Sect().refineamount, 48);
    ASSERT_EQ(Info().dan_List.size(), 1u);
    EXPECT_EQ(Info().dan_List[0]->amount, 2);
    ASSERT_EQ(Info().prop_list.size(), 1u);
    EXPECT_EQ(Info().prop_list[0]->amount, 4);
    EXPECT_EQ(Count("BagPanel/DanPanel/DanPrefab"), 1u);
    EXPECT_EQ(Count("BagPanel/PropPanel/PropPrefab"), 1u);
    EXPECT_EQ(Profile().GetMagicConfig(), Info().magic_List.at(0)) << "the artefact in use is its list's record";
    Tap("SectPanel/magic_Btn");
    EXPECT_EQ(TextOf("MagicPanel/equip_Txt"), "状态:配备中");
    Tap("DownPanel/sect_Btn");
    Tap("SectPanel/cave_Btn");
    // The refusal shows that the restored claim day is also used, beyond being stored.
    Tap("CavePanel/get_Btn");
    EXPECT_THAT(Messages(), ElementsAre("今日已获取"));
}

}  // namespace
