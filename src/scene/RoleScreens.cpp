#include "scene/RoleScreens.h"

#include <array>
#include <memory>
#include <string>

#include "game/config/UserConfig.h"
#include "game/guide/HoldingLines.h"
#include "game/guide/HoldingsLook.h"
#include "game/panel/panel1/RolePanel.h"
#include "game/panel/panel3/RoleCultivationPanel.h"
#include "game/panel/panel3/RoleEpPanel.h"
#include "game/rules/Means.h"
#include "game/rules/PillYield.h"
#include "game/tool/ConstValue.h"
#include "scene/CardSlots.h"
#include "scene/Field.h"
#include "scene/LabelGrid.h"
#include "scene/LayoutCursor.h"
#include "scene/PillPanelScreen.h"
#include "scene/Theme.h"
#include "scene/ValueFlash.h"
#include "scene/Widgets.h"

namespace {

constexpr LabelField<RolePanel> kHeader[] = {
    {"name_Txt", "", &RolePanel::name_Txt, Theme::kTitleText.Left()},
    {"grade_Txt", "", &RolePanel::grade_Txt},
    {"aggressivity_Txt", "", &RolePanel::aggressivity_Txt, Theme::kValueText.Right()},
};

// One action of the character sheet: the value it grows, under it what it costs (a fixed text,
// or the label the panel writes the price into) and how many the player holds of the pill it
// spends, and its button at the right.
struct Action {
    LabelField<RolePanel> value;
    std::string cost;
    LabelField<RolePanel> price;
    ButtonField<RolePanel> button;
    const std::string* pill = nullptr;
    bool nextRealm = false;  // the breakthrough's: the next realm and its chance at the value's right
};

std::array<Action, 6> Actions() {
    const std::string spend = "消耗";
    return {{
        {{"ep_Txt", "", &RolePanel::ep_Txt},
         spend + ConstValue::ZHENYUAN_DAN + "，每颗经验+" + std::to_string(PillYield::ROLE_EP),
         {},
         {"ep_Btn", "服丹", &RolePanel::ep_Btn},
         &ConstValue::ZHENYUAN_DAN},
        {{"state_Txt", "", &RolePanel::state_Txt},
         spend + ConstValue::ZHUJI_DAN + "×1与本境修为",
         {},
         {"state_Btn", "突破", &RolePanel::state_Btn},
         &ConstValue::ZHUJI_DAN,
         true},
        {{"passive_Txt", "", &RolePanel::passive_Txt},
         "",
         {"passivegold_Txt", "", &RolePanel::passivegold_Txt, Theme::kPriceText.Left()},
         {"passive_up_Btn", "提升", &RolePanel::passive_up_Btn}},
        {{"soul_Txt", "", &RolePanel::soul_Txt},
         spend + ConstValue::SHENHUN_DAN + "×1，提升一阶",
         {},
         {"soul_up_Btn", "凝魂", &RolePanel::soul_up_Btn},
         &ConstValue::SHENHUN_DAN},
        {{"con_Txt", "", &RolePanel::con_Txt},
         spend + ConstValue::XIUSUI_DAN + "×1，随机重塑",
         {},
         {"con_up_Btn", "洗髓", &RolePanel::con_up_Btn},
         &ConstValue::XIUSUI_DAN},
        {{"cul_Txt", "", &RolePanel::cul_Txt},
         spend + ConstValue::HUANGLONG_DAN + "，每颗修为+" + std::to_string(PillYield::CULTIVATION),
         {},
         {"cul_up_Btn", "服丹", &RolePanel::cul_up_Btn},
         &ConstValue::HUANGLONG_DAN},
    }};
}

// A card holding the value over its cost at the left, the pills held at the cost's right (and
// the next realm at the value's right), and the action's button at the right.
void AddActionRow(engine::GameObject& parent, engine::Rect band, RolePanel& panel, const Action& action,
                  HoldingsLook& holdings) {
    engine::GameObject& row = Widgets::Card(parent, std::string(action.value.name) + "_row", band);
    const CardSlots slots = CardSlots::Of(LayoutCursor::Bounds(row));
    action.button.Wire(panel, Widgets::Button(row, action.button.name, slots.side, action.button.caption));
    const auto lines = LayoutCursor(LayoutCursor::Inset(slots.labels, 0, Theme::kGapLine), 0).Shares(2);
    LayoutCursor value(lines[0], Theme::kGap);
    if (action.nextRealm)
        holdings.Add(Widgets::Label(row, "next_Txt", value.Right(Theme::kNextRealmWidth), "", Theme::kHintText.Right()),
                     [] { return HoldingLines::NextRealm(*UserConfig::Instance().Role()); });
    action.value.Wire(panel, Widgets::Label(row, action.value.name, value.Rest(), "", Theme::kValueText.Left()));
    LayoutCursor cost(lines[1], Theme::kGap);
    if (action.pill) {
        const std::string& pill = *action.pill;
        holdings.Add(Widgets::Label(row, "held_Txt", cost.Right(Theme::kHeldWidth), "", Theme::kHintText.Right()),
                     [&pill] { return HoldingLines::Held(Means::PillsHeld(UserConfig::Instance(), pill)); });
    }
    if (action.price.name)
        action.price.Wire(panel, Widgets::Label(row, action.price.name, cost.Rest(), "", action.price.style));
    else
        Widgets::Label(row, "cost_Txt", cost.Rest(), action.cost, Theme::kHintText.Left());
}

engine::GameObject& AddRolePanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("RolePanel");
    auto& panel = object->AddComponent<RolePanel>();
    // Six rows of a button each fill the panel: its bands stand closer than other panels', so each
    // row keeps a margin around its button.
    LayoutCursor area(LayoutCursor::Inset(LayoutCursor::Bounds(*object), Theme::kMargin, Theme::kGap), Theme::kGapLine);
    LabelGrid::Row(*object, area.Top(Theme::kSheetRowHeight), panel, kHeader);
    const std::array<Action, 6> actions = Actions();
    const auto rows = area.Shares(actions.size());
    auto& holdings = object->AddComponent<HoldingsLook>();
    for (size_t i = 0; i < actions.size(); ++i) AddActionRow(*object, rows[i], panel, actions[i], holdings);
    auto& flash = object->AddComponent<ValueFlash>();
    for (engine::Text* value : {panel.grade_Txt, panel.aggressivity_Txt, panel.ep_Txt, panel.state_Txt,
                                panel.passive_Txt, panel.soul_Txt, panel.con_Txt, panel.cul_Txt})
        flash.Add(*value, Theme::kFlash, Theme::kFlashSeconds);
    return context.AddPanel(std::move(object));
}

}  // namespace

void BuildRoleScreens(const ScreenContext& context) {
    engine::GameObject& role = AddRolePanel(context);
    AddPillPanel<RoleEpPanel>(context, role, "RoleEpPanel", ConstValue::ZHENYUAN_DAN, "服用");
    AddPillPanel<RoleCultivationPanel>(context, role, "RoleCultivationPanel", ConstValue::HUANGLONG_DAN, "服用");
}
