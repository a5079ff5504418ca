#pragma once
#include <cstdint>
#include <string>

// The character's constitution (physique); each carries an attack bonus in percent.
// The constitution table, the role panel and its re-roll pill use it.
enum class ConstitutionType : int32_t {
    普通,
    灵体,
    妖体,
    神王体,
    太阴体,
    太阳体,
    荒体,
    圣体,
    混沌体,
};

// The member name, the text the player sees; the number for a value outside the members.
std::string DisplayName(ConstitutionType value);
