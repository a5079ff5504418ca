/*
 * Boots the game and checks the three character panels: the UI manager must hand out the very
 * objects that the scene holds under their names, the size and overflow checks must find nothing
 * once the panels have been opened, and the listed buttons of the role panel must share a parent
 * with their values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/manager/UIManager.h"
#include "game/panel/panel1/RolePanel.h"
#include "game/panel/panel3/RoleCultivationPanel.h"
#include "game/panel/panel3/RoleEpPanel.h"
#include "game/tool/ConstValue.h"
#include "support/ScreenSizeFaults.h"
#include "unit/scene/RoleGame.h"

namespace {

using RoleScreensTest = RoleGame;

TEST_F(RoleScreensTest, TheCharacterScreensAreManagedPanelsInThePanelArea) {
    const std::vector<std::pair<std::string, PanelType>> panels = {
        {"RolePanel", PanelType::Role},
        {"RoleEpPanel", PanelType::RoleEp},
        {"RoleCultivationPanel", PanelType::RoleCultivation}};
    for (const auto& [name, type] : panels) {
        EXPECT_EQ(&UIManager::Instance()->GetPanel(type).gameObject(), &Object(name)) << name;
        EXPECT_EQ(Object(name).parent()->name(), "PanelArea") << name;
    }
}

TEST_F(RoleScreensTest, EveryCharacterTextIsReadableEveryButtonEasyToHitAndNothingLeavesItsPanel) {
    GivePills(ConstValue::ZHENYUAN_DAN, 1);
    GivePills(ConstValue::HUANGLONG_DAN, 1);
    // Each panel is opened through its real button, and the way leads back to RolePanel in between
    // because cul_up_Btn sits there.
    Tap("RolePanel/ep_Btn");
    Tap("RoleEpPanel/back_Btn");
    Tap("RolePanel/cul_up_Btn");
    std::vector<std::string> faults = ScreenSizeFaults(*scene);
    for (const char* panel : {"RolePanel", "RoleEpPanel", "RoleCultivationPanel"})
        for (const auto& fault : OverflowingObjects(Object(panel))) faults.push_back(fault);
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(RoleScreensTest, EachActionSitsInTheCardOfTheValueItGrows) {
    const std::vector<std::pair<std::string, std::string>> actions = {
        {"ep_Txt", "ep_Btn"},        {"state_Txt", "state_Btn"}, {"passivegold_Txt", "passive_up_Btn"},
        {"soul_Txt", "soul_up_Btn"}, {"con_Txt", "con_up_Btn"},  {"cul_Txt", "cul_up_Btn"},
    };
    for (const auto& [value, button] : actions) {
        const engine::GameObject* card = Object("RolePanel/" + value).parent();
        // Without this check, a text and a button lying directly under RolePanel would share it as
        // parent and pass the next line without any card.
        EXPECT_NE(card->name(), "RolePanel") << value;
        EXPECT_EQ(Object("RolePanel/" + button).parent(), card) << button;
    }
}

}  // namespace
