#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/GiftReward.h"

// One gift code as the store holds it: its stored form, rewards, uses, expiry and state. The mint
// adds them; `list`, `stats` and `export` print them.
struct GiftCodeRecord {
    std::string code;
    std::vector<GiftReward> rewards;
    // Redemptions allowed in all; none for a campaign code any number of characters may redeem.
    std::optional<int64_t> uses;
    int64_t redeemed = 0;
    // Seconds since 1970 (UTC) from which the code is refused; none for a code that never expires.
    std::optional<int64_t> expiresAt;
    bool revoked = false;
    int64_t createdAt = 0;
};
