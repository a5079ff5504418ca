/*
 * Builds the sect's panels off the scene and hands each to the context: four panels of their own
 * layout, two service lists and two amount dialogs. The tables pair an object name and caption
 * with a pointer to a component's member, so laying out a row also sets the pointers the panel
 * works through. Each builder makes the object, adds its component, then cuts bands off a
 * LayoutCursor, so the order of calls decides the place on screen, and later lines rely on
 * pointers set by earlier ones. The lists get functions that build their cards. They come before
 * the dialogs, which need the object they are opened from.
 */
#include "scene/SectScreens.h"

#include <iterator>
#include <memory>
#include <string>

#include "game/config/UserConfig.h"
#include "game/guide/HoldingLines.h"
#include "game/guide/HoldingsLook.h"
#include "game/panel/panel1/CaveOutlook.h"
#include "game/panel/panel1/CavePanel.h"
#include "game/panel/panel1/MagicListPanel.h"
#include "game/panel/panel1/MagicPanel.h"
#include "game/panel/panel1/SectPanel.h"
#include "game/panel/panel1/SectShopPanel.h"
#include "game/panel/panel2/MagicWashPanel.h"
#include "game/panel/panel2/RefineDanPanel.h"
#include "game/panel/panel2/WashOutlook.h"
#include "game/panel/panel3/DanAmountPanel.h"
#include "game/panel/panel3/SectShopAmountPanel.h"
#include "game/prefab/MagicPrefab.h"
#include "game/rules/Means.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "scene/AmountDialog.h"
#include "scene/DetailSheet.h"
#include "scene/EntryCard.h"
#include "scene/Field.h"
#include "scene/LabelGrid.h"
#include "scene/LayoutCursor.h"
#include "scene/ListArea.h"
#include "scene/OutlookCard.h"
#include "scene/StateLook.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

// Each row gives an object name, a caption, the member that will point at the label, and a style.
// A new value needs a row here and a matching text pointer in SectPanel.
constexpr LabelField<SectPanel> kSectValues[] = {
    {"grade_Txt", "宗门等级", &SectPanel::grade_Txt, Theme::kValueText.Left()},
    {"gold_Txt", "升级花费", &SectPanel::gold_Txt, Theme::kAccentText.Left()},
    {"introduce_Txt", "门下加成", &SectPanel::introduce_Txt, Theme::kValueText.Left()},
};
// A table of one, because TabBar::Build takes a list of buttons; the level-up shares its row with
// no other button.
constexpr ButtonField<SectPanel> kSectUp[] = {{"up_Btn", "升级宗门", &SectPanel::up_Btn}};
// What raising the sect brings, under its level-up.
constexpr const char* kSectHints[] = {
    "宗门等级越高，门下伤害加成越多",
    "法宝、丹药与商店货物随宗门等级解锁",
};
// The four services are split into two tables because each TabBar::Build call lays out one row.
// This pair makes the upper row, kServicesBelow the one under it.
constexpr ButtonField<SectPanel> kServicesAbove[] = {
    {"magic_Btn", "法宝", &SectPanel::magic_Btn},
    {"refinedan_Btn", "炼丹", &SectPanel::refinedan_Btn},
};
constexpr ButtonField<SectPanel> kServicesBelow[] = {
    {"shop_Btn", "宗门商店", &SectPanel::shop_Btn},
    {"cave_Btn", "洞府", &SectPanel::cave_Btn},
};

constexpr LabelField<CavePanel> kCaveValues[] = {
    {"grade_Txt", "洞府等级", &CavePanel::grade_Txt, Theme::kValueText.Left()},
    {"gold_Txt", "升级花费", &CavePanel::gold_Txt, Theme::kAccentText.Left()},
    {"yield_Txt", "每日产出", &CavePanel::yield_Txt, Theme::kValueText.Left()},
    {"claimed_Txt", "领取状态", &CavePanel::claimed_Txt, Theme::kValueText.Left()},
};
constexpr ButtonField<CavePanel> kCaveActions[] = {
    {"open_Btn", "升级洞府", &CavePanel::open_Btn},
    {"get_Btn", "领取修为", &CavePanel::get_Btn},
};
// These are members of CaveOutlook, a second component on the cave panel's object, so CavePanel
// needs no labels for them.
constexpr LabelField<CaveOutlook> kCaveOutlook[] = {
    {"next_Txt", "下一级产出", &CaveOutlook::next_Txt, Theme::kValueText.Left()},
    {"top_Txt", "最高等级", &CaveOutlook::top_Txt, Theme::kValueText.Left()},
    {"cost_Txt", "升满花费", &CaveOutlook::cost_Txt, Theme::kAccentText.Left()},
};

// The artefact on show, two values a row.
constexpr LabelField<MagicPanel> kMagicValues[] = {
    {"aggressivity_Txt", "", &MagicPanel::aggressivity_Txt},
    {"range_Txt", "", &MagicPanel::range_Txt},
    {"grow_Txt", "", &MagicPanel::grow_Txt},
    {"grade_Txt", "", &MagicPanel::grade_Txt},
    {"equip_Txt", "", &MagicPanel::equip_Txt},
    {"gold_Txt", "", &MagicPanel::gold_Txt, Theme::kAccentText},
};
// The equip button keeps a fixed caption here, because equip_Txt in kMagicValues is a label of its
// own. On the list's cards the caption and equip_Txt are one.
constexpr ButtonField<MagicPanel> kMagicActions[] = {
    {"up_Btn", "升级", &MagicPanel::up_Btn},
    {"equip_Btn", "配备", &MagicPanel::equip_Btn},
    {"wash_Btn", "洗练", &MagicPanel::wash_Btn},
};
constexpr LabelField<MagicPrefab> kEntryFacts[] = {
    {"name_Txt", "", &MagicPrefab::name_Txt, Theme::kAccentText.Left()},
    {"grade_Txt", "", &MagicPrefab::grade_Txt},
    {"grow_Txt", "", &MagicPrefab::grow_Txt},
    {"introduce_Txt", "", &MagicPrefab::introduce_Txt},
};
constexpr ButtonField<MagicPrefab> kEntryActions[] = {
    {"up_Btn", "升级", &MagicPrefab::up_Btn},
    {"equip_Btn", "", &MagicPrefab::equip_Btn},
    {"wash_Btn", "洗练", &MagicPrefab::wash_Btn},
};
// Must stay in step with MagicEntry, which stacks two bands of kButtonHeight, kGapLine apart,
// inside a vertical inset of kGapLine. A third band there needs a third height here, or the card
// has no room for it.
constexpr float kMagicEntryHeight =
    LayoutCursor::StackHeight({Theme::kButtonHeight, Theme::kButtonHeight}, Theme::kGapLine, Theme::kGapLine);

constexpr LabelField<MagicWashPanel> kWashValues[] = {
    {"grow_Txt", "成长", &MagicWashPanel::grow_Txt, Theme::kValueText.Left()},
    {"introduce_Txt", "洗练范围", &MagicWashPanel::introduce_Txt, Theme::kValueText.Left()},
};
constexpr ButtonField<MagicWashPanel> kWashActions[] = {
    {"wash_Btn", "洗练", &MagicWashPanel::wash_Btn},
    {"back_Btn", "返回", &MagicWashPanel::back_Btn},
};
constexpr LabelField<WashOutlook> kWashOutlook[] = {
    {"attack_Txt", "法宝攻击", &WashOutlook::attack_Txt, Theme::kValueText.Left()},
    {"growth_Txt", "成长效果", &WashOutlook::growth_Txt, Theme::kValueText.Left()},
    {"held_Txt", "持有洗练石", &WashOutlook::held_Txt, Theme::kValueText.Left()},
    {"price_Txt", "单颗售价", &WashOutlook::price_Txt, Theme::kAccentText.Left()},
};

constexpr LabelField<RefineDanPrefab> kPillFacts[] = {
    {"name_Txt", "", &RefineDanPrefab::name_Txt, Theme::kAccentText.Left()},
    {"gold_Txt", "", &RefineDanPrefab::gold_Txt, Theme::kValueText.Left()},
};
// Kept apart from kPillFacts because each LabelGrid::Row call fills one line, and the level needed
// stands on the line below.
constexpr LabelField<RefineDanPrefab> kPillNeeds[] = {
    {"grade_Txt", "", &RefineDanPrefab::grade_Txt, Theme::kHintText.Left()},
};
constexpr LabelField<SectShopPrefab> kGoodsFacts[] = {
    {"name_Txt", "", &SectShopPrefab::name_Txt, Theme::kAccentText.Left()},
    {"gold_Txt", "", &SectShopPrefab::gold_Txt, Theme::kValueText.Left()},
};

// The sect's name over its values and level-up, and the four services along the bottom.
void AddSectPanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("SectPanel");
    auto& panel = object->AddComponent<SectPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    // Labels outside the tables are wired by hand: no later call here names name_Txt, so without
    // this assignment the panel would have no title to write to.
    panel.name_Txt = &Widgets::Label(*object, "name_Txt", area.Top(Theme::kTitleBandHeight), "", Theme::kTitleText);
    // The empty list leaves the sheet without buttons; the level-up comes from the next call. The
    // sheet takes its height off area, so swapping the two calls would put the button above the
    // values.
    DetailSheet::Build(*object, area, panel, kSectValues, {});
    TabBar::Build(*object, area.Top(Theme::kButtonHeight), panel, kSectUp);
    // The hints read as one short paragraph, their lines close together.
    LayoutCursor hints(
        area.Top(LayoutCursor::StackHeight({Theme::kGuideLineHeight, Theme::kGuideLineHeight}, Theme::kGapLine)),
        Theme::kGapLine);
    // The names run hint0_Txt, hint1_Txt. The band above is sized for two lines, so a third entry
    // in kSectHints also needs a third kGuideLineHeight there.
    for (size_t i = 0; i < std::size(kSectHints); ++i)
        Widgets::Label(*object, "hint" + std::to_string(i) + "_Txt", hints.Top(Theme::kGuideLineHeight), kSectHints[i],
                       Theme::kHintText);
    // Bands cut from the bottom stack upwards, so these three calls read in reverse of the screen:
    // the shop and cave row is lowest, the artefact and refining row stands above it, and the
    // caption, cut last, heads both.
    TabBar::Build(*object, area.Bottom(Theme::kButtonHeight), panel, kServicesBelow, Theme::kJadeDeep);
    TabBar::Build(*object, area.Bottom(Theme::kButtonHeight), panel, kServicesAbove, Theme::kJadeDeep);
    Widgets::Label(*object, "services_Txt", area.Bottom(Theme::kSheetRowHeight), "宗门事务", Theme::kHintText);
    context.AddPanel(std::move(object));
}

void AddCavePanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("CavePanel");
    auto& panel = object->AddComponent<CavePanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    Widgets::Label(*object, "title_Txt", area.Top(Theme::kTitleBandHeight), "洞府", Theme::kTitleText);
    DetailSheet::Build(*object, area, panel, kCaveValues, kCaveActions);
    Widgets::Label(*object, "hint_Txt", area.Top(Theme::kSheetRowHeight), "洞府每日可领取一次修为，等级越高修为越多",
                   Theme::kHintText);
    // The outlook sits on the same object as the panel it points to, so the two share one
    // lifetime. Its card gets what area has left, so it has to come after the sheet and the hint.
    auto& outlook = object->AddComponent<CaveOutlook>();
    outlook.panel = &panel;
    OutlookCard::Build(*object, area, outlook, kCaveOutlook);
    context.AddPanel(std::move(object));
}

// An artefact's card: its facts over its price and three actions while unlocked (root1), the
// level that unlocks it otherwise (root2). The equip button's caption is its own label.
std::unique_ptr<engine::GameObject> MagicEntry() {
    // The card holds the object until Take hands it over. The entry, both roots and the labels are
    // parts of that object, so the pointers set here stay good: only the ownership changes.
    EntryCard<MagicPrefab> card("MagicPrefab", Theme::kInnerWidth, kMagicEntryHeight);
    MagicPrefab& entry = card.entry();
    entry.root1 = &card.object().CreateChild("root1");
    // root1 spans the whole card, so a rect means the same place in either. root2 later takes the
    // same rect, which lets the lock notice stand where the facts would.
    entry.root1->rect = LayoutCursor::Bounds(card.object());
    LayoutCursor area(LayoutCursor::Inset(entry.root1->rect, Theme::kMargin, Theme::kGapLine), Theme::kGapLine);
    LayoutCursor facts(area.Top(Theme::kButtonHeight));
    // The seal's column is cut first and is just as wide as the seal, so centring only sets it at
    // mid-height of the band. The facts then get what remains beside it.
    Widgets::Seal(*entry.root1, LayoutCursor::Centre(facts.Left(Theme::kSealSize), Theme::kSealSize, Theme::kSealSize),
                  ItemTexts::SEAL_ARTEFACT);
    LabelGrid::Row(*entry.root1, facts.Rest(), entry, kEntryFacts);
    LayoutCursor actions(area.Top(Theme::kButtonHeight));
    entry.gold_Txt =
        &Widgets::Label(*entry.root1, "gold_Txt", actions.Left(Theme::kSideButtonWidth), "", Theme::kPriceText.Left());
    // Sets entry.equip_Btn, which the next line dereferences, so it has to run first.
    TabBar::Build(*entry.root1, actions.Rest(), entry, kEntryActions);
    engine::GameObject& equip = entry.equip_Btn->gameObject();
    // The label is a child of the button and covers it, standing in for the empty caption in
    // kEntryActions. Its wording can then be changed through equip_Txt.
    entry.equip_Txt = &Widgets::Label(equip, "equip_Txt", LayoutCursor::Bounds(equip), "");
    // The look follows the label's text, not a flag: it applies while equip_Txt reads this
    // constant, so code that writes the label must use the same wording.
    card.object().AddComponent<StateLook>().AddWhileReads(*entry.equip_Btn, *entry.equip_Txt,
                                                          ConstValue::EQUIP_ALREADY_MSG, Theme::kMutedLook);
    // A fresh card starts with its facts hidden and the lock notice on show, until root1 is
    // switched on. AddMagicPanel starts the other way round.
    entry.root1->SetActive(false);
    entry.root2 = &card.object().CreateChild("root2");
    entry.root2->rect = entry.root1->rect;
    entry.unlock_Txt = &Widgets::Label(*entry.root2, "unlock_Txt", entry.root2->rect, "", Theme::kCaptionText);
    return card.Take();
}

// Browsing between the artefacts across the top, the one on show (root1) or its lock notice
// (root2) below, and every artefact's card in a list under them.
void AddMagicPanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("MagicPanel");
    auto& panel = object->AddComponent<MagicPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    LayoutCursor browse(area.Top(Theme::kButtonHeight));
    // Both browse buttons hang on the panel's object and not on root1. Inside root1 they would
    // vanish with the details of a locked artefact and leave no way to move on.
    panel.last_Btn =
        &Widgets::Button(*object, "last_Btn", browse.Left(Theme::kSideButtonWidth), "上一个", Theme::kJadeDeep);
    panel.next_Btn =
        &Widgets::Button(*object, "next_Btn", browse.Right(Theme::kSideButtonWidth), "下一个", Theme::kJadeDeep);
    // The six entries of kMagicValues, two a row, make three sheet rows, and the actions add one
    // row of button height. A seventh value would need a fourth kSheetRowHeight here.
    const float detailsHeight = LayoutCursor::StackHeight(
        {Theme::kSheetRowHeight, Theme::kSheetRowHeight, Theme::kSheetRowHeight, Theme::kButtonHeight});
    panel.root1 = &object->CreateChild("root1");
    panel.root1->rect = LayoutCursor::Bounds(*object);
    // Takes the gap between the browse buttons, so both must have been cut from browse before. As
    // a child of root1 the name is hidden together with the details.
    panel.name_Txt = &Widgets::SealedTitle(*panel.root1, browse.Rest(), ItemTexts::SEAL_ARTEFACT);
    LayoutCursor details(area.Top(detailsHeight));
    LabelGrid::Build(*panel.root1, details, Theme::kSheetRowHeight, 2, panel, kMagicValues);
    TabBar::Build(*panel.root1, details.Rest(), panel, kMagicActions);
    panel.root2 = &object->CreateChild("root2");
    panel.root2->rect = panel.root1->rect;
    // Rest() is asked a second time and gives the same strip again, so the notice lands where
    // root1 has its action buttons. They do not clash as long as only one root is active.
    panel.unlock_Txt = &Widgets::Label(*panel.root2, "unlock_Txt", details.Rest(), "", Theme::kNoticeText);
    panel.root2->SetActive(false);
    // Here equip_Txt is a value label and not the button's caption, so the text to match is the
    // one WornState(true) gives. Both pointers are set by the two table calls above, which
    // therefore come first.
    object->AddComponent<StateLook>().AddWhileReads(*panel.equip_Btn, *panel.equip_Txt, ItemTexts::WornState(true),
                                                    Theme::kMutedLook);
    // The list has an object and component of its own inside the panel. Its area is laid out from
    // the child's own bounds, because rects cut from area are in the panel's terms.
    engine::GameObject& entries = object->CreateChild("MagicListPanel");
    entries.rect = area.Rest();
    panel.magicListPanel = &entries.AddComponent<MagicListPanel>();
    ListArea::Build(entries, LayoutCursor::Bounds(entries), *panel.magicListPanel, &MagicListPanel::content, "content",
                    "尚无法宝");
    // The function itself is assigned, without a call, so the list panel can have a new card built
    // for each entry.
    panel.magicListPanel->magic_Prefab = MagicEntry;
    context.AddPanel(std::move(object));
}

void AddMagicWashPanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("MagicWashPanel");
    auto& panel = object->AddComponent<MagicWashPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    panel.name_Txt = &Widgets::SealedTitle(*object, area.Top(Theme::kTitleBandHeight), ItemTexts::SEAL_ARTEFACT);
    DetailSheet::Build(*object, area, panel, kWashValues, kWashActions);
    // The stone's name is joined in from ConstValue, so the hint follows if the item is renamed
    // there.
    Widgets::Label(*object, "hint_Txt", area.Top(Theme::kSheetRowHeight),
                   "每次洗练消耗一颗" + ConstValue::WASHSTONE_PROP + "，重新随机成长", Theme::kHintText);
    auto& outlook = object->AddComponent<WashOutlook>();
    outlook.panel = &panel;
    OutlookCard::Build(*object, area, outlook, kWashOutlook);
    context.AddPanel(std::move(object));
}

// A pill's card: its name and price over the sect level it needs, and the refine button.
std::unique_ptr<engine::GameObject> PillEntry() {
    // Laid out piece by piece, unlike GoodsEntry, because its text fills two lines: Shares(2)
    // halves the label space, the name and price take the upper half and the sect level the lower.
    EntryCard<RefineDanPrefab> card("RefineDanPrefab");
    card.Seal(ItemTexts::SEAL_PILL);
    RefineDanPrefab& entry = card.entry();
    entry.refine_Btn = &Widgets::Button(card.object(), "refine_Btn", card.side(), "炼制");
    const auto lines = LayoutCursor(LayoutCursor::Inset(card.labels(), 0, Theme::kGapLine), 0).Shares(2);
    LabelGrid::Row(card.object(), lines[0], entry, kPillFacts);
    LabelGrid::Row(card.object(), lines[1], entry, kPillNeeds);
    return card.Take();
}

// One line of facts and one button fit the chained calls of EntryCard. The button is passed with
// its member pointer, so the chain also wires buy_Btn.
std::unique_ptr<engine::GameObject> GoodsEntry() {
    EntryCard<SectShopPrefab> card("SectShopPrefab");
    card.Seal(ItemTexts::SEAL_STONE).Labels(kGoodsFacts).SideButton({"buy_Btn", "购买", &SectShopPrefab::buy_Btn});
    return card.Take();
}

// A list of the sect's services: its title, a line under it when given, and the list area.
template <class List>
engine::GameObject& AddServiceList(const ScreenContext& context, const char* name, const char* title,
                                   engine::Template List::*prefab, engine::Template entry, const char* placeholder,
                                   engine::Text* List::*line = nullptr) {
    // List is deduced from the member pointers passed in, so &RefineDanPanel::dan_Prefab is enough
    // to choose the component. The type must also have a member called content, which is used by
    // name below.
    auto object = Widgets::PanelRoot(name);
    auto& list = object->template AddComponent<List>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    Widgets::Label(*object, "title_Txt", area.Top(Theme::kTitleBandHeight), title, Theme::kTitleText);
    // Only the refining list passes a line. For the shop the pointer is null, no band is cut, and
    // the list area starts right under the title.
    if (line)
        list.*line =
            &Widgets::Label(*object, "refineamount_Txt", area.Top(Theme::kSheetRowHeight), "", Theme::kHintText);
    ListArea::Build(*object, area.Rest(), list, &List::content, "content", placeholder);
    list.*prefab = std::move(entry);
    return context.AddPanel(std::move(object));
}

// An amount panel is the amount dialog over the panel area: the item's name as its title, the
// count, the gold it costs, the gold held and the most it buys, and buy (muted above that most)
// and back, over the list it was opened from.
template <class Panel>
void AddGoodsAmountPanel(const ScreenContext& context, engine::GameObject& openedFrom, const char* name,
                         const char* hint, const char* buy, int32_t (*most)(const Panel&), const char* unit) {
    auto object = Widgets::ClearPanelRoot(name);
    auto& panel = object->template AddComponent<Panel>();
    engine::Text& held = AmountDialog::Build(*object, panel, openedFrom,
                                             {
                                                 .title = {"name_Txt", "", &Panel::name_Txt},
                                                 .amount = {"inputField", hint, &Panel::inputField},
                                                 .preview = {"gold_Txt", "", &Panel::gold_Txt, Theme::kAccentText},
                                                 .confirm = {"buy_Btn", buy, &Panel::buy_Btn},
                                                 .cancel = {"back_Btn", "返回", &Panel::back_Btn},
                                             });
    // These callbacks outlive this call. The panel is captured by reference and belongs to the
    // object moved into the scene below, whose address the move leaves alone; buy and unit are
    // kept as bare pointers, so callers must pass string literals or something that lives as long.
    object->template AddComponent<HoldingsLook>().Add(held, [&panel, most, buy, unit] {
        return HoldingLines::Goods(UserConfig::Instance().Gold(), most(panel), buy, unit);
    });
    // The limit is worked out at each call and not stored, so it follows the gold and the item
    // chosen. With a most of 3, a count of 3 leaves the button alone and 4 mutes it.
    AmountDialog::MuteAbove(*object, *panel.inputField, *panel.buy_Btn, [&panel, most] { return most(panel); });
    context.AddPanel(std::move(object));
}

// The most the gold (and today's refinings) let the player take of the dialog's item.
int32_t MostRefined(const DanAmountPanel& panel) {
    // While the dialog has no item its config is null and the answer is 0, so a count of 1 is
    // already above the limit.
    return panel.GetDanConfig() ? Means::MostRefined(UserConfig::Instance(), *panel.GetDanConfig()) : 0;
}

// Has the same shape as MostRefined, a plain function taking the panel, so that either can be the
// most of AddGoodsAmountPanel.
int32_t MostGoods(const SectShopAmountPanel& panel) {
    return panel.GetPropConfig() ? Means::MostGoods(UserConfig::Instance(), *panel.GetPropConfig()) : 0;
}

}  // namespace

void BuildSectScreens(const ScreenContext& context) {
    AddSectPanel(context);
    AddCavePanel(context);
    AddMagicPanel(context);
    AddMagicWashPanel(context);
    // The objects returned by these two calls are what the dialogs below are opened from, so the
    // lists have to be built first.
    engine::GameObject& refining = AddServiceList(context, "RefineDanPanel", "炼丹", &RefineDanPanel::dan_Prefab,
                                                  PillEntry, "丹方尚未传下", &RefineDanPanel::refineamount_Txt);
    engine::GameObject& shop =
        AddServiceList(context, "SectShopPanel", "宗门商店", &SectShopPanel::shop_Prefab, GoodsEntry, "商店尚无货物");
    AddGoodsAmountPanel<DanAmountPanel>(context, refining, "DanAmountPanel", "炼制的数量", "炼制", MostRefined, "颗");
    AddGoodsAmountPanel<SectShopAmountPanel>(context, shop, "SectShopAmountPanel", "购买的数量", "购买", MostGoods,
                                             "个");
}
