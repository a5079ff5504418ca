/*
 * Checks the layout checker by planting faults in a small screen that passes. SetUp builds the
 * screen and keeps pointers to its parts; a test changes one part, runs the checker over the scene
 * and compares the lines it returns, joined into one string. An empty string therefore means no
 * fault at all. The remaining tests cover what the checker must leave alone: rows cut by a list
 * that can scroll on, texts under a veil and objects named as ignored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/LayoutCheck.h"

namespace {

constexpr engine::Color kGround = engine::Color::FromBytes(0x12, 0x14, 0x19);
constexpr engine::Color kCard = engine::Color::FromBytes(0x0b, 0x0c, 0x10);
constexpr engine::Color kLight = engine::Color::FromBytes(0xee, 0xe2, 0xc0);

// Ends each line with a newline, so no faults give an empty string and one fault gives exactly one
// newline, at the end.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// A small screen that reads well: a card with two labels side by side, a list whose rows end
// within its content, scrolled or not, and a button and a field a fingertip can hit. Each planted
// fault spoils one thing of it.
class LayoutCheckTest : public testing::Test {
public:
    void SetUp() override {
        engine::GameObject& panel = Box(scene.root(), "panel", {0, 0, 1080, 1920}, kGround);
        card = &Box(panel, "card", {24, 100, 1032, 128}, kCard);
        first = &Label(*card, "first", {24, 0, 400, 128}, "青石村后山");
        second = &Label(*card, "second", {500, 0, 400, 128}, "生命:11600");

        list = &Box(panel, "list", {24, 400, 1032, 600}, kGround);
        content = &list->CreateChild("content");
        // Rows start at 12 and follow every 140, so the tenth spans 1272 to 1400 and the content
        // of 1412 leaves 12 below it. With a view of 600 the list can scroll by 812.
        content->rect = {0, 0, 1032, 10 * 140 + 12};
        list->AddComponent<engine::ScrollRect>().content = content;
        for (int i = 0; i < 10; ++i) {
            engine::GameObject& row =
                Box(*content, "row" + std::to_string(i), {0, 12.0f + i * 140.0f, 1032, 128}, kCard);
            lastRowLabel = &Label(row, "name", {24, 0, 600, 128}, "落霞林");
        }

        button = &Box(panel, "ok_Btn", {24, 1100, 240, 132}, kCard);
        button->AddComponent<engine::Button>();
        field = &Box(panel, "amount", {300, 1100, 132, 132}, kCard);
        field->AddComponent<engine::InputField>();
    }

    static engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Rect rect,
                                   engine::Color color) {
        engine::GameObject& object = parent.CreateChild(std::move(name));
        object.rect = rect;
        object.AddComponent<engine::Image>().color = color;
        return object;
    }
    static engine::Text& Label(engine::GameObject& parent, std::string name, engine::Rect rect, std::string text) {
        engine::GameObject& object = parent.CreateChild(std::move(name));
        object.rect = rect;
        auto& label = object.AddComponent<engine::Text>();
        label.text = std::move(text);
        label.color = kLight;
        // Large enough for the lower contrast bar of 3.0:1; one planted fault drops to 30, where
        // 4.5:1 applies.
        label.fontSize = 42;
        label.alignment = engine::TextAlign::MiddleLeft;
        return label;
    }

    std::vector<std::string> Check(const std::vector<std::string>& ignored = {}) {
        return LayoutCheck::Run(scene, fonts, ignored);
    }

    FontSet fonts{FontLocator::Find("")};
    engine::Scene scene;
    engine::GameObject* card = nullptr;
    engine::GameObject* list = nullptr;
    engine::GameObject* content = nullptr;
    engine::Text* first = nullptr;
    engine::Text* second = nullptr;
    engine::Text* lastRowLabel = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* field = nullptr;
};

TEST_F(LayoutCheckTest, AScreenThatReadsWellHasNoFaultScrolledOrNot) {
    EXPECT_EQ(Joined(Check()), "");
    // The view now shows content 300 to 900, which cuts row2 (292 to 420) at the top and row6 (852
    // to 980) at the bottom. Neither is a fault, as scrolling brings both into view.
    list->GetComponent<engine::ScrollRect>()->scroll = 300;
    EXPECT_EQ(Joined(Check()), "");
    EXPECT_EQ(list->GetComponent<engine::ScrollRect>()->scroll, 300) << "the check leaves every list where it was";
}

// Each case alters one property of a fresh screen and expects one fault. The expected text is
// searched for rather than compared whole, so a case may give just the telling part of the
// message.
TEST_F(LayoutCheckTest, EachPlantedFaultIsNamedWithItsObjects) {
    struct Case {
        const char* fault;
        std::function<void(LayoutCheckTest&)> plant;
        std::string expected;
    };
    // The numbers sit just past a limit. A card of 640 ends inside the second label's box of 500
    // to 900. Content shortened to 1312 stops the list while row9, which runs to 1400, is still
    // partly hidden.
    const Case cases[] = {
        {"two texts on each other", [](LayoutCheckTest& t) { t.second->gameObject().rect.x = 100; },
         "panel/card/first and panel/card/second overlap"},
        {"a text past its card's edge", [](LayoutCheckTest& t) { t.card->rect.w = 640; },
         "panel/card/second reaches outside panel/card"},
        {"a faint text", [](LayoutCheckTest& t) { t.first->color = engine::Color::FromBytes(0x30, 0x30, 0x40); },
         "panel/card/first: #303040 on #0b0c10 has a contrast of 1.51:1, under 3.0:1"},
        {"a fixed dark colour on the dark card",
         [](LayoutCheckTest& t) { t.first->color = engine::Color::FromBytes(0, 0, 255); },
         "panel/card/first: #0000ff on #0b0c10 has a contrast of 2.27:1, under 3.0:1"},
        {"a small faint text held to the higher bar",
         [](LayoutCheckTest& t) {
             // This grey on the card has a contrast of about 3.9:1, which would pass at the
             // fixture's size of 42, so the smaller size is what makes it a fault.
             t.first->fontSize = 30;
             t.first->color = engine::Color::FromBytes(0x70, 0x70, 0x70);
         },
         "under 4.5:1"},
        {"a list whose last row ends past its content", [](LayoutCheckTest& t) { t.content->rect.h -= 100; },
         "panel/list/content/row9/name is cut by the edge of panel/list"},
        {"a button too low for a fingertip", [](LayoutCheckTest& t) { t.button->rect.h = 112; },
         "panel/ok_Btn is 240 x 112, under 132 each way"},
        {"a field too narrow for a fingertip", [](LayoutCheckTest& t) { t.field->rect.w = 120; },
         "panel/amount is 120 x 132, under 132 each way"},
    };
    for (const Case& c : cases) {
        // Takes away the screen of the previous case, or the one the framework's own SetUp built,
        // before a new one is made. Otherwise two panels would lie on each other. SetUp also
        // points the members at the new objects, which the plant functions rely on.
        scene.root().DetachChild(*scene.root().children().front());
        SetUp();
        c.plant(*this);
        const std::string faults = Joined(Check());
        EXPECT_NE(faults.find(c.expected), std::string::npos) << c.fault << ":\n" << faults;
        // The first newline being the last character means exactly one line was reported, so a
        // plant that sets off a second fault fails here.
        EXPECT_EQ(faults.find('\n'), faults.size() - 1) << c.fault << ": only the planted fault\n" << faults;
    }
}

TEST_F(LayoutCheckTest, ATextTallerThanThePlateDrawnForItIsNamed) {
    // A plate of the card's own colour, so that nothing but its size is at fault.
    first->plate = engine::TextPlate{kCard, kCard, 8, 0, 20};
    EXPECT_EQ(Joined(Check()), "") << "a line stands within its plate";
    // Nothing else changes between the two checks, so the fault comes from the larger inset alone.
    first->plate->inset = 50;
    EXPECT_EQ(Joined(Check()), "panel/card/first reaches outside its plate\n");
}

TEST_F(LayoutCheckTest, ANameBrokenOverTwoLinesWhereItsRowHasRoomIsNamed) {
    // Five characters at size 42 need about 210 units, more than the 150 given here.
    first->gameObject().rect.w = 150;  // 青石村后山 wraps; the row is free up to the second label
    EXPECT_EQ(Joined(Check()), "panel/card/first wraps though its row has room\n");
    // The first label ends at 24 + 150 = 174, so just 6 units are free beside it.
    second->gameObject().rect.x = 180;  // now the second label stands right beside it
    second->alignment = engine::TextAlign::MiddleLeft;
    EXPECT_EQ(Joined(Check()), "") << "a row without room may break a name";
    second->gameObject().rect.x = 500;
    // At 28 the five characters take about 140 units and fit into 150 on one line, so nothing
    // wraps although the row has room again.
    first->fitDownTo = 28;
    EXPECT_EQ(Joined(Check()), "") << "a name that shrinks to its line";
}

TEST_F(LayoutCheckTest, ARowCutByAListThatScrollsOnIsNoFault) {
    // At the top, the rows below the view are cut by its lower edge; the list scrolls on to them.
    const std::string faults = Joined(Check());
    // Row4 spans 572 to 700 and the view ends at 600, so a row really is cut in this picture.
    EXPECT_EQ(faults.find("is cut"), std::string::npos) << faults;
}

TEST_F(LayoutCheckTest, TextsUnderAVeilOrAnIgnoredObjectAreLeftOut) {
    // Without the veil this is the overlap planted as a fault in the table above, so the empty
    // result below depends on the veil.
    second->gameObject().rect.x = 100;  // the card's two labels on each other
    // An alpha of 0xf2 is about 95 percent, so a veil need not be fully opaque to count as hiding
    // what lies under it.
    engine::GameObject& veil = Box(scene.root(), "veil", {0, 0, 1080, 1920}, engine::Color::FromBytes(8, 9, 12, 0xf2));
    Label(veil, "notice", {24, 1500, 1032, 128}, "暂未开放");
    EXPECT_EQ(Joined(Check()), "") << "the overlay's own text reads; what it veils is not checked";

    // A separate scene keeps the veil and the card out of this half of the test.
    engine::Scene messages;
    engine::GameObject& pool = Box(messages.root(), "PoolManager", {24, 600, 1032, 40}, kCard);
    Label(pool, "one", {0, 0, 400, 40}, "挑战成功");
    Label(pool, "two", {0, 0, 400, 40}, "经验+7");
    EXPECT_EQ(Joined(LayoutCheck::Run(messages, fonts, {"PoolManager"})), "");
    // The same scene without the ignore list does report the overlap, which proves that the list
    // made the difference.
    EXPECT_NE(Joined(LayoutCheck::Run(messages, fonts, {})).find("PoolManager/one and PoolManager/two overlap"),
              std::string::npos);
}

}  // namespace
