#pragma once
#include <cstdint>

// How experience turns into levels, shared by the character and the spirits: a level cap that
// stops all gain, several level-ups from one amount, and the requirement of each new level.
class ExperienceRule {
public:
    // The highest level cap whose every requirement fits in 32 bits; the table checks hold the
    // character's and the spirits' caps to it.
    static constexpr int32_t HIGHEST_LEVEL = 9663;

    // Adds `amount` to `nowep` and climbs while it covers `ep`; stops at `maxgrade` with the
    // leftover experience kept.
    static void Add(int32_t& grade, int32_t maxgrade, int64_t& nowep, int64_t& ep, int64_t amount);

    // The experience asked for the next level after leaving level `grade`: 23·(grade−1)² + 100,
    // computed in 32 bits.
    static int64_t NextRequirement(int32_t grade);
};
