#pragma once
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/MapConfig.h"

// One map of the map panel's realm lists: shows the map's name, and a tap starts the map battle
// there through the profile. The map panel makes one per map of the table.
class MapPrefab : public engine::Behaviour {
public:
    const MapConfig& GetMapConfig() const { return mapConfig; }
    // Keeps its own copy of the map and shows its name.
    void SetMapConfig(const MapConfig& map);

    void Awake() override;

    // Set by the template.
    engine::Button* t_Btn = nullptr;
    engine::Text* name_Txt = nullptr;

private:
    MapConfig mapConfig;
};
