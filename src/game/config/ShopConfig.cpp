#include "game/config/ShopConfig.h"

#include <utility>

ShopConfig::ShopConfig(std::optional<std::string> id, ShopType name, int32_t diamond, int32_t grade, int32_t maxgrade,
                       int32_t nowep, int32_t maxep)
    : id(std::move(id)), name(name), diamond(diamond), grade(grade), maxgrade(maxgrade), nowep(nowep), maxep(maxep) {}

void ShopConfig::UpGrade() {
    const int32_t g = grade;
    grade = g + 1;
    nowep = 0;
    maxep = g * g * 23 + 100;
}
