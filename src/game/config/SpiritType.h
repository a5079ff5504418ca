#pragma once
#include <cstdint>
#include <string>

// Grade letter of a spirit, lowest first.
// The spirit gacha draws by it; spirit lists colour names by it.
enum class SpiritType : int32_t {
    E,
    D,
    C,
    B,
    A,
    AA,
    AAA,
    S,
    SS,
    SSS,
};

// The member name, the text the player sees; the number for a value outside the members.
std::string DisplayName(SpiritType value);
