/*
 * Checks that buttons change their look while a state holds and return to how they were built when
 * it ends. The first fixture builds a small bar by hand, registers states on its StateLook and
 * changes the label, the list or a flag before letting the look update by a tick or by Refresh.
 * The last test does the same on the booted game, where showing a panel has to mark its tab in the
 * navigation bar and a bag button has to mark its list.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/manager/UIManager.h"
#include "game/panel/PanelType.h"
#include "game/panel/panel1/BagPanel.h"
#include "scene/StateLook.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "support/BootedGame.h"

namespace {

engine::Color Fill(const engine::GameObject& button) { return button.GetComponent<engine::Image>()->color; }
const engine::Text& Caption(const engine::GameObject& button) { return *button.GetComponent<engine::Text>(); }

// A bar of two buttons and a label, watched by a StateLook on the bar.
class StateLookTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, and each one below needs those above
    // it: Make uses the scene, the buttons need the bar, and the look sits on that bar.
    engine::Scene scene;
    engine::GameObject& bar = Make();
    engine::Button& first = Widgets::Button(bar, "first_Btn", {0, 0, 100, 100}, "配备");
    // Built in kJadeDeep, unlike the first button, so a look that reset to one fixed colour
    // instead of the built one would be noticed.
    engine::Button& second = Widgets::Button(bar, "second_Btn", {100, 0, 100, 100}, "兑换", Theme::kJadeDeep);
    engine::Text& label = Widgets::Label(bar, "equip_Txt", {0, 100, 200, 50}, "状态:未配备");
    engine::GameObject& list = bar.CreateChild("list");
    StateLook& look = bar.AddComponent<StateLook>();

    // The scene's tree takes ownership of the object; the reference returned stays good as long as
    // the scene keeps it.
    engine::GameObject& Make() {
        auto object = Widgets::Detached("bar", {0, 0, 200, 200});
        return scene.root().AddChild(std::move(object));
    }
};

TEST_F(StateLookTest, AButtonTakesTheLookWhileItsStateHoldsAndGoesBackToHowItWasBuilt) {
    look.AddWhileReads(first, label, "状态:配备中", Theme::kMutedLook);
    look.AddTab(second, list);
    const struct {
        const char* what;
        const char* labelText;
        bool listShown;
        engine::Color firstFill, secondFill, secondCaption;
    } cases[] = {
        {"nothing holds", "状态:未配备", false, Theme::kJade, Theme::kJadeDeep, Theme::kParchment},
        {"the label says done", "状态:配备中", false, Theme::kMuted, Theme::kJadeDeep, Theme::kParchment},
        {"the tab's list is on show", "状态:配备中", true, Theme::kMuted, Theme::kGold, Theme::kInk},
        {"both back", "状态:未配备", false, Theme::kJade, Theme::kJadeDeep, Theme::kParchment},
    };
    // The rows run in order on the same objects, and the last repeats the first, so it passes only
    // if the looks were really taken off again.
    for (const auto& test : cases) {
        label.text = test.labelText;
        list.SetActive(test.listShown);
        // Changing the label or the list does nothing by itself; the look picks the new state up
        // on the tick.
        scene.Tick(1.0f / 60);
        EXPECT_EQ(Fill(first.gameObject()), test.firstFill) << test.what;
        EXPECT_EQ(Fill(second.gameObject()), test.secondFill) << test.what;
        EXPECT_EQ(Caption(second.gameObject()).color, test.secondCaption) << test.what;
    }
    int clicks = 0;
    first.AddListener([&] { ++clicks; });
    label.text = "状态:配备中";
    scene.Tick(1.0f / 60);
    first.Click();
    EXPECT_EQ(clicks, 1) << "a muted button still does what it did";
    // The muted look is only paint: it must not switch the button off.
    EXPECT_TRUE(first.interactable);
}

TEST_F(StateLookTest, ABusyCaptionShowsWhileTheStateHoldsAndTheBuiltOneComesBack) {
    bool busy = false;
    // A copy of the shared look, given a caption of its own, so the theme's constant stays as it
    // is.
    ButtonLook busyLook = Theme::kBusyLook;
    busyLook.text = "兑换中…";
    look.Add(
        second, [&] { return busy; }, busyLook);
    busy = true;
    // Refresh applies the state at once, without a tick of the scene.
    look.Refresh();
    EXPECT_EQ(Caption(second.gameObject()).text, "兑换中…");
    busy = false;
    look.Refresh();
    EXPECT_EQ(Caption(second.gameObject()).text, "兑换");
    EXPECT_EQ(Fill(second.gameObject()), Theme::kJadeDeep);
}

using StateLookGameTest = BootedGame;

// The navigation bar marks the tab of the panel on show, a second-level panel counting for its tab;
// the bag marks the list on show.
TEST_F(StateLookGameTest, TheTabsMarkThePanelAndTheListOnShow) {
    engine::GameObject& nav = *scene->root().Find("DownPanel");
    const auto marked = [&](const char* button) { return Fill(*nav.Find(button)) == Theme::kGold; };
    UIManager& ui = *UIManager::Instance();
    // Bag and EquipmentAttribute share a tab, as do Map and Challenge, so moving between them must
    // leave the mark where it is.
    const struct {
        PanelType panel;
        const char* tab;
    } cases[] = {
        {PanelType::Bag, "bag_Btn"}, {PanelType::EquipmentAttribute, "bag_Btn"}, {PanelType::Role, "role_Btn"},
        {PanelType::Map, "map_Btn"}, {PanelType::Challenge, "map_Btn"},          {PanelType::Gift, "other_Btn"},
    };
    for (const auto& test : cases) {
        ui.ShowPanel(test.panel);
        scene->Tick(1.0f / 60);
        // All seven tabs are looked at each time, so a mark left on the previous tab fails as
        // surely as a missing one.
        for (const char* tab : {"map_Btn", "spirit_Btn", "bag_Btn", "role_Btn", "shop_Btn", "sect_Btn", "other_Btn"})
            EXPECT_EQ(marked(tab), std::string(tab) == test.tab) << tab << " with " << test.tab << "'s panel on show";
    }
    BagPanel& bag = ui.ShowPanel<BagPanel>(PanelType::Bag);
    bag.skill_Btn->Click();
    scene->Tick(1.0f / 60);
    // The click swaps the marks: the skill list's button turns gold and the equipment list's
    // button is back in its plain jade.
    EXPECT_EQ(Fill(bag.skill_Btn->gameObject()), Theme::kGold);
    EXPECT_EQ(Fill(bag.equipment_Btn->gameObject()), Theme::kJade);
}

}  // namespace
