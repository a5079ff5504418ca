#pragma once
#include <optional>
#include <string>

#include "game/config/MapType.h"
#include "game/config/RoleConfig.h"

// Which of the map screen's gated ways are open to the character, by the same gates the map
// panel's buttons check, and what a closed one asks for, as its button names it. The map guide
// and the map recommendation read it.
class MapGates {
public:
    // What the world's tab still asks for ("化神初期 150级"), or nothing when it is open.
    static std::optional<std::string> WorldGate(MapType world, const RoleConfig& role);
    static std::optional<std::string> TowerGate(const RoleConfig& role);
    static std::optional<std::string> BossGate(const RoleConfig& role);
};
