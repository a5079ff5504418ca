#pragma once
#include <memory>
#include <utility>

#include "game/config/EquipmentConfig.h"
#include "game/prefab/InUseEntry.h"

// One weapon of the bag's equipment list: its name in its quality's colour, whether it is worn,
// and its level; a tap opens the weapon's detail panel. EquipmentPanel makes one per weapon.
class EquipmentPrefab : public InUseEntry<EquipmentConfig> {
public:
    PrefabType prefabType() const override { return PrefabType::Equipment; }

    const std::shared_ptr<EquipmentConfig>& GetEquipmentConfig() const { return record(); }
    // Keeps the profile's record itself and redraws every label from it.
    void SetEquipmentConfig(std::shared_ptr<EquipmentConfig> equipment) { SetRecord(std::move(equipment)); }

private:
    void Draw(const EquipmentConfig& equipment) override;
    void OpenDetail(const std::shared_ptr<EquipmentConfig>& equipment) override;
};
