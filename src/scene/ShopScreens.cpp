#include "scene/ShopScreens.h"

#include <iterator>
#include <memory>

#include "engine/Image.h"

#include "game/panel/panel1/ShopPanel.h"
#include "game/panel/panel2/ProbabilityPanel.h"
#include "game/prefab/ShopPrefab.h"
#include "scene/CaptionedValue.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/ListArea.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

// A shop card: the kind, level and progress on top; the price and the two buttons below.
constexpr float kShopLineHeight = 72;
constexpr float kShopCardHeight = 2 * Theme::kGap + kShopLineHeight + Theme::kGap + Theme::kButtonHeight;
constexpr float kValueCaptionWidth = 80;  // the caption column of a level or progress

constexpr ButtonField<ShopPrefab> kShopActions[] = {
    {"buy_Btn", "抽取", &ShopPrefab::buy_Btn},
    {"probability_Btn", "概率", &ShopPrefab::probability_Btn},
};

// The level and the progress, each after its caption.
constexpr CaptionedValue::Caption kCaption{kValueCaptionWidth,
                                           {Theme::kTextSmall, Theme::kParchmentDim, engine::TextAlign::MiddleLeft}};
constexpr TextStyle kValue{Theme::kText, Theme::kParchment, engine::TextAlign::MiddleLeft};
constexpr LabelField<ShopPrefab> kShopProgress[] = {
    {"grade_Txt", "等级", &ShopPrefab::grade_Txt, kValue},
    {"ep_Txt", "经验", &ShopPrefab::ep_Txt, kValue},
};

std::unique_ptr<engine::GameObject> ShopEntry() {
    auto card = Widgets::Detached("ShopPrefab", {0, 0, Theme::kInnerWidth, kShopCardHeight}, Theme::kInkDeep);
    card->GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
    auto& entry = card->AddComponent<ShopPrefab>();
    LayoutCursor area(LayoutCursor::Inset({0, 0, card->rect.w, card->rect.h}, Theme::kMargin, Theme::kGap));
    const auto top = LayoutCursor::Split(area.Top(kShopLineHeight), 1 + std::size(kShopProgress));
    entry.name_Txt = &Widgets::Label(*card, "name_Txt", top[0], "",
                                     {Theme::kTextLarge, Theme::kGold, engine::TextAlign::MiddleLeft});
    for (size_t i = 0; i < std::size(kShopProgress); ++i)
        CaptionedValue::Build(*card, top[i + 1], entry, kShopProgress[i], kCaption);
    LayoutCursor bottom(area.Top(Theme::kButtonHeight));
    entry.diamond_Txt = &Widgets::Label(*card, "diamond_Txt", bottom.Left(top[0].w), "",
                                        {Theme::kText, Theme::kGold, engine::TextAlign::MiddleLeft});
    TabBar::Build(*card, bottom.Rest(), entry, kShopActions);
    return card;
}

void AddShopPanel(const ScreenContext& context) {
    auto object = Widgets::Detached("ShopPanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight},
                                    Theme::kInkRaised);
    auto& panel = object->AddComponent<ShopPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object, Theme::kMargin, 0);
    Widgets::Label(*object, "title_Txt", area.Top(Theme::kTitleBandHeight), "商城", {Theme::kTextLarge, Theme::kGold});
    Widgets::Label(*object, "hint_Txt", area.Top(Theme::kSheetRowHeight),
                   "每次抽取增加商店经验，商店等级越高，高品质概率越大", {Theme::kTextSmall, Theme::kParchmentDim});
    ListArea::Build(*object, area.Rest(), panel, &ShopPanel::content, "content", "商城暂时没有商店");
    panel.shop_Prefab = ShopEntry;
    context.AddPanel(std::move(object));
}

void AddProbabilityPanel(const ScreenContext& context) {
    auto object = Widgets::Detached("ProbabilityPanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight},
                                    Theme::kInkRaised);
    auto& panel = object->AddComponent<ProbabilityPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    panel.name_Txt = &Widgets::Label(*object, "name_Txt", area.Top(Theme::kTitleBandHeight), "",
                                     {Theme::kTextLarge, Theme::kGold});
    panel.back_Btn = &Widgets::Button(*object, "back_Btn", area.Bottom(Theme::kButtonHeight), "返回商城",
                                      Theme::kJadeDeep);
    engine::GameObject& well = Widgets::Card(*object, "introduce_well", area.Rest());
    panel.introduce_Txt = &Widgets::Label(well, "introduce_Txt", LayoutCursor::Inside(well).Rest(), "",
                                          {Theme::kText, Theme::kParchment, engine::TextAlign::UpperCenter});
    context.AddPanel(std::move(object));
}

}  // namespace

void BuildShopScreens(const ScreenContext& context) {
    AddShopPanel(context);
    AddProbabilityPanel(context);
}
