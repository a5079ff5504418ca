#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/EquipmentConfig.h"
#include "game/prefab/BasePrefab.h"

// One weapon of the bag's equipment list: its name in its quality's colour, whether it is worn,
// and its level; a tap opens the weapon's detail panel. EquipmentPanel makes one per weapon.
class EquipmentPrefab : public BasePrefab {
public:
    PrefabType prefabType() const override { return PrefabType::Equipment; }

    const std::shared_ptr<EquipmentConfig>& GetEquipmentConfig() const { return equipmentConfig; }
    // Keeps the profile's record itself and redraws every label from it.
    void SetEquipmentConfig(std::shared_ptr<EquipmentConfig> equipment);

    void Awake() override;

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::GameObject* seal = nullptr;  // the seal of its kind, in its grade's colour
    engine::Text* equip_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Button* t_Btn = nullptr;

private:
    std::shared_ptr<EquipmentConfig> equipmentConfig;
};
