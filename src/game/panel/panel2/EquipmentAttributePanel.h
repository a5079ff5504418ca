#pragma once
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/EquipmentConfig.h"
#include "game/panel/BasePanel.h"

// The detail of one weapon of the bag: its level, copies, quality, strengthening and attack, and
// the buttons to wear it, upgrade it with a spare copy, strengthen it with a stone, or go back.
// A weapon entry of the bag opens it; the profile's upgrade writes the weapon into it again.
class EquipmentAttributePanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::EquipmentAttribute; }

    // Keeps the profile's record itself and fills every label from it.
    void SetEquipmentConfig(std::shared_ptr<EquipmentConfig> equipment);

    void Awake() override;

    // Set by the scene.
    engine::Button* equip_Btn = nullptr;
    engine::Button* up_Btn = nullptr;
    engine::Button* strengthen_Btn = nullptr;
    engine::Button* cancel_Btn = nullptr;
    engine::Text* name_Txt = nullptr;
    engine::GameObject* seal = nullptr;  // the seal of its kind, in its grade's colour
    engine::Text* grade_Txt = nullptr;
    engine::Text* amount_Txt = nullptr;
    engine::Text* type_Txt = nullptr;
    engine::Text* strengthgrade_Txt = nullptr;
    engine::Text* aggressivity_Txt = nullptr;
    engine::Text* equip_Txt = nullptr;
    engine::Text* about_Txt = nullptr;  // the item's description
    engine::Text* needs_Txt = nullptr;  // what its actions ask, and what the player holds of it

private:
    void OnEquip();
    void OnUpGrade();
    void OnStrengthen();
    void OnCancel();

    std::shared_ptr<EquipmentConfig> equipmentConfig;
};
