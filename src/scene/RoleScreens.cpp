#include "scene/RoleScreens.h"

#include <array>
#include <memory>
#include <string>

#include "game/panel/panel1/RolePanel.h"
#include "game/panel/panel3/RoleCultivationPanel.h"
#include "game/panel/panel3/RoleEpPanel.h"
#include "game/tool/ConstValue.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/PillPanelScreen.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

constexpr LabelField<RolePanel> kHeader[] = {
    {"name_Txt", "", &RolePanel::name_Txt, {Theme::kTextLarge, Theme::kGold, engine::TextAlign::MiddleLeft}},
    {"grade_Txt", "", &RolePanel::grade_Txt},
    {"aggressivity_Txt", "", &RolePanel::aggressivity_Txt, {.alignment = engine::TextAlign::MiddleRight}},
};

constexpr TextStyle kValueStyle{Theme::kText, Theme::kParchment, engine::TextAlign::MiddleLeft};
constexpr TextStyle kCostStyle{Theme::kTextSmall, Theme::kParchmentDim, engine::TextAlign::MiddleLeft};
constexpr TextStyle kPriceStyle{Theme::kTextSmall, Theme::kGold, engine::TextAlign::MiddleLeft};

// One action of the character sheet: the value it grows, under it what it costs (a fixed text,
// or the label the panel writes the price into), and its button at the right.
struct Action {
    LabelField<RolePanel> value;
    std::string cost;
    LabelField<RolePanel> price;
    ButtonField<RolePanel> button;
};

std::array<Action, 6> Actions() {
    const std::string spend = "消耗";
    return {{
        {{"ep_Txt", "", &RolePanel::ep_Txt}, spend + ConstValue::ZHENYUAN_DAN + "，每颗经验+" +
                                                  std::to_string(RoleEpPanel::EP_PER_PILL),
         {}, {"ep_Btn", "服丹", &RolePanel::ep_Btn}},
        {{"state_Txt", "", &RolePanel::state_Txt}, spend + ConstValue::ZHUJI_DAN + "×1与本境修为",
         {}, {"state_Btn", "突破", &RolePanel::state_Btn}},
        {{"passive_Txt", "", &RolePanel::passive_Txt}, "",
         {"passivegold_Txt", "", &RolePanel::passivegold_Txt, kPriceStyle},
         {"passive_up_Btn", "提升", &RolePanel::passive_up_Btn}},
        {{"soul_Txt", "", &RolePanel::soul_Txt}, spend + ConstValue::SHENHUN_DAN + "×1，提升一阶",
         {}, {"soul_up_Btn", "凝魂", &RolePanel::soul_up_Btn}},
        {{"con_Txt", "", &RolePanel::con_Txt}, spend + ConstValue::XIUSUI_DAN + "×1，随机重塑",
         {}, {"con_up_Btn", "洗髓", &RolePanel::con_up_Btn}},
        {{"cul_Txt", "", &RolePanel::cul_Txt}, spend + ConstValue::HUANGLONG_DAN + "，每颗修为+" +
                                                   std::to_string(RoleCultivationPanel::CUL_PER_PILL),
         {}, {"cul_up_Btn", "服丹", &RolePanel::cul_up_Btn}},
    }};
}

// A card holding the value over its cost at the left and the action's button at the right.
void AddActionRow(engine::GameObject& parent, engine::Rect band, RolePanel& panel, const Action& action) {
    engine::GameObject& row = Widgets::Card(parent, std::string(action.value.name) + "_row", band);
    LayoutCursor inside(LayoutCursor::Inset({0, 0, band.w, band.h}, Theme::kMargin, Theme::kGapLine), 0);
    action.button.Wire(panel, Widgets::Button(row, action.button.name,
                                              LayoutCursor::Centre(inside.Right(Theme::kSideButtonWidth),
                                                                   Theme::kSideButtonWidth, Theme::kButtonHeight),
                                              action.button.caption));
    LayoutCursor text(inside.Rest(), 0);
    action.value.Wire(panel, Widgets::Label(row, action.value.name, text.Top(inside.Rest().h / 2), "", kValueStyle));
    if (action.price.name)
        action.price.Wire(panel, Widgets::Label(row, action.price.name, text.Rest(), "", action.price.style));
    else
        Widgets::Label(row, "cost_Txt", text.Rest(), action.cost, kCostStyle);
}

void AddRolePanel(const ScreenContext& context) {
    auto object = Widgets::Detached("RolePanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight},
                                    Theme::kInkRaised);
    auto& panel = object->AddComponent<RolePanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    const auto header = LayoutCursor::Split(area.Top(Theme::kTitleBandHeight), std::size(kHeader));
    for (size_t i = 0; i < std::size(kHeader); ++i)
        kHeader[i].Wire(panel, Widgets::Label(*object, kHeader[i].name, header[i], "", kHeader[i].style));
    const std::array<Action, 6> actions = Actions();
    const float rowHeight = (area.Rest().h - Theme::kGap * (actions.size() - 1)) / actions.size();
    for (const Action& action : actions) AddActionRow(*object, area.Top(rowHeight), panel, action);
    context.AddPanel(std::move(object));
}

}  // namespace

void BuildRoleScreens(const ScreenContext& context) {
    AddRolePanel(context);
    AddPillPanel<RoleEpPanel>(context, "RoleEpPanel", "服用" + ConstValue::ZHENYUAN_DAN + "的数量", "服用");
    AddPillPanel<RoleCultivationPanel>(context, "RoleCultivationPanel", "服用" + ConstValue::HUANGLONG_DAN + "的数量",
                                      "服用");
}
