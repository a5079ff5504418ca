#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/EquipmentPrefab.h"

// The bag's list of weapons, one entry per weapon record of the profile in the order obtained.
// The start-up fills it; the profile's weapon actions add and redraw its entries.
class EquipmentPanel
    : public ListPanel<EquipmentPrefab, &EquipmentPrefab::GetEquipmentConfig, &EquipmentPrefab::SetEquipmentConfig> {
public:
    EquipmentPanel() : ListPanel(content, prefab) {}

    void AddEquipmentPrefab(const RecordPtr& equipmentConfig) { Add(equipmentConfig); }
    void RefreshEquipmentPrefab(const RecordPtr& equipmentConfig) { Refresh(equipmentConfig); }
    void DestroyEquipmentPrefab(const RecordPtr& equipmentConfig) { Remove(equipmentConfig); }

    // Set by the scene, with root1 and root2.
    engine::GameObject* content = nullptr;
    engine::Template prefab;
};
