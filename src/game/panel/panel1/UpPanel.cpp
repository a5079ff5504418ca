/*
 * Writes the two balances and registers the bar as the shared instance in Awake, before Start
 * draws the first figures.
 */
#include "game/panel/panel1/UpPanel.h"

#include <string>

#include "game/config/UserConfig.h"

void UpPanel::Update_Gold(int64_t gold) { gold_Txt->text = "金币:" + std::to_string(gold); }

void UpPanel::Update_Diamond(int64_t diamond) { diamond_Txt->text = "钻石:" + std::to_string(diamond); }

void UpPanel::Awake() { instance = this; }

void UpPanel::Start() {
    const UserConfig& profile = UserConfig::Instance();
    Update_Gold(profile.Gold());
    Update_Diamond(profile.Diamond());
}

void UpPanel::OnDestroy() {
    // Clears the pointer only if it is still this bar's, so another bar registered since stays
    // reachable.
    if (instance == this) instance = nullptr;
}
