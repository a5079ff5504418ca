/*
 * Checks the cursor that cuts a rectangle into bands, and the widgets that place their parts with
 * it. The cursor tests use plain numbers that can be worked out by hand. The widget tests build
 * into a bare object and compare the resulting child rectangles, mostly with sums of Theme
 * constants, so a change of theme moves both sides together. Widgets are fed constexpr rows that
 * pair a child's name and caption with a pointer to a member of Sheet; building a row creates the
 * named child and stores its component through that pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Backdrop.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Rect.h"
#include "engine/Text.h"
#include "scene/AmountDialog.h"
#include "scene/CaptionedValue.h"
#include "scene/DetailSheet.h"
#include "scene/EntryCard.h"
#include "scene/Field.h"
#include "scene/LabelGrid.h"
#include "scene/LayoutCursor.h"
#include "scene/OutlookCard.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"

namespace {

using engine::Rect;

// `take` works on a fresh cursor and returns the last band it cut. `taken` is that band and `rest`
// is what the cursor holds afterwards, so a case covers both the result and the side effect.
struct CursorCase {
    const char* what;
    std::function<Rect(LayoutCursor&)> take;
    Rect taken;
    Rect rest;
};

// A 1000 x 800 area at (10, 20), with a 10-unit gap.
TEST(LayoutCursorTest, EachSideGivesItsBandAndKeepsTheRestPastTheGap) {
    // Top(100) takes y 20 to 120 and the rest starts past the gap at 130, with 800 - 100 - 10 =
    // 690 left. Bottom(100) starts at 20 + 800 - 100 = 720 and leaves the origin of the rest
    // alone. Right(200) likewise starts at 10 + 1000 - 200 = 810.
    const std::vector<CursorCase> cases = {
        {"top", [](LayoutCursor& c) { return c.Top(100); }, {10, 20, 1000, 100}, {10, 130, 1000, 690}},
        {"bottom", [](LayoutCursor& c) { return c.Bottom(100); }, {10, 720, 1000, 100}, {10, 20, 1000, 690}},
        {"left", [](LayoutCursor& c) { return c.Left(200); }, {10, 20, 200, 800}, {220, 20, 790, 800}},
        {"right", [](LayoutCursor& c) { return c.Right(200); }, {810, 20, 200, 800}, {10, 20, 790, 800}},
        {"two from the top",
         [](LayoutCursor& c) {
             // The first band and its gap use 110 units, so the second starts at 130. It uses 60
             // more, which leaves 630 from y 190.
             c.Top(100);
             return c.Top(50);
         },
         {10, 130, 1000, 50},
         {10, 190, 1000, 630}},
        {"skip, no gap",
         [](LayoutCursor& c) {
             // Skipping moves the top from 20 to exactly 320. The gap comes only after the band
             // that follows, so the rest starts at 320 + 10 + 10 = 340.
             c.SkipTop(300);
             return c.Top(10);
         },
         {10, 320, 1000, 10},
         {10, 340, 1000, 480}},
        {"more than is left", [](LayoutCursor& c) { return c.Top(900); }, {10, 20, 1000, 900}, {10, 820, 1000, 0}},
    };
    // In the oversized case the band keeps the 900 units asked for, though only 800 are there. The
    // rest stops at the area's lower edge, y 820, with height 0 rather than a negative one.
    for (const CursorCase& test : cases) {
        // Cutting changes the cursor, so a case needs its own, and `take` must run before Rest()
        // is read.
        LayoutCursor cursor({10, 20, 1000, 800}, 10);
        EXPECT_EQ(test.take(cursor), test.taken) << test.what;
        EXPECT_EQ(cursor.Rest(), test.rest) << test.what;
    }
}

// Three cells share 320 less two gaps: (320 - 20) / 3 = 100, so they start 110 apart and the last
// ends at the band's edge, 420. A single cell has no gap to give up, and a count of zero yields an
// empty list.
TEST(LayoutCursorTest, SplitCutsEqualCellsThatFillTheBandWithTheGapBetween) {
    const auto cells = LayoutCursor::Split({100, 50, 320, 40}, 3, 10);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], (Rect{100, 50, 100, 40}));
    EXPECT_EQ(cells[1], (Rect{210, 50, 100, 40}));
    EXPECT_EQ(cells[2], (Rect{320, 50, 100, 40}));
    EXPECT_EQ(LayoutCursor::Split({0, 0, 320, 40}, 1, 10), (std::vector<Rect>{{0, 0, 320, 40}}));
    EXPECT_TRUE(LayoutCursor::Split({0, 0, 320, 40}, 0).empty());
}

// Centre answers in the units of the area it is given: x is 100 + (200 - 50) / 2 = 175. Inside and
// Bounds start from the object's own corner, so its position (300, 400) must not appear in the
// result; the margin comes off both sides, 500 - 2 * 24 = 452.
TEST(LayoutCursorTest, CentreAndInsideKeepTheObjectsOwnUnits) {
    EXPECT_EQ(LayoutCursor::Centre({100, 100, 200, 100}, 50, 20), (Rect{175, 140, 50, 20}));
    engine::GameObject object("panel");
    object.rect = {300, 400, 500, 600};
    EXPECT_EQ(LayoutCursor::Inside(object, 24).Rest(), (Rect{24, 24, 452, 552}));
    EXPECT_EQ(LayoutCursor::Bounds(object), (Rect{0, 0, 500, 600}));
}

// After Top(100) the cursor has 230 units from y 130. Three shares get (230 - 2 * 10) / 3 = 70
// each and start 80 apart. No gap follows the last one, so the rest is an empty strip at the
// area's end, y 360.
TEST(LayoutCursorTest, SharesCutWhatIsLeftIntoEqualBandsDownAndLeaveNothing) {
    LayoutCursor cursor({10, 20, 300, 340}, 10);
    cursor.Top(100);
    const auto bands = cursor.Shares(3);
    EXPECT_EQ(bands, (std::vector<Rect>{{10, 130, 300, 70}, {10, 210, 300, 70}, {10, 290, 300, 70}}));
    EXPECT_EQ(cursor.Rest().h, 0);
    EXPECT_EQ(cursor.Rest().y, 360);
    LayoutCursor one({0, 0, 50, 80}, 10);
    EXPECT_EQ(one.Shares(1), (std::vector<Rect>{{0, 0, 50, 80}}));
    EXPECT_TRUE(LayoutCursor({0, 0, 50, 80}).Shares(0).empty());
}

TEST(LayoutCursorTest, AStackIsItsBandsWithTheGapBetweenAndTheInsetAboveAndBelow) {
    // The height is the sum of the bands, one gap fewer than there are bands, and the inset twice.
    // With {112, 112}, gap 8 and inset 8 that is 224 + 8 + 16 = 248. An empty stack is just its
    // two insets, without a negative gap. The values are small whole numbers, which a float holds
    // exactly, so plain equality works.
    const struct {
        std::initializer_list<float> bands;
        float gap, inset, height;
    } cases[] = {
        {{72, 112}, 16, 16, 72 + 16 + 112 + 2 * 16},
        {{112, 112}, 8, 8, 2 * 112 + 3 * 8},
        {{50}, 16, 0, 50},
        {{}, 16, 10, 20},
    };
    for (const auto& test : cases)
        EXPECT_EQ(LayoutCursor::StackHeight(test.bands, test.gap, test.inset), test.height) << test.bands.size();
    // A stack of the bands it names fills a card of that height to the last unit.
    LayoutCursor card(LayoutCursor::Inset({0, 0, 500, LayoutCursor::StackHeight({72, 112}, 16, 16)}, 0, 16), 16);
    // The card is 232 high and 200 inside its insets. The first band and gap take 88, which leaves
    // exactly the 112 the second needs; a StackHeight that disagreed with the cursor would leave a
    // remainder here.
    card.Top(72);
    EXPECT_EQ(card.Top(112).h, 112);
    EXPECT_EQ(card.Rest().h, 0);
}

// What the widgets wire: a stand-in for a panel or an entry with a field of each kind.
class Sheet : public engine::Component {
public:
    // The fields start null so that a test can tell a wired field from one that the widget left
    // alone.
    engine::Text* name_Txt = nullptr;
    engine::Text* level_Txt = nullptr;
    engine::Button* use_Btn = nullptr;
    engine::Button* sell_Btn = nullptr;
    engine::Button* close_Btn = nullptr;
    engine::InputField* inputField = nullptr;
};

// The last row has no member: its button is still built under its name, but the sheet gets no
// pointer to it.
constexpr ButtonField<Sheet> kActions[] = {
    {"use_Btn", "使用", &Sheet::use_Btn},
    {"sell_Btn", "出售", &Sheet::sell_Btn},
    {"close_Btn", "关闭", nullptr},
};
// The first row gives no style and so takes the default one; the second brings its own size and
// colour.
constexpr LabelField<Sheet> kValues[] = {
    {"name_Txt", "名称", &Sheet::name_Txt},
    {"level_Txt", "等级", &Sheet::level_Txt, {Theme::kTextSmall, Theme::kGold}},
};

// Reads the Text on the object itself, which must have one; a button's caption sits on the same
// object as the button.
std::string Caption(const engine::GameObject& object) { return object.GetComponent<engine::Text>()->text; }

class WidgetTest : public testing::Test {
protected:
    // The object must be declared before `sheet`, whose initializer adds the component to it.
    engine::GameObject object{"SheetPanel"};
    Sheet& sheet = object.AddComponent<Sheet>();

    void SetUp() override { object.rect = {0, 0, 1000, 1000}; }
    // Find gives null for an unknown name and the result is dereferenced, so ask only for children
    // already built; a test for absence calls Find directly.
    const engine::GameObject& Child(const char* name) const { return *object.Find(name); }
};

// The three rows give cells of (320 - 2 * 10) / 3 = 100, so the third starts at 220. That third
// row also shows that a null member is skipped when wiring, while its button still takes a cell.
TEST_F(WidgetTest, ATabBarWiresEachRowIntoItsFieldInEqualCells) {
    TabBar::Build(object, {0, 100, 320, 112}, sheet, kActions, Theme::kJadeDeep, 10);
    ASSERT_NE(sheet.use_Btn, nullptr);
    ASSERT_NE(sheet.sell_Btn, nullptr);
    EXPECT_EQ(&sheet.use_Btn->gameObject(), &Child("use_Btn"));
    EXPECT_EQ(Caption(Child("sell_Btn")), "出售");
    EXPECT_EQ(Child("use_Btn").rect, (Rect{0, 100, 100, 112}));
    EXPECT_EQ(Child("close_Btn").rect, (Rect{220, 100, 100, 112}));
    EXPECT_EQ(Child("close_Btn").GetComponent<engine::Image>()->color, Theme::kJadeDeep);
    EXPECT_EQ(sheet.close_Btn, nullptr);
}

// The card makes its own object with its own Sheet, so the fields are read from what Take()
// returns and not from the fixture's sheet. The labels are added before the button, yet must end
// one gap short of it.
TEST_F(WidgetTest, AnEntryCardPutsItsLabelsLeftOfTheSideButton) {
    EntryCard<Sheet> card("SheetPrefab", 1000, 152);
    card.Labels(kValues).SideButton(kActions[0]);
    auto built = card.Take();
    Sheet& entry = *built->GetComponent<Sheet>();
    ASSERT_NE(entry.use_Btn, nullptr);
    const Rect side = entry.use_Btn->gameObject().rect;
    EXPECT_EQ(side, (Rect{1000 - Theme::kMargin - Theme::kSideButtonWidth, (152 - Theme::kButtonHeight) / 2,
                          Theme::kSideButtonWidth, Theme::kButtonHeight}));
    // Both labels share the width between the left margin and the button equally, and run the
    // card's full height.
    const Rect name = entry.name_Txt->gameObject().rect;
    const Rect level = entry.level_Txt->gameObject().rect;
    EXPECT_EQ(name.x, Theme::kMargin);
    EXPECT_EQ(name.w, level.w);
    EXPECT_EQ(level.x + level.w + Theme::kGap, side.x);
    EXPECT_EQ(level.h, 152);
    EXPECT_EQ(entry.level_Txt->text, "等级");
    EXPECT_EQ(entry.level_Txt->color, Theme::kGold);
}

// Three labels in two columns need two bands of (226 - 26) / 2 = 100. The 100-unit cells across
// also rely on Theme::kGap being 16, as 216 = 100 + 16 + 100. The different gaps reveal a mix-up
// between the two directions. The third row has no member, so it is looked up by name.
TEST_F(WidgetTest, ALabelGridFillsWhatIsLeftInEqualBandsOfItsColumns) {
    constexpr LabelField<Sheet> kThree[] = {
        {"name_Txt", "a", &Sheet::name_Txt},
        {"level_Txt", "b", &Sheet::level_Txt, Theme::kHintText.Left()},
        {"third_Txt", "c"},
    };
    LayoutCursor area({0, 0, 216, 226}, 26);  // cells are a gap apart across, bands the cursor's gap down
    LabelGrid::Fill(object, area, 2, sheet, kThree);
    EXPECT_EQ(sheet.name_Txt->gameObject().rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(sheet.level_Txt->gameObject().rect, (Rect{100 + Theme::kGap, 0, 100, 100}));
    EXPECT_EQ(Child("third_Txt").rect, (Rect{0, 126, 216, 100})) << "the last band holds the one label left";
    EXPECT_EQ(sheet.level_Txt->fontSize, Theme::kTextSmall);
    EXPECT_EQ(sheet.level_Txt->alignment, engine::TextAlign::MiddleLeft);
    EXPECT_EQ(sheet.name_Txt->color, Theme::kParchment) << "a label with no style of its own is body text";
    EXPECT_EQ(area.Rest().h, 0);
}

// A caption becomes a separate child named after the value with "_caption" added, and the value
// itself starts out empty. An empty caption creates no such child and frees its width and gap for
// the value.
TEST_F(WidgetTest, ACaptionedValueFollowsItsCaptionPastTheGapOrTakesTheWholeBand) {
    constexpr CaptionedValue::Caption kDim{100, {Theme::kTextSmall, Theme::kParchmentDim}};
    const Rect band{50, 200, 600, 72};
    const struct {
        LabelField<Sheet> value;
        // Names the member the row should fill, so one loop can check a different field in each
        // case.
        engine::Text* Sheet::*field;
        Rect valueRect;
    } cases[] = {
        {{"level_Txt", "等级", &Sheet::level_Txt, {Theme::kTextSmall, Theme::kGold}},
         &Sheet::level_Txt,
         {50 + 100 + Theme::kGap, 200, 600 - 100 - Theme::kGap, 72}},
        {{"name_Txt", "", &Sheet::name_Txt, {Theme::kTextSmall, Theme::kGold}}, &Sheet::name_Txt, band},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.value.name);
        engine::Text& text = CaptionedValue::Build(object, band, sheet, test.value, kDim);
        EXPECT_EQ(sheet.*test.field, &text);
        EXPECT_EQ(text.gameObject().rect, test.valueRect);
        EXPECT_EQ(text.text, "");
        EXPECT_EQ(text.color, Theme::kGold);
        const engine::GameObject* caption = object.Find(std::string(test.value.name) + "_caption");
        // Tests the first character, which is the terminator when the caption is empty.
        if (!*test.value.caption) {
            EXPECT_EQ(caption, nullptr);
            continue;
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->rect, (Rect{50, 200, 100, 72}));
        EXPECT_EQ(Caption(*caption), test.value.caption);
        EXPECT_EQ(caption->GetComponent<engine::Text>()->color, Theme::kParchmentDim);
    }
}

// The cursor has gap 0, so rows touch and the sums need only row and button heights. Values are
// stacked from the top and the actions take one button height off the bottom; the cursor is left
// with the free middle.
TEST_F(WidgetTest, ADetailSheetStacksCaptionedValuesOverItsActions) {
    LayoutCursor area({0, 0, 1000, 1000}, 0);
    DetailSheet::Build(object, area, sheet, kValues, kActions);
    ASSERT_NE(sheet.level_Txt, nullptr);
    EXPECT_EQ(sheet.name_Txt->gameObject().rect.y, 0);
    EXPECT_EQ(sheet.level_Txt->gameObject().rect.y, Theme::kSheetRowHeight);
    EXPECT_EQ(sheet.level_Txt->gameObject().rect.x, Theme::kSheetCaptionWidth + Theme::kGap);
    EXPECT_EQ(sheet.level_Txt->text, "");
    EXPECT_EQ(Caption(Child("level_Txt_caption")), "等级");
    EXPECT_EQ(sheet.sell_Btn->gameObject().rect.y, 1000 - Theme::kButtonHeight);
    EXPECT_EQ(area.Rest(),
              (Rect{0, 2 * Theme::kSheetRowHeight, 1000, 1000 - 2 * Theme::kSheetRowHeight - Theme::kButtonHeight}));
}

// Lines and Build each add one card to the object and move the cursor past it and a gap of 10, so
// after both the rest starts at the two heights plus 20. The texts are children of their card, and
// their positions count from its corner.
TEST_F(WidgetTest, AnOutlookCardTakesItsLinesOffTheCursorsTopInItsFill) {
    constexpr const char* kRules[] = {"一", "二", "三"};
    LayoutCursor area({0, 0, 1000, 1000}, 10);
    OutlookCard::Lines(object, area, kRules);
    OutlookCard::Build(object, area, sheet, kValues, Theme::kInkRaised);
    ASSERT_EQ(object.children().size(), 2u);
    const engine::GameObject& rules = *object.children()[0];
    const engine::GameObject& values = *object.children()[1];
    EXPECT_EQ(rules.rect, (Rect{0, 0, 1000, OutlookCard::Height(3)}));
    EXPECT_EQ(rules.GetComponent<engine::Image>()->color, Theme::kInkDeep);
    ASSERT_EQ(rules.children().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::GameObject& line = *rules.children()[i];
        EXPECT_EQ(Caption(line), kRules[i]);
        // A line starts one row and one gap below the line before it, with the first one kGapLine
        // below the card's top.
        EXPECT_EQ(line.rect, (Rect{Theme::kMargin,
                                   Theme::kGapLine + static_cast<float>(i) * (Theme::kSheetRowHeight + Theme::kGap),
                                   1000 - 2 * Theme::kMargin, Theme::kSheetRowHeight}))
            << i;
    }
    EXPECT_EQ(values.rect, (Rect{0, OutlookCard::Height(3) + 10, 1000, OutlookCard::Height(2)}));
    EXPECT_EQ(values.GetComponent<engine::Image>()->color, Theme::kInkRaised);
    EXPECT_EQ(sheet.level_Txt->gameObject().parent(), &values);
    EXPECT_EQ(area.Rest().y, OutlookCard::Height(3) + OutlookCard::Height(2) + 20);
}

// The held-amount line has no row among the dialog's fields, so Build returns it for the caller to
// fill. The title row has no member and is found by name.
TEST_F(WidgetTest, AnAmountDialogTakesWholeNumbersAndWiresItsControls) {
    engine::GameObject openedFrom("ListPanel");
    engine::Text& held = AmountDialog::Build(object, sheet, openedFrom,
                                             {.title = {"title_Txt", "出售数量"},
                                              .amount = {"inputField", "请输入数量", &Sheet::inputField},
                                              .preview = {"name_Txt", "", &Sheet::name_Txt},
                                              .confirm = {"use_Btn", "确定", &Sheet::use_Btn},
                                              .cancel = {"close_Btn", "取消", &Sheet::close_Btn}});
    const engine::GameObject& veil = Child("dialog");
    EXPECT_EQ(veil.rect, (Rect{0, 0, 1000, 1000}));
    EXPECT_EQ(veil.GetComponent<engine::Backdrop>()->shown, &openedFrom);
    ASSERT_NE(sheet.inputField, nullptr);
    EXPECT_EQ(sheet.inputField->contentType, engine::InputContent::IntegerNumber);
    EXPECT_EQ(sheet.inputField->placeholder, "请输入数量");
    EXPECT_EQ(Caption(Child("title_Txt")), "出售数量");
    // These positions count from the card's corner, as the last check compares them with the
    // card's height alone. From the top down come the preview, the held line and the two buttons
    // side by side, none of them overlapping the bottom margin.
    const Rect confirm = sheet.use_Btn->gameObject().rect;
    const Rect cancel = sheet.close_Btn->gameObject().rect;
    EXPECT_EQ(confirm.y, cancel.y);
    EXPECT_LT(confirm.x, cancel.x);
    EXPECT_GT(confirm.y, sheet.name_Txt->gameObject().rect.y);
    const Rect heldLine = held.gameObject().rect;
    EXPECT_GT(heldLine.y, sheet.name_Txt->gameObject().rect.y);
    EXPECT_LE(heldLine.y + heldLine.h, confirm.y);
    const Rect card = Child("card").rect;
    EXPECT_EQ(card.x, (1000 - Theme::kDialogWidth) / 2);
    EXPECT_LE(confirm.y + confirm.h, card.h - Theme::kMargin);
}

}  // namespace
