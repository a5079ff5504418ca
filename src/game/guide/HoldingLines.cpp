/*
 * Builds display text purely from the numbers and role passed in, with no state between calls. The
 * two helpers above the public methods settle how chances and counts read.
 */
#include "game/guide/HoldingLines.h"

#include <cstdio>
#include <limits>

#include "game/config/RoleConfig.h"
#include "game/config/StateType.h"
#include "game/rules/Breakthrough.h"

namespace {

// "0.05%", "12.50%", "100%".
std::string Percent(double share) {
    if (share >= 1) return "100%";
    // Two decimals keep small chances visible: 0.0005 becomes "0.05%".
    char text[16];
    std::snprintf(text, sizeof text, "%.2f%%", share * 100);
    return text;
}

std::string Count(int32_t count, const std::string& unit) {
    // The largest int32_t stands for no limit, so it is worded without the unit instead of
    // printed.
    return count == std::numeric_limits<int32_t>::max() ? "不限" : std::to_string(count) + unit;
}

}  // namespace

std::string HoldingLines::Held(int32_t count) { return "持有" + std::to_string(count) + "颗"; }

std::string HoldingLines::NextRealm(const RoleConfig& role) {
    // Must come before the increment below, as the top realm has no next one to name.
    if (role.stateConfig.type == StateType::渡劫巅峰) return "已达最高境界";
    // Depends on StateType's values being consecutive and in realm order.
    const auto next = static_cast<StateType>(static_cast<int32_t>(role.stateConfig.type) + 1);
    return "→" + DisplayName(next) + " 成功率" + Percent(Breakthrough::Chance(role.stateConfig.range));
}

std::string HoldingLines::Pills(int32_t held, const std::string& verb) {
    return Held(held) + "，最多可" + verb + std::to_string(held) + "颗";
}

std::string HoldingLines::Goods(int64_t gold, int32_t most, const std::string& verb, const std::string& unit) {
    return "持有金币" + std::to_string(gold) + "，最多可" + verb + Count(most, unit);
}
