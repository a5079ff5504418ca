#pragma once
#include <cstdint>
#include <string>

// The character's soul stage, raised one stage per soul liquid; the top is 帝境后期.
// The soul table and the role panel use it.
enum class SoulType : int32_t {
    无,
    凡境初期,
    凡境中期,
    凡境后期,
    灵境初期,
    灵境中期,
    灵境后期,
    天境初期,
    天境中期,
    天境后期,
    帝境初期,
    帝境中期,
    帝境后期,
};

// The member name, the text the player sees; the number for a value outside the members.
std::string DisplayName(SoulType value);
