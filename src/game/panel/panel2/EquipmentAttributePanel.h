#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/EquipmentConfig.h"
#include "game/panel/panel2/ItemAttributePanel.h"

// The detail of one weapon of the bag: beside the shared labels its level, strengthening and
// attack; it is worn, upgraded with a spare copy, or strengthened with a stone. A weapon entry of
// the bag opens it; the profile's upgrade writes the weapon into it again.
class EquipmentAttributePanel : public ItemAttributePanel {
public:
    PanelType panelType() const override { return PanelType::EquipmentAttribute; }

    // Set by the scene.
    engine::Text* grade_Txt = nullptr;
    engine::Text* strengthgrade_Txt = nullptr;
    engine::Text* aggressivity_Txt = nullptr;
    engine::Button* strengthen_Btn = nullptr;

    const std::shared_ptr<EquipmentConfig>& GetEquipmentConfig() const { return equipmentConfig; }
    // Keeps the profile's record itself and fills every label from it.
    void SetEquipmentConfig(std::shared_ptr<EquipmentConfig> equipment);

protected:
    // Strengthens it.
    void OnImprove() override;
    engine::Button* ImproveButton() const override { return strengthen_Btn; }
    void OnEquip() override;
    void OnUpGrade() override;
    // Back to the bag's weapon list.
    void OnCancel() override;

private:
    std::shared_ptr<EquipmentConfig> equipmentConfig;
};
