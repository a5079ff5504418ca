/*
 * Splits a count of minutes by whole-number division, reading a negative count as zero.
 */
#include "game/guide/DurationText.h"

#include <algorithm>

std::string DurationText::Minutes(int64_t minutes) {
    minutes = std::max<int64_t>(minutes, 0);
    // 1500 gives 1 day, 1 hour and 0 minutes.
    const int64_t days = minutes / 60 / 24, hours = minutes / 60 % 24, rest = minutes % 60;
    std::string text;
    if (days > 0) text += std::to_string(days) + "天";
    if (hours > 0) text += std::to_string(hours) + "小时";
    if (rest > 0 || text.empty()) text += std::to_string(rest) + "分钟";
    return text;
}
