#include "scene/RoleScreens.h"

#include <array>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/InputField.h"
#include "game/panel/panel1/RolePanel.h"
#include "game/panel/panel3/RoleCultivationPanel.h"
#include "game/panel/panel3/RoleEpPanel.h"
#include "game/tool/ConstValue.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// Every object carrying a behaviour is built off the scene, its fields wired, and only then put
// under the panel area: it wakes there with everything in place.
namespace {

constexpr float kInnerWidth = Theme::kCanvasWidth - 2 * Theme::kMargin;

std::unique_ptr<engine::GameObject> NewPanelObject(std::string name) {
    auto object = std::make_unique<engine::GameObject>(std::move(name));
    object->rect = {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight};
    object->AddComponent<engine::Image>().color = Theme::kInkRaised;
    return object;
}

// One action of the character sheet: the value it grows, what it costs, and its button.
struct Action {
    const char* valueName;
    engine::Text* RolePanel::*value;
    std::string cost;
    const char* buttonName;
    const char* caption;
    engine::Button* RolePanel::*button;
};

void AddRolePanel(const ScreenContext& context) {
    auto object = NewPanelObject("RolePanel");
    auto& panel = object->AddComponent<RolePanel>();
    const float gap = 12;
    const float headerHeight = 120;
    const float third = (kInnerWidth - 2 * gap) / 3;
    float y = Theme::kMargin;
    panel.name_Txt = &Widgets::Label(*object, "name_Txt", {Theme::kMargin, y, third, headerHeight}, "",
                                     Theme::kTextLarge, Theme::kGold, engine::TextAlign::MiddleLeft);
    panel.grade_Txt = &Widgets::Label(*object, "grade_Txt", {Theme::kMargin + third + gap, y, third, headerHeight}, "");
    panel.aggressivity_Txt = &Widgets::Label(*object, "aggressivity_Txt",
                                             {Theme::kMargin + 2 * (third + gap), y, third, headerHeight}, "",
                                             Theme::kText, Theme::kParchment, engine::TextAlign::MiddleRight);
    y += headerHeight + gap;

    const std::array<Action, 6> actions = {{
        {"ep_Txt", &RolePanel::ep_Txt, "消耗" + ConstValue::ZHENYUAN_DAN, "ep_Btn", "服丹", &RolePanel::ep_Btn},
        {"state_Txt", &RolePanel::state_Txt, "消耗" + ConstValue::ZHUJI_DAN + "×1与修为", "state_Btn", "突破",
         &RolePanel::state_Btn},
        {"passive_Txt", &RolePanel::passive_Txt, "", "passive_up_Btn", "提升", &RolePanel::passive_up_Btn},
        {"soul_Txt", &RolePanel::soul_Txt, "消耗" + ConstValue::SHENHUN_DAN + "×1", "soul_up_Btn", "凝魂",
         &RolePanel::soul_up_Btn},
        {"con_Txt", &RolePanel::con_Txt, "消耗" + ConstValue::XIUSUI_DAN + "×1，随机重塑", "con_up_Btn", "洗髓",
         &RolePanel::con_up_Btn},
        {"cul_Txt", &RolePanel::cul_Txt, "消耗" + ConstValue::HUANGLONG_DAN, "cul_up_Btn", "服丹",
         &RolePanel::cul_up_Btn},
    }};
    const float rowHeight = (Theme::kPanelAreaHeight - y - Theme::kMargin - gap * (actions.size() - 1)) / actions.size();
    const float buttonWidth = 240;
    const float textWidth = kInnerWidth - buttonWidth - 3 * Theme::kMargin;
    for (const Action& action : actions) {
        engine::GameObject& row = Widgets::Box(*object, std::string(action.valueName) + "_row",
                                               {Theme::kMargin, y, kInnerWidth, rowHeight}, Theme::kInkDeep);
        row.GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
        const float half = rowHeight / 2;
        panel.*action.value = &Widgets::Label(row, action.valueName, {Theme::kMargin, 8, textWidth, half}, "",
                                              Theme::kText, Theme::kParchment, engine::TextAlign::MiddleLeft);
        if (action.button == &RolePanel::passive_up_Btn)
            panel.passivegold_Txt = &Widgets::Label(row, "passivegold_Txt", {Theme::kMargin, half, textWidth, half - 8},
                                                    "", Theme::kTextSmall, Theme::kGold, engine::TextAlign::MiddleLeft);
        else
            Widgets::Label(row, "cost_Txt", {Theme::kMargin, half, textWidth, half - 8}, action.cost, Theme::kTextSmall,
                           Theme::kParchmentDim, engine::TextAlign::MiddleLeft);
        panel.*action.button = &Widgets::Button(
            row, action.buttonName,
            {kInnerWidth - buttonWidth - Theme::kMargin, (rowHeight - Theme::kButtonHeight) / 2, buttonWidth,
             Theme::kButtonHeight},
            action.caption);
        y += rowHeight + gap;
    }
    context.AddPanel(std::move(object));
}

template <class Panel>
void AddPillPanel(const ScreenContext& context, std::string name, const std::string& pill) {
    auto object = NewPanelObject(std::move(name));
    auto& panel = object->template AddComponent<Panel>();
    float y = Theme::kMargin;
    Widgets::Label(*object, "title_Txt", {Theme::kMargin, y, kInnerWidth, 88}, "服用" + pill, Theme::kTextLarge, Theme::kGold);
    y += 88;
    panel.name_Txt = &Widgets::Label(*object, "name_Txt", {Theme::kMargin, y, kInnerWidth, 72}, "");
    y += 72 + Theme::kMargin;
    Widgets::Label(*object, "hint_Txt", {Theme::kMargin, y, kInnerWidth, 60}, "服用的数量", Theme::kText,
                   Theme::kParchmentDim);
    y += 60;
    engine::GameObject& field = Widgets::Box(*object, "inputField", {Theme::kMargin, y, kInnerWidth, Theme::kButtonHeight},
                                             Theme::kInkDeep);
    field.GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
    auto& fieldText = field.AddComponent<engine::Text>();
    fieldText.fontSize = Theme::kTextLarge;
    fieldText.color = Theme::kParchment;
    auto& input = field.AddComponent<engine::InputField>();
    input.contentType = engine::InputContent::IntegerNumber;
    input.placeholder = "输入数量";
    panel.inputField = &input;
    y += Theme::kButtonHeight + Theme::kMargin;
    panel.get_Txt = &Widgets::Label(*object, "get_Txt", {Theme::kMargin, y, kInnerWidth, 72}, "", Theme::kText,
                                    Theme::kGold);
    y += 72 + Theme::kMargin;
    const float half = (kInnerWidth - Theme::kMargin) / 2;
    panel.back_Btn = &Widgets::Button(*object, "back_Btn", {Theme::kMargin, y, half, Theme::kButtonHeight}, "返回",
                                      Theme::kJadeDeep);
    panel.use_Btn = &Widgets::Button(*object, "use_Btn", {2 * Theme::kMargin + half, y, half, Theme::kButtonHeight},
                                     "服用");
    context.AddPanel(std::move(object));
}

}  // namespace

void BuildRoleScreens(const ScreenContext& context) {
    AddRolePanel(context);
    AddPillPanel<RoleEpPanel>(context, "RoleEpPanel", ConstValue::ZHENYUAN_DAN);
    AddPillPanel<RoleCultivationPanel>(context, "RoleCultivationPanel", ConstValue::HUANGLONG_DAN);
}
