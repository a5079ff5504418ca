#include "game/config/MapConfig.h"

#include <utility>

#include "engine/Random.h"

MapConfig::MapConfig(std::optional<std::string> id, std::optional<std::string> name, int32_t grade, int32_t minep,
                     int32_t maxep, int32_t mingold, int32_t maxgold, int32_t minhp, int32_t maxhp, MapType type,
                     std::vector<std::optional<std::string>> enemynames)
    : id(std::move(id)),
      name(std::move(name)),
      grade(grade),
      minep(minep),
      maxep(maxep),
      mingold(mingold),
      maxgold(maxgold),
      minhp(minhp),
      maxhp(maxhp),
      type(type),
      enemynames(std::move(enemynames)) {}

std::optional<std::string> MapConfig::GetEnemyName() const {
    if (enemynames.empty()) return std::nullopt;
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(enemynames.size()));
    return enemynames[static_cast<size_t>(index)];
}
