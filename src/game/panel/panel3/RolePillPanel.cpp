/*
 * Ties the feeding panels to one role record shared with the role panel; after a use the same
 * record is handed back there, so its labels show the gain.
 */
#include "game/panel/panel3/RolePillPanel.h"

#include "game/manager/UIManager.h"
#include "game/panel/panel1/RolePanel.h"

void RolePillPanel::SetRoleConfig(std::shared_ptr<RoleConfig> role) {
    roleConfig = std::move(role);
    name_Txt->text = roleConfig->name.value_or("");
    ShowPreview(0);
}

void RolePillPanel::Return() {
    SetRoleConfig(roleConfig);
    UIManager::Instance()->ShowPanel<RolePanel>(PanelType::Role).SetRoleConfig(roleConfig);
}

void RolePillPanel::Back() { UIManager::Instance()->ShowPanel(PanelType::Role); }
