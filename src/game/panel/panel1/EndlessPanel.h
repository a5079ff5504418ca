#pragma once
#include <string>

#include "game/panel/panel1/BattlePanel.h"

// The endless tower: one enemy a floor, as the tower's cycle of the endless table gives it. A kill
// pays the enemy's experience and the floor's diamonds and climbs a floor for good; a failure
// retries the floor. The map panel's tower button opens it.
class EndlessPanel : public BattlePanel {
public:
    PanelType panelType() const override { return PanelType::Endless; }

    // Starts an attempt at the profile's current floor, 4 s before its strike.
    void Challenge_Endless();

protected:
    std::string PayKill() override;
    void NextRound() override { Challenge_Endless(); }
};
