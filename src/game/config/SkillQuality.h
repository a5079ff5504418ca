#pragma once
#include <cstdint>
#include <string>

// Stars of a combat technique, raised with star-raising stones; each star adds 1000 attack.
// The technique records and panels use it.
enum class SkillQuality : int32_t {
    一星,
    二星,
    三星,
    四星,
    五星,
    六星,
    七星,
    八星,
    九星,
};

// The member name, the text the player sees; the number for a value outside the members.
std::string DisplayName(SkillQuality value);
