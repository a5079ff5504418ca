/*
 * Checks which control a pointer position reaches in a tree of interface objects. Each lookup
 * first flattens the tree into a list of placed boxes, then searches that list for the topmost one
 * that takes the pointer. The tests therefore cover both halves: adding up positions, leaving out
 * inactive parts, clipping and scrolling on one side, and overlap and blocking on the other. For
 * lists, the layout has to be arranged before a lookup, since it sets the positions and the
 * content's height.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backdrop.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Layout.h"
#include "engine/VerticalLayout.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/canvas/HitTest.h"

namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Rect rect) {
    engine::GameObject& object = parent.CreateChild(name);
    // The rectangle is relative to the parent, so nested objects add up their corners.
    object.rect = rect;
    return object;
}

engine::Button& ButtonAt(engine::GameObject& parent, const char* name, engine::Rect rect) {
    engine::GameObject& object = Child(parent, name, rect);
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
}

class HitTestTest : public testing::Test {
protected:
    // The tree is placed anew for each lookup, so a change of activity or scroll made just before
    // is taken into account.
    PointerHit At(float x, float y) { return HitTest::At(CanvasPlacement::Place(scene.root()), x, y); }

    engine::Scene scene;
    // This initialiser uses the scene, so the scene has to be declared above it.
    engine::GameObject& screen = Child(scene.root(), "screen", {0, 0, 1080, 1920});
};

TEST_F(HitTestTest, TheLaterOfOverlappingButtonsWins) {
    // The buttons span x from 100 to 500 and from 300 to 700. At 400 they overlap and the later
    // child wins, at 200 only the first is there, and at 800 neither is.
    engine::Button& below = ButtonAt(screen, "below", {100, 100, 400, 200});
    engine::Button& above = ButtonAt(screen, "above", {300, 100, 400, 200});
    EXPECT_EQ(At(200, 150).button, &below);
    EXPECT_EQ(At(400, 150).button, &above);
    EXPECT_EQ(At(800, 150).button, nullptr);
}

TEST_F(HitTestTest, InactiveButtonsAndButtonsUnderInactiveParentsAreNeverHit) {
    engine::Button& below = ButtonAt(screen, "below", {100, 100, 400, 200});
    engine::Button& hidden = ButtonAt(screen, "hidden", {100, 100, 400, 200});
    // The inner button stays active itself; only its parent is switched off, which must be enough
    // to take it out of the search.
    engine::GameObject& closedPanel = Child(screen, "closedPanel", {0, 0, 1080, 1920});
    ButtonAt(closedPanel, "inner", {100, 100, 400, 200});
    hidden.gameObject().SetActive(false);
    closedPanel.SetActive(false);
    EXPECT_EQ(At(200, 150).button, &below);
}

TEST_F(HitTestTest, AButtonsLabelLeadsToTheButton_AndPositionsAddUpThroughParents) {
    engine::GameObject& panel = Child(screen, "panel", {100, 500, 600, 600});
    // The panel's corner (100, 500) plus (50, 50) puts the button at x 150 to 450 and y 550 to
    // 670. So (449, 669) is just inside and x = 451 just outside, while the caption covering the
    // button passes the hit up to it.
    engine::Button& button = ButtonAt(panel, "ok_Btn", {50, 50, 300, 120});
    Child(button.gameObject(), "caption", {0, 0, 300, 120}).AddComponent<engine::Image>();
    EXPECT_EQ(At(160, 560).button, &button);
    EXPECT_EQ(At(449, 669).button, &button);
    EXPECT_EQ(At(451, 560).button, nullptr);
}

TEST_F(HitTestTest, APanelOnTopStopsTheButtonsBeneathIt) {
    ButtonAt(screen, "beneath", {100, 100, 400, 200});
    // Even a fully transparent image takes the pointer, so an invisible panel still shields what
    // lies beneath it.
    Child(screen, "popup", {0, 0, 1080, 1920}).AddComponent<engine::Image>().color = engine::Color::Clear();
    EXPECT_EQ(At(200, 150).button, nullptr);
}

TEST_F(HitTestTest, AButtonThatIsNotInteractableTakesThePointerAndDoesNothing) {
    ButtonAt(screen, "beneath", {100, 100, 400, 200});
    // The disabled button yields no hit, yet it still covers the active one below; otherwise a
    // press would fall through to it.
    ButtonAt(screen, "disabled", {100, 100, 400, 200}).interactable = false;
    EXPECT_EQ(At(200, 150).button, nullptr);
}

// A dialog's veil keeps the hidden panel it was opened from in sight: that panel and what it holds
// are placed just before the veil at the veil's corner, its own hidden parts left out, and none of
// it takes the pointer even where the veil does not cover it; shown again, it is placed once.
TEST_F(HitTestTest, AHiddenPanelKeptInSightUnderAVeilIsPlacedInertAtTheVeilsCorner) {
    engine::GameObject& origin = Child(screen, "origin", {40, 300, 1000, 800});
    engine::Button& originButton = ButtonAt(origin, "buy_Btn", {10, 20, 300, 100});
    ButtonAt(origin, "closed_Btn", {10, 200, 300, 100}).gameObject().SetActive(false);
    engine::GameObject& dialog = Child(screen, "dialog", {40, 500, 1000, 800});
    engine::GameObject& veil = Child(dialog, "veil", {0, 0, 500, 800});
    // The backdrop refers to a panel elsewhere in the tree, which is why the panel can be hidden
    // in its own place and still appear under the veil.
    veil.AddComponent<engine::Backdrop>().shown = &origin;
    origin.SetActive(false);

    const std::vector<Placement> placed = CanvasPlacement::Place(scene.root());
    std::vector<std::string> names;
    // The star marks inert placements, so one comparison covers order, visibility and inertness.
    for (const Placement& placement : placed) names.push_back(placement.object->name() + (placement.inert ? "*" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "screen", "dialog", "origin*", "buy_Btn*", "veil"}));
    // The veil's corner is (40, 500), and the button's own offset (10, 20) brings it to (50, 520)
    // instead of its usual (50, 320).
    EXPECT_EQ(placed[4].box, (engine::Rect{50, 520, 300, 100}));
    EXPECT_EQ(At(100, 550).button, nullptr);
    // The veil ends at x = 540, so this point lies on the uncovered part of the hidden panel,
    // which must still not react.
    EXPECT_EQ(At(700, 550).button, nullptr);

    // The panel is back at its own place, with the button at y 320 to 420. The count stays at six,
    // so no second copy is placed under the veil.
    origin.SetActive(true);
    EXPECT_EQ(At(100, 350).button, &originButton);
    EXPECT_EQ(CanvasPlacement::Place(scene.root()).size(), 6u);
}

TEST_F(HitTestTest, AnInputFieldIsFoundUnderThePointer) {
    engine::GameObject& object = Child(screen, "inputField", {100, 100, 400, 100});
    auto& field = object.AddComponent<engine::InputField>();
    Child(object, "text", {0, 0, 400, 100}).AddComponent<engine::Text>();
    EXPECT_EQ(At(150, 150).field, &field);
    EXPECT_EQ(At(150, 150).button, nullptr);
}

// A list of ten 100-unit entries in a 300-unit viewport at y = 200.
class ScrollListTest : public HitTestTest {
protected:
    void SetUp() override {
        engine::GameObject& view = Child(screen, "scrollView", {0, 200, 1080, 300});
        view.AddComponent<engine::Image>();
        list = &view.AddComponent<engine::ScrollRect>();
        // The content starts with no height; arranging the layout below gives it the sum of its
        // entries.
        engine::GameObject& content = Child(view, "content", {0, 0, 1080, 0});
        auto& layout = content.AddComponent<engine::VerticalLayout>();
        layout.padding = 0;
        layout.spacing = 0;
        list->content = &content;
        for (int i = 0; i < 10; ++i) entries.push_back(&ButtonAt(content, "entry", {0, 0, 1080, 100}));
        engine::Layout::Arrange(scene.root());
    }

    engine::ScrollRect* list = nullptr;
    std::vector<engine::Button*> entries;
};

TEST_F(ScrollListTest, TheLayoutStacksEntriesAndTheContentGrows) {
    EXPECT_FLOAT_EQ(list->content->rect.h, 1000);
    // Ten entries of 100 make 1000, and the viewport shows 300 of them, which leaves 700 to
    // scroll.
    EXPECT_FLOAT_EQ(list->maxScroll(), 700);
    EXPECT_EQ(At(500, 250).button, entries[0]);
    // y = 450 is 250 below the viewport's top, which falls in the third entry.
    EXPECT_EQ(At(500, 450).button, entries[2]);
    EXPECT_EQ(At(500, 450).scrollRect, list);
}

TEST_F(ScrollListTest, ScrolledContentMovesUpAndIsClippedToTheViewport) {
    // Scrolling adds 250 to the position within the content: y = 250 becomes 300, where entry 3
    // begins, and y = 499 becomes 549, inside entry 5.
    list->ScrollBy(250);
    EXPECT_EQ(At(500, 250).button, entries[3]);
    EXPECT_EQ(At(500, 499).button, entries[5]);
    // Entry 6 lies below the viewport's bottom edge: hidden, so not hit.
    EXPECT_EQ(At(500, 520).button, nullptr);
    // Entries 0-2 are above its top edge.
    EXPECT_EQ(At(500, 150).button, nullptr);
}

TEST_F(ScrollListTest, ShrinkingContentPullsTheScrollBack) {
    list->ScrollBy(700);
    for (int i = 3; i < 10; ++i) entries[i]->gameObject().SetActive(false);
    // Three entries of 100 remain and just fill the viewport, so the furthest scroll falls from
    // 700 to 0. The old scroll is brought back within that limit when the layout is arranged.
    engine::Layout::Arrange(scene.root());
    EXPECT_FLOAT_EQ(list->scroll, 0);
    EXPECT_EQ(At(500, 250).button, entries[0]);
}

}  // namespace
