#pragma once
#include <string>

#include "game/config/MapConfig.h"
#include "game/panel/panel1/BattlePanel.h"

// The map battle: fights an endless stream of the chosen map's enemies, a strike every 4 s and a
// new enemy 2 s after each strike, paying gold and experience per kill. The profile's ChallengeMap
// shows it through the panel manager and hands it the map.
class LevelPanel : public BattlePanel {
public:
    PanelType panelType() const override { return PanelType::Level; }

    // Starts fighting on the map: a new enemy, the map's name, and 4 s to the first strike.
    void SetMapConfig(const MapConfig& map);
    // The map being fought on.
    const MapConfig& Map() const { return mapConfig; }

protected:
    std::string PayKill() override;
    void NextRound() override { NewEnemy(); }

private:
    // An enemy named from the map with hit points from minhp to maxhp, both included.
    void NewEnemy();

    MapConfig mapConfig;
};
