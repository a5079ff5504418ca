/*
 * Plays simulated games and judges their progress logs against the pacing targets, giving one line
 * of text for each miss found. Run drives it: for each seed it plays the main game, hands that log
 * to the judges, then plays idle, casual and no-restart games whose lengths are cut from the main
 * run's hours and the targets. The judges keep no state between calls; they work from a log, the
 * targets and, in some cases, the config tables, and return an empty list when satisfied. Those
 * that walk samples with a moving index need the log to hold them in time order.
 */
#include "front/headless/simulate/PacingCheck.h"

#include <algorithm>
#include <cstdio>

#include "front/headless/simulate/MilestoneTable.h"
#include "front/headless/simulate/Offers.h"
#include "game/manager/JsonManager.h"
#include "game/rules/Gates.h"

namespace {

using Kind = ProgressLog::Kind;

// Tower floors climbed before this many hours of climbing are the first rush, not judged.
constexpr double TOWER_RUSH_HOURS = 1;
// Days are counted from game hour 0: day index n covers hours 24n up to, but not including, 24(n +
// 1), and the faults print it as n + 1.
constexpr double HOURS_PER_DAY = 24;
// A realm that rises within a day's first hour rose on what the restart renewed.
constexpr double RESTART_HOURS = 1;
// The quiet stretches are judged from this game hour on.
constexpr double QUIET_FROM_HOURS = 1;
// Without restarts, the level must rise within every stretch this long.
constexpr double STEADY_STRETCH_HOURS = 6;
// Without restarts, the realm a map gate asks for may come this long after the gate's level.
constexpr double STEADY_GATE_GRACE_HOURS = 24;

// The faults share the milestone table's way of writing a duration, so a time reads the same in
// both.
std::string Hours(double hours) { return MilestoneTable::Duration(hours); }

// Keeps the hours of one kind of event whose value is a multiple of `step`; the default of 1 lets
// every value through. `step` must not be 0, since it divides.
std::vector<double> TimesOf(const ProgressLog& log, Kind kind, int32_t step = 1) {
    std::vector<double> times;
    for (const auto& event : log.Events())
        if (event.kind == kind && event.value % step == 0) times.push_back(event.hours);
    // BusiestHour slides a window over this list and RealmDays searches it by halves, so both need
    // it in ascending order.
    std::sort(times.begin(), times.end());
    return times;
}

// The most events in any window of an hour that starts at `from` or later, and where it starts.
std::pair<int32_t, double> BusiestHour(const std::vector<double>& times, double from) {
    int32_t most = 0;
    double at = 0;
    size_t end = 0;
    // Two indexes move forward only: for each event as the window's start, `end` stops at the
    // first event an hour or more later, so `end - start` is the count. Times 2.0, 2.5, 2.9 and
    // 3.0 give 3 from 2.0, because the event at exactly one hour later is left out.
    for (size_t start = 0; start < times.size(); ++start) {
        if (times[start] < from) continue;
        // Starts skipped for lying before `from` leave `end` behind. Without catching up, `end -
        // start` could wrap around as an unsigned number.
        end = std::max(end, start);
        while (end < times.size() && times[end] < times[start] + 1) ++end;
        // The strict comparison keeps the earliest of equally busy hours. The comma joins both
        // assignments under the one condition, so the count and its start change together.
        if (static_cast<int32_t>(end - start) > most) most = static_cast<int32_t>(end - start), at = times[start];
    }
    // With no event at `from` or later this is {0, 0}, which stays within any limit of 0 or more.
    return {most, at};
}

// A balance under the price of the dearest thing it buys is no pile: the gold of the dearest pill
// or stone, the diamonds of the dearest gacha draw.
int64_t DearestInGold() {
    // Empty tables leave 0, and then any positive balance counts as a pile.
    int64_t dearest = 0;
    for (const auto& pill : JsonManager::Instance().DanConfigs()) dearest = std::max<int64_t>(dearest, pill->gold);
    for (const auto& prop : JsonManager::Instance().PropConfigs()) dearest = std::max<int64_t>(dearest, prop->gold);
    return dearest;
}

// The diamond counterpart of DearestInGold, taken over the shop rows alone.
int64_t DearestInDiamonds() {
    int64_t dearest = 0;
    for (const auto& shop : JsonManager::Instance().ShopConfigs()) dearest = std::max<int64_t>(dearest, shop->diamond);
    return dearest;
}

// Puts the game's name in front of a fault, so that lines from several seeds can be told apart
// once Run has merged them.
std::string Named(const std::string& seed, const std::string& fault) { return seed + ": " + fault; }

}  // namespace

PacingCheck::PacingCheck(PacingTargets targets, Simulation::Options base, double throughHours)
    : targets_(std::move(targets)), base_(std::move(base)) {
    // Reads the member, since the parameter has been moved from by now. With targets of 720 hours,
    // a limit of 100 plays 100, a limit of 1000 plays 720, and 0 or less plays the full 720.
    hours_ = throughHours > 0 ? std::min(throughHours, targets_.hours) : targets_.hours;
}

std::vector<std::string> PacingCheck::Windows(const PacingTargets& targets, const std::string& seed,
                                              const ProgressLog& log, double playedHours) {
    // Each window is judged on its own, so one game can give several faults here.
    std::vector<std::string> faults;
    for (const auto& window : targets.windows) {
        const auto hours = window.milestone.HoursIn(log);
        const std::string bounds = Hours(window.fromHours) + "–" + Hours(window.toHours);
        // A milestone that was not reached has three outcomes. For a window of 20 to 30 hours, a
        // run of 10 hours says nothing, one of 25 reports that it ended inside the window, and one
        // of 30 or more reports the milestone as never reached.
        if (!hours && playedHours < window.toHours) {
            if (playedHours < window.fromHours) continue;
            faults.push_back(Named(seed, window.milestone.name + " not reached in " + Hours(playedHours) + " (window " +
                                             bounds + "; the run ends inside it)"));
        } else if (!hours) {
            faults.push_back(
                Named(seed, window.milestone.name + " never reached in " + Hours(playedHours) + ", window " + bounds));
        } else if (*hours < window.fromHours || *hours > window.toHours) {
            // Both bounds belong to the window, so a milestone at exactly `fromHours` or `toHours`
            // passes. Too early is as much a fault as too late.
            faults.push_back(
                Named(seed, window.milestone.name + " at " + Hours(*hours) + ", outside its window " + bounds));
        }
    }
    return faults;
}

// Compares, for both map gates, when the level was reached with when the realm was. The gate is
// met when the realm comes no later than `graceHours` after the level; Run passes 0 for the main
// game, while Steady allows a day.
std::vector<std::string> PacingCheck::Gates(const std::string& seed, const ProgressLog& log, double graceHours) {
    std::vector<std::string> faults;
    for (const auto& [realm, level] : {::Gates::SPIRIT_MAPS, ::Gates::FAIRYLAND_MAPS}) {
        const auto atLevel = log.HoursTo(Kind::Level, level);
        // A level that was not reached means the gate was not yet tested, so it gives no fault.
        if (!atLevel) continue;
        const auto atRealm = log.HoursTo(Kind::Realm, static_cast<int32_t>(realm));
        // With the level at 40 hours and the realm at 41, a grace of 0 gives a fault and a grace
        // of 24 does not. A realm that was never reached is a fault however long the grace.
        if (atRealm && *atRealm <= *atLevel + graceHours) continue;
        faults.push_back(Named(seed, "the maps of level " + std::to_string(level) + " wait for realm " +
                                         std::to_string(static_cast<int32_t>(realm)) + ": level at " + Hours(*atLevel) +
                                         ", realm " + (atRealm ? "at " + Hours(*atRealm) : "never")));
    }
    return faults;
}

std::vector<std::string> PacingCheck::Bosses(const PacingTargets& targets, const std::string& seed,
                                             const ProgressLog& log, double playedHours) {
    std::vector<std::string> faults;
    const auto times = TimesOf(log, Kind::Boss);
    // The window may start from hour 0, so unlike Tower this has no opening rush left out.
    if (const auto [most, at] = BusiestHour(times, 0); most > targets.mostBossesInAnHour)
        faults.push_back(Named(seed, std::to_string(most) + " bosses fall within an hour from " + Hours(at) +
                                         " (at most " + std::to_string(targets.mostBossesInAnHour) + ")"));
    // The number of challenge rows serves as the event value to look for, so beating the last boss
    // is taken to be the event with that number.
    const auto bosses = static_cast<int32_t>(JsonManager::Instance().ChallengeConfigs().size());
    const int32_t cap = JsonManager::Instance().GetRoleConfig()->maxgrade;
    const auto last = log.HoursTo(Kind::Boss, bosses);
    const auto capped = log.HoursTo(Kind::Level, cap);
    // The last boss must fall no later than the level cap is reached; the same hour still passes.
    // When neither has happened, the branch below speaks only after the targets' full hours, since
    // a shorter run may simply have stopped too early.
    if (capped && (!last || *last > *capped))
        faults.push_back(Named(seed, "level " + std::to_string(cap) + " at " + Hours(*capped) + " with " +
                                         std::to_string(times.size()) + " of " + std::to_string(bosses) +
                                         " bosses beaten"));
    else if (!capped && !last && playedHours >= targets.hours)
        faults.push_back(Named(seed, "only " + std::to_string(times.size()) + " of " + std::to_string(bosses) +
                                         " bosses beaten in " + Hours(playedHours)));
    return faults;
}

std::vector<std::string> PacingCheck::Tower(const PacingTargets& targets, const std::string& seed,
                                            const ProgressLog& log) {
    const auto times = TimesOf(log, Kind::Floor);
    // Needed before `times.front()` below, which has no meaning on an empty list.
    if (times.empty()) return {};
    // The rush is measured from the first floor climbed, not from the start of the game: a first
    // floor at 3.5 hours means windows are counted from 4.5 on.
    const auto [most, at] = BusiestHour(times, times.front() + TOWER_RUSH_HOURS);
    if (most <= targets.mostFloorsInAnHour) return {};
    return {Named(seed, std::to_string(most) + " tower floors climbed within an hour from " + Hours(at) + " (at most " +
                            std::to_string(targets.mostFloorsInAnHour) + " after the first hour)")};
}

// Compares each balance with what was earned over the preceding `mostHoursOfIncomeHeld` hours, and
// reports the worst sample for each currency, so at most one fault for gold and one for diamonds.
std::vector<std::string> PacingCheck::Hoard(const PacingTargets& targets, const std::string& seed,
                                            const ProgressLog& log) {
    std::vector<std::string> faults;
    const auto& samples = log.Samples();
    const double window = targets.mostHoursOfIncomeHeld;
    // Pointers to members let one loop judge both currencies. A further currency needs a balance
    // field, an earned total and a price under which a balance is ignored.
    struct Currency {
        const char* name;
        int64_t ProgressLog::Sample::*held;
        int64_t ProgressLog::Sample::*earned;
        int64_t noPile;
    };
    for (const Currency currency :
         {Currency{"gold", &ProgressLog::Sample::gold, &ProgressLog::Sample::goldEarned, DearestInGold()},
          Currency{"diamonds", &ProgressLog::Sample::diamond, &ProgressLog::Sample::diamondEarned,
                   DearestInDiamonds()}}) {
        // Starting at 1 makes this the threshold as well as the running maximum: a balance equal
        // to the window's income passes, and only a larger one sets `at`.
        double worst = 1;
        const ProgressLog::Sample* at = nullptr;
        // Moves forward only, and is reset for each currency because the samples are walked again
        // from the start.
        size_t back = 0;
        for (const auto& sample : samples) {
            // Samples earlier than one full window have no complete stretch of income to be
            // compared with, and balances up to the dearest price may just be savings for that
            // purchase.
            if (sample.hours < window || sample.*currency.held <= currency.noPile) continue;
            while (samples[back].hours < sample.hours - window) ++back;
            // The difference of two running totals. With a window of 10 hours, totals of 12000 now
            // and 10000 at the first sample within the window give an income of 2000; holding 5000
            // is then a share of 2.5.
            const int64_t income = sample.*currency.earned - samples[back].*currency.earned;
            // An income of 0 would divide by zero, so it counts as 1 and any pile held through
            // such a stretch gets a very large share.
            const double share = static_cast<double>(sample.*currency.held) / std::max<int64_t>(income, 1);
            if (share > worst) worst = share, at = &sample;
        }
        if (!at) continue;
        char text[200];
        std::snprintf(text, sizeof text, "%s held %lld at %s, %.1f times the %s of income before", currency.name,
                      static_cast<long long>(at->*currency.held), Hours(at->hours).c_str(), worst,
                      Hours(window).c_str());
        faults.push_back(Named(seed, text));
    }
    return faults;
}

std::vector<std::string> PacingCheck::Purchases(const PacingTargets& targets, const std::string& seed,
                                                const ProgressLog& log, const std::vector<std::string>& kinds) {
    // A missing target, 0 or a negative number all become 1, which also keeps the cast to an
    // unsigned type from wrapping.
    const auto least = static_cast<size_t>(std::max(1, targets.leastHoursBuyingEachKind.value_or(1)));
    std::string never;
    std::string seldom;
    for (const std::string& kind : kinds) {
        // Kinds with no hours go to one list and kinds with too few to the other, so a kind is
        // never named in both. With `least` at 5, 0 hours is never, 4 is seldom and 5 passes.
        const size_t hours = log.HoursBuying(kind);
        if (hours == 0)
            never += (never.empty() ? "" : ", ") + kind;
        else if (hours < least)
            seldom += (seldom.empty() ? "" : ", ") + kind + " " + std::to_string(hours) + " h";
    }
    std::vector<std::string> faults;
    if (!never.empty()) faults.push_back(Named(seed, "never worth buying: " + never));
    if (!seldom.empty())
        faults.push_back(Named(seed, "the best buy in fewer than " + std::to_string(least) + " game hours: " + seldom));
    return faults;
}

std::vector<std::string> PacingCheck::PurchaseRaises(const PacingTargets& targets, const std::string& seed,
                                                     const ProgressLog& log) {
    // An absent target switches the judge off; an empty result therefore does not prove that the
    // limit was kept.
    if (!targets.mostAttackGrowthInOnePurchase) return {};
    const ProgressLog::Raise raise = log.LargestPurchase(MilestoneTable::JUMP_FROM_HOURS);
    // The limit itself is allowed: with a limit of 1.50, a factor of 1.50 passes and 1.51 does
    // not.
    if (raise.factor <= *targets.mostAttackGrowthInOnePurchase) return {};
    char text[200];
    std::snprintf(text, sizeof text, "one %s at %s multiplies the attack by %.2f (at most %.2f)", raise.kind.c_str(),
                  Hours(raise.atHours).c_str(), raise.factor, *targets.mostAttackGrowthInOnePurchase);
    return {Named(seed, text)};
}

// Looks for a realm event in each whole day played and reports only the first day without one.
std::vector<std::string> PacingCheck::RealmDays(const PacingTargets& targets, const std::string& seed,
                                                const ProgressLog& log, double playedHours) {
    if (!targets.realmRisesWithinEveryDay) return {};
    // The highest realm type in the table marks the end of the climb, after which no further rise
    // is asked for.
    int32_t top = 0;
    for (const StateConfig& realm : JsonManager::Instance().StateConfigs())
        top = std::max(top, static_cast<int32_t>(realm.type));
    const auto realms = TimesOf(log, Kind::Realm);
    // Only days played to their end are judged: 60 hours played covers day indexes 0 and 1, and
    // the 12 hours left over are ignored.
    for (int32_t day = 0; (day + 1) * HOURS_PER_DAY <= playedHours; ++day) {
        const double from = day * HOURS_PER_DAY;
        // Counts the rises up to and including the day's first moment, and takes that count as the
        // realm held when the day begins.
        const auto before = std::upper_bound(realms.begin(), realms.end(), from) - realms.begin();
        if (before >= top) break;
        // For day index 1 the rise must come from hour 25 up to, but not including, hour 48. One
        // at 24.5 falls in the restart's hour and does not count.
        const bool rose = std::any_of(realms.begin(), realms.end(), [&](double at) {
            return at >= from + RESTART_HOURS && at < from + HOURS_PER_DAY;
        });
        if (!rose)
            return {Named(seed, "the realm stays at " + std::to_string(before) + " through day " +
                                    std::to_string(day + 1) + " but for the restart's hour")};
    }
    return {};
}

// Takes the spread between the highest and lowest refining count sampled within a day as the
// number used that day, and reports the first day that falls short.
std::vector<std::string> PacingCheck::Refinings(const PacingTargets& targets, const std::string& seed,
                                                const ProgressLog& log, double playedHours) {
    if (!targets.leastRefiningsUsedEachDay) return {};
    const auto& samples = log.Samples();
    for (int32_t day = 0; (day + 1) * HOURS_PER_DAY <= playedHours; ++day) {
        int32_t most = 0;
        // -1 means no sample taken yet, so that a true count of 0 can still become the minimum.
        int32_t least = -1;
        bool open = false;
        for (const auto& sample : samples) {
            if (sample.hours < day * HOURS_PER_DAY || sample.hours >= (day + 1) * HOURS_PER_DAY) continue;
            // Samples before the sect opens are passed over. Once one sample of the day meets the
            // gate, the rest of that day counts without asking again.
            if (!open && !::Gates::SECT.OpenAt(static_cast<StateType>(sample.realm), sample.level)) continue;
            open = true;
            most = std::max(most, sample.refinings);
            least = least < 0 ? sample.refinings : std::min(least, sample.refinings);
        }
        // Counts of 12, 14 and 15 make 3 used. A day on which the sect never opened is not judged.
        if (!open || most - least >= *targets.leastRefiningsUsedEachDay) continue;
        return {Named(seed, "only " + std::to_string(most - least) + " refinings used on day " +
                                std::to_string(day + 1) + " (at least " +
                                std::to_string(*targets.leastRefiningsUsedEachDay) + ")")};
    }
    return {};
}

// After the given level, every whole day must bring either a logged event of some kind or a higher
// attack at its last sample than at its first.
std::vector<std::string> PacingCheck::LateDays(const PacingTargets& targets, const std::string& seed,
                                               const ProgressLog& log, double playedHours) {
    if (!targets.dailyGainFromLevel) return {};
    const auto reached = log.HoursTo(Kind::Level, *targets.dailyGainFromLevel);
    if (!reached) return {};
    const auto& samples = log.Samples();
    // Begins with the first day that starts after the level was reached. Reached at hour 50, 50 /
    // 24 is cut to 2 and the first day judged is index 3, hours 72 to 96.
    for (auto day = static_cast<int32_t>(*reached / HOURS_PER_DAY) + 1; (day + 1) * HOURS_PER_DAY <= playedHours;
         ++day) {
        const double from = day * HOURS_PER_DAY;
        const double to = from + HOURS_PER_DAY;
        const bool milestone = std::any_of(log.Events().begin(), log.Events().end(),
                                           [&](const auto& event) { return event.hours >= from && event.hours < to; });
        // -1 marks a day without samples. Both values then stay equal, so only an event can carry
        // such a day.
        int32_t first = -1;
        int32_t last = -1;
        for (const auto& sample : samples) {
            if (sample.hours < from || sample.hours >= to) continue;
            if (first < 0) first = sample.attack;
            last = sample.attack;
        }
        if (milestone || last > first) continue;
        return {Named(seed, "nothing improves on day " + std::to_string(day + 1) + ", after level " +
                                std::to_string(*targets.dailyGainFromLevel) + " at " + Hours(*reached))};
    }
    return {};
}

// Finds the stretch without milestones that is longest in proportion to the time played at its
// end, so the same gap weighs less late in the game than early.
std::vector<std::string> PacingCheck::Quiet(const PacingTargets& targets, const std::string& seed,
                                            const ProgressLog& log, double playedHours) {
    std::vector<double> times;
    for (const auto& event : log.Events()) {
        // True for the kinds that count at every event. Levels and floors count only at multiples
        // of 10, since each single step would otherwise break up a quiet stretch.
        const bool tenth = event.kind != Kind::Level && event.kind != Kind::Floor;
        if (tenth || event.value % 10 == 0) times.push_back(event.hours);
    }
    // The end of the run closes the last stretch, so a game that stalls until it stops is judged
    // too.
    times.push_back(playedHours);
    std::sort(times.begin(), times.end());
    // Starts at the allowed share, so only a stretch beyond it is recorded, and the largest of
    // those wins.
    double worstShare = targets.longestQuietShare;
    std::pair<double, double> worst{-1, -1};
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i] <= QUIET_FROM_HOURS) continue;
        // A stretch that began in the first hour is measured from hour 1. Events at 10 and 16
        // hours give (16 - 10) / 16, a share of 0.375.
        const double from = std::max(times[i - 1], QUIET_FROM_HOURS);
        const double share = (times[i] - from) / times[i];
        if (share > worstShare) worstShare = share, worst = {from, times[i]};
    }
    if (worst.first < 0) return {};
    char text[160];
    std::snprintf(text, sizeof text, "no milestone from %s to %s, %.0f%% of the time played",
                  Hours(worst.first).c_str(), Hours(worst.second).c_str(), worstShare * 100);
    return {Named(seed, text)};
}

std::vector<std::string> PacingCheck::Idle(const PacingTargets& targets, const std::string& seed,
                                           const ProgressLog& spend, const ProgressLog& idle, double idleHours) {
    // The main game sets the yardstick; if it did not reach the level there is no ratio to judge.
    const auto spent = spend.HoursTo(Kind::Level, targets.idleLevel);
    if (!spent) return {};
    const auto idled = idle.HoursTo(Kind::Level, targets.idleLevel);
    // Not reaching the level counts as slow enough. With 10 hours for the main game and a slowdown
    // of 3, the idle game must not arrive before hour 30.
    if (!idled || *idled >= *spent * targets.idleSlowdown) return {};
    char text[200];
    std::snprintf(text, sizeof text,
                  "idle reaches level %d at %s, only %.1f times the %s of spend (at least %.0f; %s played)",
                  targets.idleLevel, Hours(*idled).c_str(), *idled / *spent, Hours(*spent).c_str(),
                  targets.idleSlowdown, Hours(idleHours).c_str());
    return {Named(seed, text)};
}

// Makes two separate checks: the hours on each map, which depend on an optional target, and the
// order of the visits, which is judged in any case.
std::vector<std::string> PacingCheck::Maps(const PacingTargets& targets, const std::string& seed,
                                           const ProgressLog& log) {
    std::vector<std::string> faults;
    std::vector<std::string> maps;
    for (const MapConfig& map : JsonManager::Instance().MapConfigs()) maps.push_back(map.name.value_or(""));
    for (const std::string& map : maps) {
        if (!targets.leastHoursOnEachMap || log.HoursOn(map) >= *targets.leastHoursOnEachMap) continue;
        faults.push_back(Named(seed, map + " is the best map for " + Hours(log.HoursOn(map)) + ", under " +
                                         Hours(*targets.leastHoursOnEachMap)));
    }
    std::vector<std::string> visited;
    // Places that are not in the map table are dropped, so the order is compared between map
    // visits alone.
    for (const std::string& place : log.PlacesInOrder())
        if (std::find(maps.begin(), maps.end(), place) != maps.end()) visited.push_back(place);
    for (size_t i = 1; i < visited.size(); ++i) {
        const auto at = [&](const std::string& map) { return std::find(maps.begin(), maps.end(), map) - maps.begin(); };
        // A map's place in the table is its rank. Only neighbours are compared: visits ranked 0,
        // 2, 1, 3 give one fault, for the step from 2 to 1.
        if (at(visited[i]) < at(visited[i - 1]))
            faults.push_back(Named(seed, "the player goes to " + visited[i] + " after " + visited[i - 1]));
    }
    return faults;
}

std::vector<std::string> PacingCheck::WorldGates(const PacingTargets& targets, const std::string& seed,
                                                 const ProgressLog& log, double playedHours) {
    if (!targets.firstMapOfAWorldWithinHours) return {};
    std::vector<std::string> faults;
    const auto& maps = JsonManager::Instance().MapConfigs();
    for (const auto& [world, gate] :
         {std::pair{MapType::灵界, ::Gates::SPIRIT_MAPS}, {MapType::仙界, ::Gates::FAIRYLAND_MAPS}}) {
        // A plain copy for the lambda below, as capturing a structured binding is not accepted by
        // every C++17 compiler.
        const MapType type = world;
        const auto level = log.HoursTo(Kind::Level, gate.grade);
        const auto realm = log.HoursTo(Kind::Realm, static_cast<int32_t>(gate.realm));
        // The first row of the world's type in table order is taken as its first map.
        const auto first =
            std::find_if(maps.begin(), maps.end(), [&](const MapConfig& map) { return map.type == type; });
        if (!level || !realm || first == maps.end()) continue;
        // A gate needs both level and realm, so it opens with the later of the two: level at 100
        // hours and realm at 110 open it at 110, and a limit of 5 hours then runs out at 115.
        const double opened = std::max(*level, *realm);
        const double by = opened + *targets.firstMapOfAWorldWithinHours;
        const auto fought = log.HoursToFirstFightOn(first->name.value_or(""));
        // Passes when the map was fought on in time, and also when it was not but the run stopped
        // before the limit ran out.
        if ((fought && *fought <= by) || (!fought && playedHours < by)) continue;
        faults.push_back(
            Named(seed, first->name.value_or("") + " opens at " + Hours(opened) +
                            (fought ? " and is first the best at " + Hours(*fought) : " and is never the best") +
                            " (within " + Hours(*targets.firstMapOfAWorldWithinHours) + ")"));
    }
    return faults;
}

std::vector<std::string> PacingCheck::Jumps(const PacingTargets& targets, const std::string& seed,
                                            const ProgressLog& log) {
    // The window and the starting hour come from MilestoneTable, while the fault text says half an
    // hour in words; a change to the window must be carried into that text.
    const ProgressLog::Jump jump = log.LargestJump(MilestoneTable::JUMP_WINDOW_HOURS, MilestoneTable::JUMP_FROM_HOURS);
    if (jump.factor <= targets.mostAttackGrowthInHalfAnHour) return {};
    char text[160];
    std::snprintf(text, sizeof text, "the attack grows %.2f times in the half hour to %s (at most %.2f)", jump.factor,
                  Hours(jump.atHours).c_str(), targets.mostAttackGrowthInHalfAnHour);
    return {Named(seed, text)};
}

std::vector<std::string> PacingCheck::Casual(const PacingTargets& targets, const std::string& seed,
                                             const ProgressLog& casual, double casualHours) {
    const auto reached = casual.HoursTo(Kind::Level, targets.casualLevel);
    if (reached && *reached <= targets.casualHours) return {};
    // A run cut short of the casual hours cannot show a miss, so an unreached level is not
    // reported.
    if (!reached && casualHours < targets.casualHours) return {};
    // The last sample tells how far the player got; a log without samples reports level 0.
    const int32_t level = casual.Samples().empty() ? 0 : casual.Samples().back().level;
    return {Named(seed, "casual play reaches level " + std::to_string(level) + " in " + Hours(casualHours) + ", not " +
                            std::to_string(targets.casualLevel) + " within " + Hours(targets.casualHours))};
}

std::vector<std::string> PacingCheck::Steady(const std::string& seed, const ProgressLog& log, double playedHours) {
    // The changed name marks these faults as coming from the game without restarts, which shares
    // its seed with the main one.
    std::vector<std::string> faults = Gates(seed + " without restarts", log, STEADY_GATE_GRACE_HOURS);
    const int32_t cap = JsonManager::Instance().GetRoleConfig()->maxgrade;
    const auto& samples = log.Samples();
    size_t ahead = 0;
    for (const auto& sample : samples) {
        // At the cap the level can rise no further, so those samples are not asked to.
        if (sample.hours < QUIET_FROM_HOURS || sample.level >= cap) continue;
        // Stops at the first sample whose stretch would run past the end of the game; later
        // samples would run past it as well.
        if (sample.hours + STEADY_STRETCH_HOURS > playedHours) break;
        while (ahead < samples.size() && samples[ahead].hours < sample.hours + STEADY_STRETCH_HOURS) ++ahead;
        if (ahead < samples.size() && samples[ahead].level > sample.level) continue;
        faults.push_back(Named(seed + " without restarts", "the level stays at " + std::to_string(sample.level) +
                                                               " for " + Hours(STEADY_STRETCH_HOURS) + " from " +
                                                               Hours(sample.hours)));
        // One stall is enough: the samples right after it would mostly repeat the same stretch.
        break;
    }
    return faults;
}

std::vector<std::string> PacingCheck::Run(const std::function<void(const std::string&, double)>& progress) const {
    std::vector<std::string> faults;
    const auto add = [&faults](std::vector<std::string> more) {
        faults.insert(faults.end(), more.begin(), more.end());
    };
    for (uint64_t seed : targets_.seeds) {
        const std::string name = "seed " + std::to_string(seed);
        // Sets the seed on its own copy of the options, so each game of this round gets the same
        // seed whatever `base_` holds. The progress callback may be empty and is tested before
        // each call.
        const auto play = [&](const std::string& what, Simulation::Options options) {
            options.seed = seed;
            return Simulation::Run(options, [&](double done) {
                if (progress) progress(name + " " + what, done);
            });
        };
        // The main game's options are the base for the other three, which copy them and change
        // only what differs.
        Simulation::Options spend = base_;
        spend.policy = targets_.policy;
        spend.days = targets_.days;
        spend.hours = hours_;
        const Simulation::Result played = play(targets_.policy, spend);
        const ProgressLog& log = played.log;
        add(Windows(targets_, name, log, hours_));
        // No grace here: with daily restarts the realm must be there by the time the level is.
        add(Gates(name, log, 0));
        add(Bosses(targets_, name, log, hours_));
        add(Tower(targets_, name, log));
        add(Hoard(targets_, name, log));
        // A shortened run may not have come to every purchase or map yet, so this judge and Maps
        // wait for the full hours.
        if (hours_ >= targets_.hours) add(Purchases(targets_, name, log, Offers::Kinds()));
        add(PurchaseRaises(targets_, name, log));
        add(RealmDays(targets_, name, log, hours_));
        add(Refinings(targets_, name, log, hours_));
        add(LateDays(targets_, name, log, hours_));
        if (hours_ >= targets_.hours) add(Maps(targets_, name, log));
        add(WorldGates(targets_, name, log, hours_));
        add(Jumps(targets_, name, log));
        add(Quiet(targets_, name, log, hours_));
        if (const auto spent = log.HoursTo(Kind::Level, targets_.idleLevel)) {
            Simulation::Options idle = spend;
            idle.policy = "idle";
            // The idle game needs to run only until the moment at which arriving would be slow
            // enough. If the main game took 10 hours and the slowdown is 3, it stops at hour 30.
            idle.hours = std::min(hours_, *spent * targets_.idleSlowdown);
            // The temporary result lives until the whole call is finished, so its log can be
            // passed by reference.
            add(Idle(targets_, name, log, play("idle", idle).log, idle.hours));
        }
        Simulation::Options casual = spend;
        casual.policy = "casual";
        casual.hours = std::min(hours_, targets_.casualHours);
        add(Casual(targets_, name, play("casual", casual).log, casual.hours));
        Simulation::Options steady = spend;
        // Same policy and seed as the main game, so the restarts and the length are what set the
        // two apart.
        steady.days = false;
        steady.hours = std::min(hours_, targets_.steadyHours);
        add(Steady(name, play("without restarts", steady).log, steady.hours));
    }
    return faults;
}
