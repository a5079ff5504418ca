#pragma once
#include <cstdint>

// A realm breakthrough's odds: it succeeds when a draw in [0, DRAWS) is below the realm's range
// plus BONUS. The character sheet draws with it; the simulator weighs its chance.
class Breakthrough {
public:
    Breakthrough() = delete;

    static constexpr int32_t DRAWS = 10000;
    static constexpr int32_t BONUS = 5;

    static bool Succeeds(int32_t draw, int32_t range) { return draw < range + BONUS; }
    // One draw from the game's generator.
    static bool Attempt(int32_t range);
    // The share of draws that succeed, 0 to 1.
    static double Chance(int32_t range);
};
