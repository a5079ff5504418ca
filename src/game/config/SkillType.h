#pragma once
#include <cstdint>
#include <string>

// Tier of a combat technique, lowest first.
// The technique gacha draws by it; the technique panels show it.
enum class SkillType : int32_t {
    一阶,
    二阶,
    三阶,
    四阶,
    五阶,
    六阶,
    七阶,
    八阶,
    九阶,
};

// The member name, the text the player sees; the number for a value outside the members.
std::string DisplayName(SkillType value);
