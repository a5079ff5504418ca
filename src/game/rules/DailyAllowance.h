#pragma once
#include <cstdint>

// What the first start of a day hands out afresh: adverts to watch and pill refinings. The profile
// resets its counters to them; the simulator plans with them.
class DailyAllowance {
public:
    DailyAllowance() = delete;

    static constexpr int32_t ADVERTS = 5;
    static constexpr int32_t REFINES = 50;
};
