/*
 * Walks a booted game to its combat screens and checks what a player would see there: text sizes,
 * overflow, the stacking of the map list and the place of the battle panels in the scene tree.
 * OpenEverything taps through the screens in turn, and the tests then measure the objects through
 * selectors. The later tests open no more than they need, and the last one inspects the panels as
 * the boot left them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "engine/VerticalLayout.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "scene/Theme.h"
#include "unit/scene/CombatGame.h"
#include "support/ScreenSizeFaults.h"

namespace {

class CombatScreensTest : public CombatGame {
protected:
    // Opens every combat screen so that their lists are built: the map panel, the tower, a map
    // battle and the boss challenges.
    void OpenEverything() {
        // Tap throws for a button that is not on screen, so the order matters: the start panel
        // goes first, and the map panel must be open before its own buttons are tapped.
        Tap("StartPanel/start_Btn");
        Role().grade = 100;
        Tap("DownPanel/map_Btn");
        Tap("MapPanel/yao_Btn");
        Tap("MapPanel/content1/MapPrefab/t_Btn");
        Tap("MapPanel/challenge_Btn");
    }
};

TEST_F(CombatScreensTest, EveryCombatTextIsReadableAndEveryButtonEasyToHit) {
    OpenEverything();
    std::vector<std::string> faults = ScreenSizeFaults(*scene);
    // Overflow faults join the size faults in one list, so a failing run names them together.
    for (const char* panel : {"MapPanel", "ChallengePanel", "LevelPanel", "EndlessPanel"})
        for (const auto& fault : OverflowingObjects(Object(panel))) faults.push_back(fault);
    // Without built entries an empty fault list would prove nothing about the lists, so both must
    // hold at least one.
    EXPECT_GT(Count("MapPanel/MapPrefab"), 0u);
    EXPECT_GT(Count("ChallengePanel/ChallengePrefab"), 0u);
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(CombatScreensTest, HeadlessFramesStackTheMapEntriesBelowTheButtonsOnTheCanvas) {
    Tap("StartPanel/start_Btn");
    Tap("DownPanel/map_Btn");
    scene->Tick(0);
    const engine::Rect list = engine::Layout::CanvasRect(Object("MapPanel/map_scroll"));
    const engine::Rect buttons = engine::Layout::CanvasRect(Object("MapPanel/challenge_Btn"));
    // Canvas y grows downwards: the list begins at or below the bottom edge of the buttons.
    EXPECT_GE(list.y, buttons.y + buttons.h);
    const engine::Rect first = engine::Layout::CanvasRect(Object("MapPanel/content1/MapPrefab[0]"));
    const engine::Rect second = engine::Layout::CanvasRect(Object("MapPanel/content1/MapPrefab[1]"));
    EXPECT_EQ(first.y, list.y);
    EXPECT_EQ(second.y, first.y + Theme::kGuidedEntryHeight + Theme::kListSpacing);
    EXPECT_EQ(second.x, list.x);
}

TEST_F(CombatScreensTest, TheBattlePanelsFillTheBattleAreaAndNameTheirLabels) {
    const engine::GameObject& area = Object("BattleArea");
    for (const char* panel : {"LevelPanel", "EndlessPanel"}) {
        const engine::GameObject& object = Object(panel);
        EXPECT_EQ(object.parent(), &area);
        // The rectangle is relative to the parent, so an origin of zero with the area's own size
        // means an exact fill.
        EXPECT_EQ(object.rect, (engine::Rect{0, 0, area.rect.w, area.rect.h})) << panel;
        for (const char* label : {"level_Txt", "enemy_name_Txt", "enemy_hp_Txt", "fight_Txt"})
            EXPECT_NE(object.Find(label)->GetComponent<engine::Text>(), nullptr) << panel << "/" << label;
        EXPECT_NE(object.Find("hp_scrollbar")->GetComponent<engine::Scrollbar>(), nullptr) << panel;
    }
    EXPECT_EQ(UIManager::Instance()->levelPanel->gameObject().name(), "LevelPanel");
    EXPECT_EQ(UIManager::Instance()->endlessPanel->gameObject().name(), "EndlessPanel");
}

TEST_F(CombatScreensTest, TheMapAndChallengePanelsAreManagedPanelsInThePanelArea) {
    for (const auto& [type, name] :
         {std::pair{PanelType::Map, "MapPanel"}, std::pair{PanelType::Challenge, "ChallengePanel"}}) {
        BasePanel& panel = UIManager::Instance()->GetPanel(type);
        EXPECT_EQ(panel.gameObject().name(), name);
        EXPECT_EQ(panel.gameObject().parent()->name(), "PanelArea");
        // No button has been tapped here, so this is the state straight after the boot.
        EXPECT_FALSE(panel.gameObject().activeSelf()) << name << " waits to be shown";
    }
}

}  // namespace
