#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// One reward of a code: "金币" (gold) or "钻石" (diamonds) and a positive amount, the only kinds
// the game credits. The mint reads them from the operator's "金币:100,钻石:50"; the store keeps a
// code's list as JSON and the redeemer sends it back as the success record's content_obj.
struct GiftReward {
    static inline const std::string GOLD = "金币";
    static inline const std::string DIAMONDS = "钻石";

    std::string name;
    int32_t number = 0;

    bool operator==(const GiftReward&) const = default;

    // "金币:100,钻石:50" in order; throws std::invalid_argument naming the faulty item (an unknown
    // name, an amount that is not a whole number from 1 to 2147483647, an empty list, a name given
    // twice).
    static std::vector<GiftReward> ParseList(std::string_view text);
    // [{"name":"金币","number":100},...], the game's reward records.
    static nlohmann::json ToJson(const std::vector<GiftReward>& rewards);
    // The inverse of ToJson; throws std::invalid_argument on anything else.
    static std::vector<GiftReward> FromJson(const nlohmann::json& list);
    // "金币:100,钻石:50", as ParseList reads it.
    static std::string ToText(const std::vector<GiftReward>& rewards);
};
