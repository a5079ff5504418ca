/*
 * Stores a copy of the map for its label, and a tap passes that copy to ChallengeMap.
 */
#include "game/prefab/MapPrefab.h"

#include "game/config/UserConfig.h"

void MapPrefab::SetMapConfig(const MapConfig& map) {
    mapConfig = map;
    name_Txt->text = mapConfig.name.value_or("");
}

void MapPrefab::Awake() {
    t_Btn->AddListener([this] { UserConfig::Instance().ChallengeMap(mapConfig); });
}
