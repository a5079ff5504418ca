#pragma once
#include <cstdint>
#include <string>

// Time away as the player reads it, in days, hours and minutes ("13天5小时3分钟", "1小时",
// "0分钟"), the units that are zero left out. The other panel's outlook and the welcome back use it.
class DurationText {
public:
    static std::string Minutes(int64_t minutes);
};
