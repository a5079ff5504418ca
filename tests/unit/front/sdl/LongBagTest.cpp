/*
 * Opens the game's bag with a thousand weapons in it and checks that the long list is still cheap
 * to draw and fully usable. SetUp boots the game, fills the bag and clicks through to the panel.
 * Placed lays the scene out and returns what would be drawn; the tests compare the entries found
 * there with those that GradesInView works out from the rectangles alone. The second test also
 * takes a pointer position through HitTest to a button's click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/canvas/HitTest.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "support/BootedGame.h"

namespace {

constexpr int kWeapons = 1000;

// A bag of a thousand weapons, each of its own id and so each its own entry, shown in the window.
class LongBagTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        const auto& table = JsonManager::Instance().EquipmentConfigs();
        for (int i = 0; i < kWeapons; ++i) {
            // A copy, so that the shared table stays as it is; the index wraps round when the
            // table has fewer entries than weapons needed. The grade is the running number, which
            // makes the label "lv" plus i identify each entry.
            auto weapon = std::make_shared<EquipmentConfig>(*table[i % table.size()]);
            weapon->id = "weapon-" + std::to_string(i);
            weapon->grade = i;
            UserConfig::Instance().Equipment_UpdateAmount(weapon);
        }
        // The bag is opened only after it has been filled, and its content is looked up once the
        // panel has been opened.
        Click(*scene->root().Find("start_Btn"));
        Click(*scene->root().Find("bag_Btn"));
        content = scene->root().Find("EquipmentPanel")->Find("content");
        view = content->parent()->GetComponent<engine::ScrollRect>();
    }

    // Calls the button directly, without asking whether a pointer could reach it.
    static void Click(engine::GameObject& object) { object.GetComponent<engine::Button>()->Click(); }

    std::vector<Placement> Placed() {
        // The layout has to run first, as the placements depend on the rectangles it sets.
        engine::Layout::Arrange(scene->root());
        return CanvasPlacement::Place(scene->root());
    }

    // The grade labels of the entries placed for drawing, in order.
    static std::vector<std::string> PlacedGrades(const std::vector<Placement>& placed) {
        // The parent's name is checked as well because other panels have a grade_Txt too, the
        // attribute panel for one.
        std::vector<std::string> grades;
        for (const Placement& p : placed)
            if (p.object->name() == "grade_Txt" && p.object->parent()->name() == "EquipmentPrefab")
                grades.push_back(p.object->GetComponent<engine::Text>()->text);
        return grades;
    }

    // The grade labels of the entries whose rectangle meets the list's viewport.
    std::vector<std::string> GradesInView() {
        // Goes through all entries and uses no placements, so it is an independent measure for
        // PlacedGrades. It relies on the layout already done by Placed.
        const engine::Rect viewport = engine::Layout::CanvasRect(view->gameObject());
        std::vector<std::string> grades;
        for (const auto& entry : content->children()) {
            const engine::Rect r = engine::Layout::CanvasRect(*entry);
            // Strict comparisons: an entry that merely touches the viewport's edge is not in view.
            // With a viewport from 100 to 600, one starting at 600 is out and one starting at 599
            // is in.
            if (r.y < viewport.y + viewport.h && r.y + r.h > viewport.y)
                grades.push_back(entry->Find("grade_Txt")->GetComponent<engine::Text>()->text);
        }
        return grades;
    }

    engine::GameObject* content = nullptr;
    engine::ScrollRect* view = nullptr;
};

TEST_F(LongBagTest, OnlyTheEntriesInViewArePlacedForDrawing) {
    // All thousand entries exist as objects; what is limited is how many of them get placed.
    ASSERT_EQ(content->children().size(), static_cast<size_t>(kWeapons));
    const std::vector<Placement> placed = Placed();
    const std::vector<std::string> shown = PlacedGrades(placed);
    EXPECT_EQ(shown, GradesInView());
    EXPECT_EQ(shown.front(), "lv0");
    EXPECT_LT(shown.size(), 20u);
    EXPECT_LT(placed.size(), 400u) << "the whole scene, with a thousand entries of five objects each";
}

TEST_F(LongBagTest, TheBagScrollsToItsLastEntryWhichThePointerCanOpen) {
    // Lays the list out first, so that maxScroll is known when it is read.
    Placed();
    // Asks for 1000 more than there is; the list must stop at its end, or the last entry would be
    // scrolled out of view.
    view->ScrollBy(view->maxScroll() + 1000);
    const std::vector<Placement> placed = Placed();
    const std::vector<std::string> shown = PlacedGrades(placed);
    EXPECT_EQ(shown, GradesInView());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "lv" + std::to_string(kWeapons - 1));

    engine::GameObject& last = *content->children().back()->Find("t_Btn");
    const engine::Rect button = engine::Layout::CanvasRect(last);
    const PointerHit hit = HitTest::At(placed, button.x + button.w / 2, button.y + button.h / 2);
    // Asserted before the click, so that the pointer is known to have met this very button and not
    // another or none.
    ASSERT_EQ(hit.button, last.GetComponent<engine::Button>());
    hit.button->Click();
    EXPECT_EQ(scene->root().Find("EquipmentAttributePanel")->Find("grade_Txt")->GetComponent<engine::Text>()->text,
              "等级:lv" + std::to_string(kWeapons - 1));
}

}  // namespace
