#pragma once
#include <cstdint>
#include <string>

// The world a hunting map belongs to; the map panel lists each world under its own tab.
// Higher worlds open with the character's level and realm.
enum class MapType : int32_t {
    人界,
    灵界,
    仙界,
};

// The member name, the text the player sees; the number for a value outside the members.
std::string DisplayName(MapType value);
