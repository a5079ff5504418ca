#include "game/prefab/EquipmentPrefab.h"

#include <string>

#include "game/manager/UIManager.h"
#include "game/panel/panel2/EquipmentAttributePanel.h"
#include "game/tool/ItemTexts.h"

void EquipmentPrefab::SetEquipmentConfig(std::shared_ptr<EquipmentConfig> equipment) {
    equipmentConfig = std::move(equipment);
    name_Txt->text = equipmentConfig->name.value_or("");
    equip_Txt->text = equipmentConfig->isequip ? ItemTexts::WORN : "";
    grade_Txt->text = "lv" + std::to_string(equipmentConfig->grade);
    if (const auto color = ItemTexts::GradeColor(static_cast<int32_t>(equipmentConfig->quality))) name_Txt->color = *color;
    ItemTexts::TintSeal(seal, static_cast<int32_t>(equipmentConfig->quality));
}

void EquipmentPrefab::Awake() {
    t_Btn->AddListener([this] {
        UIManager::Instance()
            ->ShowPanel<EquipmentAttributePanel>(PanelType::EquipmentAttribute)
            .SetEquipmentConfig(equipmentConfig);
    });
}
