#include "game/config/EnemyConfig.h"

#include <utility>

EnemyConfig::EnemyConfig(std::optional<std::string> name, int32_t hp, int32_t ep)
    : name(std::move(name)), hp(hp), ep(ep) {}

EnemyConfig EnemyConfig::TempEnemy(int32_t temp) {
    hp = hp + temp * TEMP_HP;
    return *this;
}
