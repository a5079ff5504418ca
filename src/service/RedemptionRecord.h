#pragma once
#include <cstdint>
#include <string>

// One redemption as the store keeps it: which character took which code, and when (seconds
// since 1970, UTC). `export` prints them.
struct RedemptionRecord {
    std::string code;
    std::string characterId;
    int64_t redeemedAt = 0;
};
