#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "front/headless/simulate/PlayerHands.h"
#include "game/config/MapConfig.h"

// The map a player fights on: of the maps whose tab the character may open, the one that pays
// the most experience per strike at the present attack (strikes come at a steady pace, so per
// second too); gold follows experience in the tables. Both policies choose with it;
// it remembers the map shown so that it taps only when the choice changes.
class MapChoice {
public:
    // Shows the best map in the battle area, unless it is shown already.
    void Go(PlayerHands& hands, const UserInfo& info, int32_t attack);
    // The battle area shows the tower (or nothing known, after a start): the next Go taps.
    void Forget() { shown_.reset(); }
    // The name of the map shown, or empty when none is known.
    std::string Shown() const;

    // Whether the character may open the map's tab.
    static bool Open(const MapConfig& map, const RoleConfig& role);

private:
    std::optional<size_t> shown_;  // index in the map table
};
