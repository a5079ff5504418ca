/*
 * Toughens the enemy in place, so calls add up: temp 2 adds 100000 each time.
 */
#include "game/config/EnemyConfig.h"

EnemyConfig EnemyConfig::TempEnemy(int32_t temp) {
    hp = hp + temp * TEMP_HP;
    return *this;
}
