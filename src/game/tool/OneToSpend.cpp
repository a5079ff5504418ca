/*
 * Looks up a stack by name and wraps it, so that a caller can test the result first and spend
 * later. The factories fill one pointer, leave the other null and pass through Found, which shows
 * the message as soon as the lookup turns out empty.
 */
#include "game/tool/OneToSpend.h"

#include <utility>

#include "game/config/UserConfig.h"
#include "game/tool/Refuse.h"

namespace {
const std::string MISSING_SUFFIX = "不足";
}  // namespace

OneToSpend OneToSpend::Pill(const std::string& name) { return Pill(name, name + MISSING_SUFFIX); }

OneToSpend OneToSpend::Pill(const std::string& name, const std::string& missing) {
    return Found(OneToSpend(UserConfig::Instance().Dan_Find(name), nullptr), missing);
}

OneToSpend OneToSpend::Stone(const std::string& name) { return Stone(name, name + MISSING_SUFFIX); }

OneToSpend OneToSpend::Stone(const std::string& name, const std::string& missing) {
    return Found(OneToSpend(nullptr, UserConfig::Instance().Prop_Find(name)), missing);
}

void OneToSpend::Spend() const {
    // The pointers stay set afterwards, so each further call takes another one from the same
    // stack.
    if (pill_) UserConfig::Instance().Dan_Use(pill_, 1);
    if (stone_) UserConfig::Instance().Prop_Use(stone_, 1);
}

OneToSpend::OneToSpend(std::shared_ptr<DanConfig> pill, std::shared_ptr<PropConfig> stone)
    : pill_(std::move(pill)), stone_(std::move(stone)) {}

OneToSpend OneToSpend::Found(OneToSpend found, const std::string& missing) {
    if (!found) Refuse(missing);
    return found;
}
