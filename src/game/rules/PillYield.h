#pragma once
#include <cstdint>

// What one pill of each feeding gives: true-essence pills experience to the character,
// spirit-gathering pills experience to a spirit, yellow-dragon pills cultivation. The pill panels
// feed with it, the character sheet names it, the simulator weighs it.
class PillYield {
public:
    PillYield() = delete;

    static constexpr int64_t ROLE_EP = 10000;
    static constexpr int64_t SPIRIT_EP = 10000;
    static constexpr int64_t CULTIVATION = 100;
};
