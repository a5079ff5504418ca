#include "game/tool/OneToSpend.h"

#include "game/config/UserConfig.h"
#include "game/tool/Refuse.h"

namespace {
const std::string MISSING_SUFFIX = "不足";
}  // namespace

OneToSpend OneToSpend::Pill(const std::string& name) { return Pill(name, name + MISSING_SUFFIX); }

OneToSpend OneToSpend::Pill(const std::string& name, const std::string& missing) {
    OneToSpend found;
    found.pill_ = UserConfig::Instance().Dan_Find(name);
    if (!found) Refuse(missing);
    return found;
}

OneToSpend OneToSpend::Stone(const std::string& name) { return Stone(name, name + MISSING_SUFFIX); }

OneToSpend OneToSpend::Stone(const std::string& name, const std::string& missing) {
    OneToSpend found;
    found.stone_ = UserConfig::Instance().Prop_Find(name);
    if (!found) Refuse(missing);
    return found;
}

void OneToSpend::Spend() const {
    if (pill_) UserConfig::Instance().Dan_Use(pill_, 1);
    if (stone_) UserConfig::Instance().Prop_Use(stone_, 1);
}
