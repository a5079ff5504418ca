#pragma once
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "game/panel/BasePanel.h"
#include "game/panel/panel1/BagType.h"
#include "game/panel/panel1/EquipmentPanel.h"
#include "game/panel/panel1/PropPanel.h"
#include "game/panel/panel1/SkillPanel.h"
#include "game/panel/panel2/DanPanel.h"

// The bag: four tabs, each showing one list of the player's items (weapons, techniques, props,
// pills), one list at a time. The navigation bar shows it; the profile and the item panels reach
// its lists through it to keep them in step.
class BagPanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::Bag; }

    // Hides the list of that tab; std::runtime_error "面板显示错误" for a value outside BagType.
    void FalsePanel(BagType bagType);

    // The first showing attaches the four tab handlers.
    void Awake() override;

    // Set by the scene.
    engine::Button* equipment_Btn = nullptr;
    engine::Button* skill_Btn = nullptr;
    engine::Button* prop_Btn = nullptr;
    engine::Button* dan_Btn = nullptr;
    EquipmentPanel* equipmentPanel = nullptr;
    SkillPanel* skillPanel = nullptr;
    PropPanel* propPanel = nullptr;
    DanPanel* danPanel = nullptr;

private:
    // Hides the list shown now, shows the tab's own and makes it the current tab.
    void ShowTab(BagType bagType);
    engine::GameObject& ListOf(BagType bagType) const;

    BagType thisType = BagType::Equipment;
};
