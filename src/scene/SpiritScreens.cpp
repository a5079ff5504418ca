/*
 * Builds the spirit list, the detail of one spirit and the pill panel for feeding it. Tables pair
 * object names with panel members, and the shared widget builders use them to create the controls
 * and wire them up. Each panel is cut from its root with a LayoutCursor, strip after strip, before
 * the context takes it over. The detail is built ahead of the pill panel, which needs a reference
 * to it.
 */
#include "scene/SpiritScreens.h"

#include <iterator>
#include <memory>
#include <string>

#include "game/config/UserConfig.h"
#include "game/panel/panel1/SpiritPanel.h"
#include "game/panel/panel2/SpiritAttributePanel.h"
#include "game/panel/panel3/SpiritEpPanel.h"
#include "game/prefab/SpiritPrefab.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "scene/EntryCard.h"
#include "scene/Field.h"
#include "scene/LabelGrid.h"
#include "scene/LayoutCursor.h"
#include "scene/ListArea.h"
#include "scene/PillPanelScreen.h"
#include "scene/StateLook.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

constexpr TextStyle kLeft = Theme::kHeadingText.Left();

// A spirit's name takes body text, as the bag's names do, so that four characters fit on one line
// in the cell the seal leaves it.
constexpr LabelField<SpiritPrefab> kSpiritLabels[] = {
    {"name_Txt", "", &SpiritPrefab::name_Txt, Theme::kValueText.Left()},
    {"grade_Txt", "", &SpiritPrefab::grade_Txt},
    {"equip_Txt", "", &SpiritPrefab::equip_Txt, Theme::kAccentText},
};

// The detail's values, two to a line.
constexpr LabelField<SpiritAttributePanel> kSpiritValues[] = {
    {"grade_Txt", "", &SpiritAttributePanel::grade_Txt, kLeft},
    {"quality_Txt", "", &SpiritAttributePanel::quality_Txt, kLeft},
    {"qualification_Txt", "", &SpiritAttributePanel::qualification_Txt, kLeft},
    {"aggressivity_Txt", "", &SpiritAttributePanel::aggressivity_Txt, kLeft},
    {"ep_Txt", "", &SpiritAttributePanel::ep_Txt, kLeft},
    {"sell_Txt", "", &SpiritAttributePanel::sell_Txt, kLeft},
    {"equip_Txt", "", &SpiritAttributePanel::equip_Txt, kLeft},
};
constexpr size_t kValuesPerLine = 2;

// The order matters: the detail panel matches these by index with kActionHints and puts the hints'
// columns under the buttons.
constexpr ButtonField<SpiritAttributePanel> kSpiritActions[] = {
    {"equip_Btn", "出战", &SpiritAttributePanel::equip_Btn},
    {"ep_Btn", "喂养", &SpiritAttributePanel::ep_Btn},
    {"qualification_Btn", "重塑资质", &SpiritAttributePanel::qualification_Btn},
    {"sell_Btn", "出售", &SpiritAttributePanel::sell_Btn},
};
// What each action spends or asks, under its button.
constexpr const char* kActionHints[] = {"替换出战精灵", "消耗聚灵丹", "消耗补天丹", "换取金币"};
// Catches an action added without its hint; it cannot notice two hints swapped, so both lists have
// to be reordered together.
static_assert(std::size(kActionHints) == std::size(kSpiritActions));

std::unique_ptr<engine::GameObject> SpiritEntry() {
    EntryCard<SpiritPrefab> card("SpiritPrefab");
    card.Seal(ItemTexts::SEAL_SPIRIT, &SpiritPrefab::seal)
        .Labels(kSpiritLabels)
        .SideButton({"t_Btn", "详情", &SpiritPrefab::t_Btn});
    return card.Take();
}

// The button takes its width from the right of the top strip first, and the capacity label gets
// whatever is left, so widening the button narrows the label.
void AddSpiritPanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("SpiritPanel");
    auto& panel = object->AddComponent<SpiritPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    LayoutCursor top(area.Top(Theme::kButtonHeight));
    panel.buy_Btn = &Widgets::Button(*object, "buy_Btn", top.Right(Theme::kWideButtonWidth),
                                     "购买精灵 " + std::to_string(UserConfig::SPIRIT_PRICE) + "钻石");
    panel.capacity_Txt = &Widgets::Label(*object, "capacity_Txt", top.Rest(), "", Theme::kTitleText.Left());
    ListArea::Build(*object, area.Rest(), panel, &SpiritPanel::content, "content", "还没有精灵，去商城抽取吧",
                    Theme::kNoticeText);
    // The function is handed over uncalled, so a card is built when the panel's prefab is invoked,
    // not here.
    panel.prefab = SpiritEntry;
    context.AddPanel(std::move(object));
}

engine::GameObject& AddSpiritAttributePanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("SpiritAttributePanel");
    auto& panel = object->AddComponent<SpiritAttributePanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    LayoutCursor title(area.Top(Theme::kButtonHeight));
    panel.cancel_Btn =
        &Widgets::Button(*object, "cancel_Btn", title.Right(Theme::kSideButtonWidth), "返回", Theme::kJadeDeep);
    panel.name_Txt = &Widgets::SealedTitle(*object, title.Rest(), ItemTexts::SEAL_SPIRIT, Theme::kTitleText.Left());
    // SealedTitle returns the label alone, so the seal beside it is fetched by name once the title
    // exists.
    panel.seal = object->Find("seal");
    // Strips taken from the bottom stack upwards: the hints are cut first and lie lowest, the
    // buttons cut next stand above them, and the values get the rest.
    const auto hints = LayoutCursor::Split(area.Bottom(Theme::kSheetRowHeight), std::size(kActionHints));
    for (size_t i = 0; i < hints.size(); ++i)
        Widgets::Label(*object, std::string(kSpiritActions[i].name) + "_hint", hints[i], kActionHints[i],
                       Theme::kHintText);
    TabBar::Build(*object, area.Bottom(Theme::kButtonHeight), panel, kSpiritActions);
    engine::GameObject& sheet = Widgets::Card(*object, "values", area.Rest());
    LayoutCursor lines = LayoutCursor::Inside(sheet);
    // Seven values at two to a line make four lines, the last holding one.
    LabelGrid::Fill(sheet, lines, kValuesPerLine, panel, kSpiritValues);
    auto& look = object->AddComponent<StateLook>();
    // These looks dereference equip_Btn and ep_Btn, set by the TabBar, and equip_Txt and ep_Txt,
    // set by the LabelGrid, so they must follow both. The prefix belongs to the text being
    // matched: if the panel words its state differently, the button no longer mutes.
    look.AddWhileReads(*panel.equip_Btn, *panel.equip_Txt, "状态:" + ConstValue::SPIRIT_DEPLOYED, Theme::kMutedLook);
    look.AddWhileReads(*panel.ep_Btn, *panel.ep_Txt, ConstValue::EXPERIENCE_AT_TOP, Theme::kMutedLook);
    return context.AddPanel(std::move(object));
}

}  // namespace

void BuildSpiritScreens(const ScreenContext& context) {
    AddSpiritPanel(context);
    // The reference stays usable after the panel's ownership has moved to the context, and the
    // pill panel is built with it.
    engine::GameObject& detail = AddSpiritAttributePanel(context);
    AddPillPanel<SpiritEpPanel>(context, detail, "SpiritEpPanel", ConstValue::JULING_DAN, "喂养");
}
