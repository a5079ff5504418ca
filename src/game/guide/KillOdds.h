#pragma once
#include <cstdint>

// How likely a strike kills: a strike deals the total attack plus a roll of 0 to
// StrikeRoll::ROLLS - 1, and kills when that reaches the enemy's life. The map rows, the
// tower's line, the boss rows and the stage's advice read it.
class KillOdds {
public:
    // The chance, 0 to 1, that one strike kills an enemy whose life is drawn evenly from `minhp` to
    // `maxhp`, both included (a range given upside down counts as its lower bound alone).
    static double Chance(int32_t attack, int32_t minhp, int32_t maxhp);
    // The same against an enemy of exactly `hp`.
    static double Chance(int32_t attack, int32_t hp) { return Chance(attack, hp, hp); }
    // The lowest and highest damage a strike deals.
    static int64_t LeastDamage(int32_t attack);
    static int64_t MostDamage(int32_t attack);
};
