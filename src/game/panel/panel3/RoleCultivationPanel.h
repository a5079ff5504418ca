#pragma once
#include <cstdint>

#include "game/panel/panel3/RolePillPanel.h"

// The cultivation-pill panel: feeds yellow-dragon pills to the character, each worth
// PillYield::CULTIVATION, without a cap. The role panel's cultivation button opens it.
class RoleCultivationPanel : public RolePillPanel {
public:
    PanelType panelType() const override { return PanelType::RoleCultivation; }

protected:
    const Feed& GetFeed() const override;
    void Gain(int64_t amount) override { Role().AddCul(amount); }
};
