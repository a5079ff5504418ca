#pragma once
#include <memory>

#include "game/config/RoleConfig.h"
#include "game/panel/panel3/PillFeedPanel.h"

// A pill-feeding panel that feeds the character: it holds the profile's own role record, shows
// its name, and goes back to the role panel. RoleEpPanel and RoleCultivationPanel derive from it.
class RolePillPanel : public PillFeedPanel {
public:
    const std::shared_ptr<RoleConfig>& GetRoleConfig() const { return roleConfig; }
    // Stores the record, shows its name and resets the preview to 0. The role panel writes it.
    void SetRoleConfig(std::shared_ptr<RoleConfig> role);

protected:
    RoleConfig& Role() const { return *roleConfig; }
    void Return() override;
    void Back() override;

private:
    std::shared_ptr<RoleConfig> roleConfig;
};
