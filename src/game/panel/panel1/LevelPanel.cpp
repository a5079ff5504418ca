/*
 * Supplies the map's rounds to the shared fight, rolling each enemy and each kill's pay from the
 * ranges of the stored map. NextRound only replaces the enemy and leaves the clock running, so
 * strikes stay 4 s apart.
 */
#include "game/panel/panel1/LevelPanel.h"

#include "engine/Random.h"
#include "game/config/UserConfig.h"

void LevelPanel::SetMapConfig(const MapConfig& map) {
    // Stored first, because NewEnemy draws the name and hit points from it.
    mapConfig = map;
    NewEnemy();
    level_Txt->text = mapConfig.name.value_or("");
    roundend = false;
    timer1 = 0;
    failsInARow = 0;
}

void LevelPanel::NewEnemy() {
    EnemyConfig enemy;
    enemy.name = mapConfig.GetEnemyName();
    // Range leaves out its upper bound, hence the + 1: 10 to 12 becomes Range(10, 13). PayKill
    // does the same.
    enemy.hp = engine::Random::Range(mapConfig.minhp, mapConfig.maxhp + 1);
    SetEnemyConfig(enemy);
}

std::string LevelPanel::PayKill() {
    // Each amount is rolled once and kept, so the report names exactly what was paid.
    const int32_t gold = engine::Random::Range(mapConfig.mingold, mapConfig.maxgold + 1);
    const int32_t ep = engine::Random::Range(mapConfig.minep, mapConfig.maxep + 1);
    UserConfig& profile = UserConfig::Instance();
    profile.Role_AddEp(ep);
    profile.GoldUpdate(gold);
    return "经验+" + std::to_string(ep) + "\n金币+" + std::to_string(gold);
}
