/*
 * Hides the start screen on a tap and fills the returning player's card from the profile.
 */
#include "game/panel/panel1/StartPanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/panel/panel1/RolePanel.h"

void StartPanel::Start() {
    start_Btn->AddListener([this] { gameObject().SetActive(false); });
    ShowReturningPlayer();
}

void StartPanel::ShowReturningPlayer() {
    const UserConfig& profile = UserConfig::Instance();
    returning_root->SetActive(profile.FromSaveFile());
    // A new game stops here with the card hidden, so the role is read only for a saved profile.
    if (!profile.FromSaveFile()) return;
    const RoleConfig& role = *profile.Role();
    returning_name_Txt->text = role.name.value_or("");
    returning_Txt->text = RolePanel::GradeText(role) + "  " + RolePanel::StateText(role);
}
