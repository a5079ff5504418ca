/*
 * Checks the positions and heights that stacked lists get and how they map to the canvas. The
 * fixture builds a panel, a viewport and a content list. Tests then arrange it either through
 * Scene::Tick, as a running game would, or directly through Layout::Arrange. Stacking writes each
 * visible row's y and the list's own height, so the tests set up sizes and read those back.
 * Positions are relative to the parent, and only CanvasRect adds them up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/Backdrop.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayout.h"
#include "support/CaseName.h"

namespace {

// A viewport at (20, 30) in a panel at (10, 100), scrolling a stack of three 100-unit rows
// (spacing and padding 12), the middle one holding a stack of two 40-unit rows of its own.
class LayoutTest : public testing::Test {
public:
    // Order matters: members are initialised from top to bottom, and each reference below is made
    // from an object declared above it.
    engine::Scene scene;
    engine::GameObject& panel = scene.root().CreateChild("panel");
    engine::GameObject& viewport = panel.CreateChild("viewport");
    engine::GameObject& content = viewport.CreateChild("content");
    engine::ScrollRect& scroll = viewport.AddComponent<engine::ScrollRect>();

    void SetUp() override {
        panel.rect = {10, 100, 500, 400};
        viewport.rect = {20, 30, 400, 200};
        // The height starts at zero because the stacking works it out.
        content.rect = {0, 0, 400, 0};
        content.AddComponent<engine::VerticalLayout>();
        scroll.content = &content;
        // The rows start at y 0, so a y of 0 later means that the list was not stacked.
        for (int i = 0; i < 3; ++i) content.CreateChild("row").rect = {5, 0, 390, 100};
    }

    // Counts hidden rows too, as it indexes the children directly.
    engine::GameObject& Row(size_t i) const { return *content.children()[i]; }
};

TEST_F(LayoutTest, EveryFrameStacksTheListsWithoutAnyFrontEnd) {
    scene.Tick(0);
    // Padding 12 puts the first row at 12; each next one is 100 + 12 further down. The last ends
    // at 336, and the bottom padding makes 348.
    EXPECT_EQ(Row(0).rect.y, 12);
    EXPECT_EQ(Row(1).rect.y, 124);
    EXPECT_EQ(Row(2).rect.y, 236);
    EXPECT_EQ(content.rect.h, 348);
}

// A change made after a frame has stacked the list, and what the next frame must make of it.
struct RestackCase {
    const char* name;
    // Gets the whole test, so a change can also tick the scene itself when it needs a frame in
    // between.
    std::function<void(LayoutTest&)> change;
    float contentHeight;
    float lastRowY;
    friend std::ostream& operator<<(std::ostream& out, const RestackCase& c) { return out << c.name; }
};

class LayoutRestackTest : public LayoutTest, public testing::WithParamInterface<RestackCase> {};

TEST_P(LayoutRestackTest, TheNextFrameRestacksTheListAfterARowComesGoesShowsHidesOrGrows) {
    // The first tick stacks the untouched list to 348, so the second has to notice the change to
    // reach another height.
    scene.Tick(0);
    GetParam().change(*this);
    scene.Tick(0);
    EXPECT_EQ(content.rect.h, GetParam().contentHeight);
    // The last child is visible in all the cases, so its y shows whether the rows above were
    // counted rightly.
    EXPECT_EQ(content.children().back()->rect.y, GetParam().lastRowY);
}

// One row fewer takes 112 off, its 100 and one spacing of 12: 348 becomes 236. One more adds 112,
// giving 460. The inner stack is 40 + 12 + 40 = 92 instead of 100, so the list and its last row
// both move up by 8, to 340 and 228.
INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutRestackTest,
    testing::Values(RestackCase{"Hidden", [](LayoutTest& test) { test.Row(0).SetActive(false); }, 236, 124},
                    RestackCase{"HiddenThenShown",
                                [](LayoutTest& test) {
                                    test.Row(0).SetActive(false);
                                    test.scene.Tick(0);
                                    test.Row(0).SetActive(true);
                                },
                                348, 236},
                    RestackCase{"Added",
                                [](LayoutTest& test) {
                                    test.content.CreateChild("row").rect = {5, 0, 390, 100};
                                },
                                460, 348},
                    RestackCase{"Destroyed", [](LayoutTest& test) { engine::Destroy(test.Row(1)); }, 236, 124},
                    RestackCase{"InnerStackGrew",
                                [](LayoutTest& test) {
                                    engine::GameObject& inner = test.Row(1);
                                    inner.AddComponent<engine::VerticalLayout>().padding = 0;
                                    inner.CreateChild("a").rect.h = 40;
                                    inner.CreateChild("b").rect.h = 40;
                                },
                                340, 228},
                    RestackCase{"ListShownAfterChangesWhileHidden",
                                [](LayoutTest& test) {
                                    // The tick passes while the list is out of sight, so the added
                                    // row must still be taken into account once the viewport shows
                                    // again.
                                    test.viewport.SetActive(false);
                                    test.content.CreateChild("row").rect = {5, 0, 390, 100};
                                    test.scene.Tick(0);
                                    test.viewport.SetActive(true);
                                },
                                460, 348}),
    CaseName{});

TEST_F(LayoutTest, InnerStacksAreArrangedFirstAndHiddenRowsTakeNoRoom) {
    engine::GameObject& inner = Row(1);
    // Only the padding is cleared; the spacing of 12 stays, which puts the second inner row at 40
    // + 12 = 52.
    inner.AddComponent<engine::VerticalLayout>().padding = 0;
    inner.CreateChild("a").rect.h = 40;
    inner.CreateChild("b").rect.h = 40;
    Row(0).SetActive(false);
    engine::Layout::Arrange(scene.root());
    // The inner height must be settled before the outer list uses it. With the old 100 the last
    // row would be at 124 instead of 116.
    EXPECT_EQ(inner.rect.h, 92);
    EXPECT_EQ(inner.rect.y, 12);
    EXPECT_EQ(Row(2).rect.y, 12 + 92 + 12);
    EXPECT_EQ(inner.children()[1]->rect.y, 52);
}

// A hidden panel a dialog's veil keeps in sight is drawn, so its list is stacked as if it showed;
// without the veil a hidden panel's list is left as it was.
TEST_F(LayoutTest, AHiddenPanelKeptInSightByABackdropIsStackedToo) {
    panel.SetActive(false);
    engine::Layout::Arrange(scene.root());
    // Still the y it was created with.
    EXPECT_EQ(Row(1).rect.y, 0);

    scene.root().CreateChild("veil").AddComponent<engine::Backdrop>().shown = &panel;
    engine::Layout::Arrange(scene.root());
    EXPECT_EQ(Row(1).rect.y, 12 + 100 + 12);
    EXPECT_EQ(content.rect.h, 12 + 3 * 100 + 3 * 12);
}

TEST_F(LayoutTest, AScrollIsKeptWithinTheContentOnceArranged) {
    scroll.scroll = 1000;
    engine::Layout::Arrange(scene.root());
    // The furthest scroll is the content's height less the viewport's, 148 here, so 1000 is cut
    // back to that.
    EXPECT_EQ(scroll.scroll, 348 - 200);
}

TEST_F(LayoutTest, TheCanvasRectangleAddsTheAncestorsAndTakesOffTheScroll) {
    engine::Layout::Arrange(scene.root());
    // Set after arranging; CanvasRect reads the scroll as it stands.
    scroll.scroll = 50;
    // x is 10 + 20 + 0 + 5 = 35 and y comes to 204. The scroll shifts what lies inside the
    // viewport, not the viewport itself, so the next check has no 50 in it.
    EXPECT_EQ(engine::Layout::CanvasRect(Row(1)), (engine::Rect{35, 100 + 30 + 124 - 50, 390, 100}));
    EXPECT_EQ(engine::Layout::CanvasRect(viewport), (engine::Rect{30, 130, 400, 200}));
}

}  // namespace
