/*
 * Turns a weapon record into the worn mark, level text and colour number that DrawUse paints, and
 * hands the same shared record to the attribute panel when its detail is opened.
 */
#include "game/prefab/EquipmentPrefab.h"

#include <string>

#include "game/manager/UIManager.h"
#include "game/panel/panel2/EquipmentAttributePanel.h"
#include "game/tool/ItemTexts.h"

void EquipmentPrefab::Draw(const EquipmentConfig& equipment) {
    DrawUse(equipment.isequip ? ItemTexts::WORN : "", "lv" + std::to_string(equipment.grade),
            static_cast<int32_t>(equipment.quality));
}

void EquipmentPrefab::OpenDetail(const std::shared_ptr<EquipmentConfig>& equipment) {
    UIManager::Instance()
        ->ShowPanel<EquipmentAttributePanel>(PanelType::EquipmentAttribute)
        .SetEquipmentConfig(equipment);
}
