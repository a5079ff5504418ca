#include "front/headless/simulate/RealmPlan.h"

#include <algorithm>
#include <cmath>

#include "front/headless/simulate/Valuation.h"
#include "game/manager/JsonManager.h"
#include "game/rules/PillYield.h"
#include "game/tool/ConstValue.h"

namespace {

// Breakthroughs need one foundation pill each; the player keeps this many at hand.
constexpr int32_t FOUNDATION_PILLS_KEPT = 2;
// Of the gold held, the share the player puts into cultivation pills (and cave levels) at a time.
constexpr double CULTIVATION_SHARE = 0.5;
// Of a day's refinings, the ones the player leaves to the pills other than cultivation pills.
constexpr int32_t REFININGS_FOR_OTHER_PILLS = 10;
// A cave level is worth buying while it costs no more than this many days of the pills its
// extra cultivation saves.
constexpr double CAVE_PAYBACK_DAYS = 30;

const DanConfig& Pill(const std::string& name) {
    const auto& pills = JsonManager::Instance().DanConfigs();
    return **std::find_if(pills.begin(), pills.end(), [&](const auto& pill) { return pill->name == name; });
}

template <class Items>
int32_t AmountOf(const Items& items, const std::string& name) {
    int32_t held = 0;
    for (const auto& item : items)
        if (item->name == name) held += item->amount;
    return held;
}

}  // namespace

int32_t RealmPlan::PillsHeld(const std::string& name) const { return AmountOf(info_.dan_List, name); }

int32_t RealmPlan::PropsHeld(const std::string& name) const { return AmountOf(info_.prop_list, name); }

bool RealmPlan::AtTopRealm() const { return info_.roleconfig->stateConfig.type == StateType::渡劫巅峰; }

double RealmPlan::BreakthroughPills(int64_t cultivation) const {
    const auto& realms = JsonManager::Instance().StateConfigs();
    double pills = 0;
    for (auto type = static_cast<int32_t>(info_.roleconfig->stateConfig.type);; ++type) {
        const auto realm = std::find_if(realms.begin(), realms.end(),
                                        [&](const StateConfig& s) { return static_cast<int32_t>(s.type) == type; });
        if (realm == realms.end() || realm->time <= 0 || cultivation < realm->time) break;
        const double chance = Valuation::BreakthroughChance(*realm);
        pills += 1 / chance;
        cultivation -= static_cast<int64_t>(realm->time / chance);
    }
    return pills;
}

int32_t RealmPlan::FoundationPillsWanted() const {
    return static_cast<int32_t>(std::ceil(FOUNDATION_PILLS_KEPT + BreakthroughPills(info_.roleconfig->accumulation)));
}

int32_t RealmPlan::FoundationPillsToCome() const {
    // A player who has seen the refinings renew keeps back what the breakthroughs of today's
    // cultivation need, the day's refinings turned into cultivation pills included; one who has
    // not keeps a pill back for every breakthrough still ahead.
    double pills = 0;
    if (refiningsRenew_) {
        pills = BreakthroughPills(info_.roleconfig->accumulation + PillYield::CULTIVATION * Refinings());
    } else {
        for (const StateConfig& realm : JsonManager::Instance().StateConfigs())
            if (realm.type >= info_.roleconfig->stateConfig.type && realm.time > 0)
                pills += 1 / Valuation::BreakthroughChance(realm);
    }
    return std::max(0, static_cast<int32_t>(std::ceil(pills)) - PillsHeld(ConstValue::ZHUJI_DAN));
}

int32_t RealmPlan::CultivationPillsToRefine() const {
    const DanConfig& cultivation = Pill(ConstValue::HUANGLONG_DAN);
    if (info_.sectconfig->grade < cultivation.grade || Refinings() <= 0) return 0;
    const auto affordable = static_cast<int32_t>(info_.gold * CULTIVATION_SHARE / cultivation.gold);
    return std::min(affordable, Refinings() - FoundationPillsToCome() - REFININGS_FOR_OTHER_PILLS);
}

bool RealmPlan::CaveWorthOpening() const {
    if (AtTopRealm()) return false;
    const CaveConfig& cave = *info_.sectconfig->cave;
    // The pills' gold that a level's extra cultivation saves over the payback days.
    const double saves = cave.temp * CAVE_PAYBACK_DAYS * Pill(ConstValue::HUANGLONG_DAN).gold / PillYield::CULTIVATION;
    return cave.grade < cave.maxgrade && cave.gold <= saves && cave.gold <= info_.gold * CULTIVATION_SHARE;
}
