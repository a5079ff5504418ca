/*
 * Supplies the tower's rounds to the shared fight: the floor is read from the profile at each
 * attempt, so PayKill only has to raise the index for the next round to bring the next floor.
 */
#include "game/panel/panel1/EndlessPanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/rules/TowerCycle.h"

void EndlessPanel::Challenge_Endless() {
    const int32_t floor = UserConfig::Instance().Endless_Index();
    level_Txt->text = "第" + std::to_string(floor) + "层";
    SetEnemyConfig(TowerCycle::EnemyOf(floor, JsonManager::Instance().EndlessConfigs()));
    // NextRound comes here 2 s after a strike, so clearing the clock puts tower strikes about 6 s
    // apart. failsInARow is left alone, as clearing it would lose the count between retries.
    timer1 = 0;
    roundend = false;
}

std::string EndlessPanel::PayKill() {
    UserConfig& profile = UserConfig::Instance();
    profile.Role_AddEp(enemyConfig.ep);
    profile.Diamond_Update(TowerCycle::FLOOR_DIAMONDS);
    profile.GetUserInfo().endless_index += 1;
    return "经验+" + std::to_string(enemyConfig.ep) + "\n钻石+" + std::to_string(TowerCycle::FLOOR_DIAMONDS);
}
