#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "front/headless/simulate/ProgressLog.h"

// A log sampled at the given game hours with the given attacks, and nothing else of note: what
// the judges of attack growth read.
inline ProgressLog AttackLog(const std::vector<std::pair<double, int32_t>>& attacks) {
    ProgressLog log;
    for (const auto& [hours, attack] : attacks) {
        UserInfo info;
        info.roleconfig = std::make_shared<RoleConfig>();
        info.sectconfig = std::make_shared<SectConfig>();
        log.Observe(hours * 3600, info, attack);
    }
    return log;
}
