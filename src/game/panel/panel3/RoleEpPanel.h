#pragma once
#include <cstdint>

#include "game/panel/panel3/RolePillPanel.h"

// The experience-pill panel: feeds true-essence pills to the character, 10000 experience each,
// levelling it up as far as the experience reaches. The role panel's experience button opens it.
class RoleEpPanel : public RolePillPanel {
public:
    static constexpr int64_t EP_PER_PILL = 10000;

    PanelType panelType() const override { return PanelType::RoleEp; }

protected:
    const Feed& GetFeed() const override;
    void Gain(int64_t amount) override { Role().AddEp(amount); }
};
