/*
 * Turns successive snapshots of a game into income totals, milestones, timed samples and hours per
 * place, and answers questions about them. Observe compares a snapshot with the one in last_, and
 * Spent then rewrites the gold and diamonds kept there, so the next Observe counts only what came
 * in between. This needs the order Observe, the player's act, Spent. Times arrive as seconds and
 * are kept as hours.
 */
#include "front/headless/simulate/ProgressLog.h"

#include <algorithm>
#include <ostream>

#include "game/manager/JsonManager.h"

namespace {
constexpr int32_t LEVEL_STEP = 10;
constexpr int32_t FLOOR_STEP = 1;
}  // namespace

int32_t ProgressLog::BossesBeaten(const UserInfo& info) {
    const auto total = static_cast<int32_t>(JsonManager::Instance().ChallengeConfigs().size());
    return total - static_cast<int32_t>(info.challenge_List.size() + info.all_challenge_List.size());
}

ProgressLog::Sample ProgressLog::SampleOf(double seconds, const UserInfo& info, int32_t attack) const {
    Sample sample;
    sample.hours = seconds / 3600;
    sample.level = info.roleconfig->grade;
    sample.realm = static_cast<int32_t>(info.roleconfig->stateConfig.type);
    sample.attack = attack;
    sample.gold = info.gold;
    sample.diamond = info.diamond;
    sample.goldEarned = goldEarned_;
    sample.diamondEarned = diamondEarned_;
    sample.refinings = info.sectconfig->refineamount;
    return sample;
}

// Records the multiples of step above from, up to and including to, all at the same hour. From 17
// to 42 in steps of 10 gives 20, 30 and 40; starting from 20 gives 30 first, so a value already
// marked is not repeated. If to is not above from, nothing is recorded.
void ProgressLog::Mark(double hours, Kind kind, int32_t from, int32_t to, int32_t step, const std::string& shop) {
    for (int32_t value = (from / step + 1) * step; value <= to; value += step)
        events_.push_back({hours, kind, value, shop});
}

void ProgressLog::Observe(double seconds, const UserInfo& info, int32_t attack) {
    const double hours = seconds / 3600;
    Sample now = SampleOf(seconds, info, attack);
    if (last_) {
        // A fall counts as no income, not as a loss: 300 to 450 adds 150, 500 to 300 adds 0.
        goldEarned_ += std::max<int64_t>(0, now.gold - last_->gold);
        diamondEarned_ += std::max<int64_t>(0, now.diamond - last_->diamond);
        Mark(hours, Kind::Level, last_->level, now.level, LEVEL_STEP);
        Mark(hours, Kind::Realm, last_->realm, now.realm, 1);
    } else {
        // The first snapshot has no predecessor, so level and realm are marked from 0, while the
        // sect and the shops take their present levels as baseline and give no events yet. Gold
        // already held is not counted as earned.
        Mark(hours, Kind::Level, 0, now.level, LEVEL_STEP);
        Mark(hours, Kind::Realm, 0, now.realm, 1);
        sect_ = info.sectconfig->grade;
        for (const auto& shop : info.shop_List) shops_.push_back(shop->grade);
    }
    const int32_t bosses = BossesBeaten(info);
    Mark(hours, Kind::Boss, bosses_, bosses, 1);
    // Keeping the highest count stops a value from being marked again after a dip.
    bosses_ = std::max(bosses_, bosses);
    Mark(hours, Kind::Floor, floor_, info.endless_index, FLOOR_STEP);
    floor_ = std::max(floor_, info.endless_index);
    Mark(hours, Kind::Sect, sect_, info.sectconfig->grade, 1);
    sect_ = std::max(sect_, info.sectconfig->grade);
    // Shops are matched by position with the levels stored at the first snapshot, so shop_List has
    // to keep its order.
    for (size_t i = 0; i < info.shop_List.size() && i < shops_.size(); ++i) {
        const ShopConfig& shop = *info.shop_List[i];
        Mark(hours, Kind::Shop, shops_[i], shop.grade, 1, DisplayName(shop.name));
        shops_[i] = std::max(shops_[i], shop.grade);
    }
    // SampleOf ran before this call's income was added, so the totals are copied in again.
    now.goldEarned = goldEarned_;
    now.diamondEarned = diamondEarned_;
    if (seconds >= nextSample_) {
        samples_.push_back(now);
        // Counted from this sample, not from a fixed grid: one taken at 650 seconds makes the next
        // due at 1250.
        nextSample_ = seconds + SAMPLE_SECONDS;
    }
    last_ = now;
}

void ProgressLog::Spent(const UserInfo& info, int64_t goldGained, int64_t diamondsGained) {
    if (!last_) return;
    goldEarned_ += goldGained;
    diamondEarned_ += diamondsGained;
    // With 100 gold at Observe, 50 collected and 120 spent, 30 remain: 50 is added as income and
    // 30 becomes the baseline, so 40 at the next Observe adds 10.
    last_->gold = info.gold;
    last_->diamond = info.diamond;
}

void ProgressLog::FightsOn(double seconds, const std::string& place) {
    // The stretch on the old place is settled before switching; naming the same place again just
    // banks its time so far.
    if (!place_.empty()) hoursOn_[place_] += (seconds - placeSince_) / 3600;
    if (!place.empty() && std::find(placesInOrder_.begin(), placesInOrder_.end(), place) == placesInOrder_.end()) {
        placesInOrder_.push_back(place);
        firstFoughtOn_[place] = seconds / 3600;
    }
    place_ = place;
    placeSince_ = seconds;
}

std::optional<double> ProgressLog::HoursToFirstFightOn(const std::string& place) const {
    const auto found = firstFoughtOn_.find(place);
    return found == firstFoughtOn_.end() ? std::nullopt : std::optional<double>(found->second);
}

double ProgressLog::HoursOn(const std::string& place) const {
    const auto found = hoursOn_.find(place);
    return found == hoursOn_.end() ? 0 : found->second;
}

ProgressLog::Jump ProgressLog::LargestJump(double windowHours, double fromHours) const {
    Jump largest;
    for (size_t i = 0; i < samples_.size(); ++i) {
        // A stretch cannot start from an attack of zero, which would be divided by below.
        if (samples_[i].hours < fromHours || samples_[i].attack <= 0) continue;
        // Samples lie in time order, so the search ends at the first one outside the window.
        for (size_t j = i + 1; j < samples_.size() && samples_[j].hours - samples_[i].hours <= windowHours; ++j) {
            const double factor = static_cast<double>(samples_[j].attack) / samples_[i].attack;
            if (factor > largest.factor) largest = {factor, samples_[j].hours};
        }
    }
    return largest;
}

void ProgressLog::Bought(double seconds, const std::vector<Purchase>& purchases) {
    const double hours = seconds / 3600;
    for (const Purchase& purchase : purchases) {
        // A set of whole hours counts purchases at 1.2 and 1.9 hours once, as hour 1.
        hoursBuying_[purchase.kind].insert(static_cast<int64_t>(hours));
        if (purchase.attackFactor > 1) raises_.push_back({purchase.attackFactor, hours, purchase.kind});
    }
}

size_t ProgressLog::HoursBuying(const std::string& kind) const {
    const auto found = hoursBuying_.find(kind);
    return found == hoursBuying_.end() ? 0 : found->second.size();
}

ProgressLog::Raise ProgressLog::LargestPurchase(double fromHours) const {
    Raise largest;
    for (const Raise& raise : raises_)
        if (raise.atHours >= fromHours && raise.factor > largest.factor) largest = raise;
    return largest;
}

void ProgressLog::Finish(double seconds, const UserInfo& info, int32_t attack) {
    // An empty place banks the last stretch without starting another.
    FightsOn(seconds, {});
    // Makes the closing sample due however recent the previous one is.
    nextSample_ = 0;
    Observe(seconds, info, attack);
}

std::optional<double> ProgressLog::HoursTo(Kind kind, int32_t value, const std::string& shop) const {
    // Events are stored in the order observed, so the first match is the earliest. The value must
    // match exactly: levels are found only at multiples of LEVEL_STEP.
    for (const Event& milestone : events_)
        if (milestone.kind == kind && milestone.value == value && milestone.shop == shop) return milestone.hours;
    return std::nullopt;
}

void ProgressLog::WriteCsv(std::ostream& out) const {
    out << "hours,level,realm,attack,gold,diamond,gold_earned,diamond_earned,refinings\n";
    for (const Sample& s : samples_)
        out << s.hours << ',' << s.level << ',' << s.realm << ',' << s.attack << ',' << s.gold << ',' << s.diamond
            << ',' << s.goldEarned << ',' << s.diamondEarned << ',' << s.refinings << '\n';
}
