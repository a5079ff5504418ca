#pragma once
#include <string>

#include "game/panel/panel1/BattlePanel.h"

// The endless tower: one enemy a floor, from a FLOOR_CYCLE-entry cycle of the endless table that
// gains EnemyConfig::TEMP_HP hit points per full cycle. A kill pays the enemy's experience and
// FLOOR_DIAMONDS and climbs a floor for good; a failure retries the floor. The map panel's tower
// button opens it.
class EndlessPanel : public BattlePanel {
public:
    static constexpr int32_t FLOOR_CYCLE = 50;     // table entries one cycle of floors uses
    static constexpr int32_t FLOOR_DIAMONDS = 100;  // paid per floor cleared

    PanelType panelType() const override { return PanelType::Endless; }

    // Starts an attempt at the profile's current floor, 4 s before its strike.
    void Challenge_Endless();

protected:
    std::string PayKill() override;
    void NextRound() override { Challenge_Endless(); }
};
