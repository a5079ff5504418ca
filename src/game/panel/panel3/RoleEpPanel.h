#pragma once
#include <cstdint>

#include "game/panel/panel3/RolePillPanel.h"

// The experience-pill panel: feeds true-essence pills to the character, each worth
// PillYield::ROLE_EP experience, levelling it up as far as the experience reaches. The role panel's experience button opens it.
class RoleEpPanel : public RolePillPanel {
public:
    PanelType panelType() const override { return PanelType::RoleEp; }

protected:
    const Feed& GetFeed() const override;
    void Gain(int64_t amount) override { Role().AddEp(amount); }
};
