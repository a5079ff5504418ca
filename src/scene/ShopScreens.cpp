/*
 * Builds the two shop panels and the maker of the shop cards. AddShopPanel gives its panel the
 * ShopEntry function, which makes one card per call, with the widget pointers of its ShopPrefab
 * filled in. AddProbabilityPanel builds the plain text panel with a button back. Texts that depend
 * on the shop start empty here, while captions and button labels are fixed. Each panel is handed
 * to the context once it is complete.
 */
#include "scene/ShopScreens.h"

#include <iterator>
#include <memory>

#include "game/panel/panel1/ShopPanel.h"
#include "game/panel/panel2/ProbabilityPanel.h"
#include "game/prefab/ShopPrefab.h"
#include "scene/CaptionedValue.h"
#include "scene/EntryCard.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/ListArea.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

// A shop card: the kind, level and progress on top; the price and the two buttons below.
constexpr float kShopLineHeight = 72;
// Two stacked lines make the card: the title line and the button line, the same two bands
// ShopEntry takes from its area.
constexpr float kShopCardHeight =
    LayoutCursor::StackHeight({kShopLineHeight, Theme::kButtonHeight}, Theme::kGap, Theme::kGap);
constexpr float kValueCaptionWidth = 80;  // the caption column of a level or progress

// Each row gives a button's object name, its label and the ShopPrefab member that receives the
// pointer, so a further button is a further row here and a member there.
constexpr ButtonField<ShopPrefab> kShopActions[] = {
    {"buy_Btn", "抽取", &ShopPrefab::buy_Btn},
    {"probability_Btn", "概率", &ShopPrefab::probability_Btn},
};

// The level and the progress, each after its caption.
constexpr CaptionedValue::Caption kCaption{kValueCaptionWidth, Theme::kHintText.Left()};
constexpr LabelField<ShopPrefab> kShopProgress[] = {
    {"grade_Txt", "等级", &ShopPrefab::grade_Txt, Theme::kValueText.Left()},
    {"ep_Txt", "经验", &ShopPrefab::ep_Txt, Theme::kValueText.Left()},
};

std::unique_ptr<engine::GameObject> ShopEntry() {
    EntryCard<ShopPrefab> card("ShopPrefab", Theme::kInnerWidth, kShopCardHeight);
    engine::GameObject& object = card.object();
    ShopPrefab& entry = card.entry();
    LayoutCursor area(LayoutCursor::Inset(LayoutCursor::Bounds(object), Theme::kMargin, Theme::kGap));
    // One column for the title and one for each row of kShopProgress, three in all. The count
    // follows the table, so a new row narrows the columns without any change here.
    const auto top = LayoutCursor::Split(area.Top(kShopLineHeight), 1 + std::size(kShopProgress));
    entry.name_Txt = &Widgets::SealedTitle(object, top[0], "", Theme::kTitleText.Left());
    // SealedTitle hands back just the label, so the seal it adds is looked up by its name.
    entry.seal = object.Find("seal");
    // Column 0 belongs to the title, hence the shift by one: the grade goes to column 1 and the
    // progress to column 2.
    for (size_t i = 0; i < std::size(kShopProgress); ++i)
        CaptionedValue::Build(object, top[i + 1], entry, kShopProgress[i], kCaption);
    LayoutCursor bottom(area.Top(Theme::kButtonHeight));
    // The price takes the width of the title's column, so it lines up under the title and the
    // buttons begin where the second column does, give or take the gaps.
    entry.diamond_Txt = &Widgets::Label(object, "diamond_Txt", bottom.Left(top[0].w), "", Theme::kAccentText.Left());
    TabBar::Build(object, bottom.Rest(), entry, kShopActions);
    // Ownership passes to the caller here; the references to the object and its entry are not used
    // after this.
    return card.Take();
}

void AddShopPanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("ShopPanel");
    auto& panel = object->AddComponent<ShopPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object, Theme::kMargin, 0);
    Widgets::Label(*object, "title_Txt", area.Top(Theme::kTitleBandHeight), "商城", Theme::kTitleText);
    Widgets::Label(*object, "hint_Txt", area.Top(Theme::kSheetRowHeight),
                   "每次抽取增加商店经验，商店等级越高，高品质概率越大", Theme::kHintText);
    ListArea::Build(*object, area.Rest(), panel, &ShopPanel::content, "content", "商城暂时没有商店");
    // The panel gets the function and not a finished card, so every call yields a fresh object
    // with its own widgets.
    panel.shop_Prefab = ShopEntry;
    context.AddPanel(std::move(object));
}

void AddProbabilityPanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("ProbabilityPanel");
    auto& panel = object->AddComponent<ProbabilityPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    panel.name_Txt = &Widgets::Label(*object, "name_Txt", area.Top(Theme::kTitleBandHeight), "", Theme::kTitleText);
    // The button is cut from the bottom before the well takes the rest; the other way round no
    // room would be left for it.
    panel.back_Btn =
        &Widgets::Button(*object, "back_Btn", area.Bottom(Theme::kButtonHeight), "返回商城", Theme::kJadeDeep);
    engine::GameObject& well = Widgets::Card(*object, "introduce_well", area.Rest());
    panel.introduce_Txt = &Widgets::Label(well, "introduce_Txt", LayoutCursor::Inside(well).Rest(), "",
                                          Theme::kHeadingText.Aligned(Theme::kCentred));
    context.AddPanel(std::move(object));
}

}  // namespace

void BuildShopScreens(const ScreenContext& context) {
    AddShopPanel(context);
    AddProbabilityPanel(context);
}
