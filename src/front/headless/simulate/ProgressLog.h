#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/config/UserInfo.h"

// What a simulated game reached and when: a sample of the player's state every ten game minutes
// and every milestone the first time it falls (a tenth level, a realm, a boss, a tower
// floor, a sect or shop level). Simulation fills it; the milestone table, the pacing check,
// progress.csv and the plot read it.
class ProgressLog {
public:
    static constexpr double SAMPLE_SECONDS = 600;

    struct Sample {
        double hours = 0;
        int32_t level = 0;
        int32_t realm = 0;
        int32_t attack = 0;
        int64_t gold = 0;
        int64_t diamond = 0;
        // Gold and diamonds earned since the start, spending aside.
        int64_t goldEarned = 0;
        int64_t diamondEarned = 0;
        // The sect's refinings left today.
        int32_t refinings = 0;
    };

    // A purchase of a decision: its kind, as the purchase counts name it, and the factor by which
    // it raised the attack.
    struct Purchase {
        std::string kind;
        double attackFactor = 1;
    };

    enum class Kind { Level, Realm, Boss, Floor, Sect, Shop };

    struct Event {
        double hours = 0;
        Kind kind = Kind::Level;
        // The level, realm, bosses beaten, floor or sect level reached; a shop's level.
        int32_t value = 0;
        // The shop, for Kind::Shop.
        std::string shop;
    };

    // The state before the player acts, `seconds` into the game: counts what came in since the
    // last Spent, marks milestones, and samples when a sample is due.
    void Observe(double seconds, const UserInfo& info, int32_t attack);
    // The state after the player has acted: what it spent is not income, what it collected while
    // acting (`goldGained`, `diamondsGained`) is.
    void Spent(const UserInfo& info, int64_t goldGained, int64_t diamondsGained);
    // Where the player fights from `seconds` on: a map's name, TOWER, or empty for nowhere known.
    void FightsOn(double seconds, const std::string& place);
    // The purchases of the decision made `seconds` into the game.
    void Bought(double seconds, const std::vector<Purchase>& purchases);
    // A last sample at the end of the run.
    void Finish(double seconds, const UserInfo& info, int32_t attack);

    // The place name of the endless tower.
    static inline const std::string TOWER = "tower";
    // Game hours spent fighting on a place.
    double HoursOn(const std::string& place) const;
    // The places fought on, in the order the player first went to each, and when it first went.
    const std::vector<std::string>& PlacesInOrder() const { return placesInOrder_; }
    std::optional<double> HoursToFirstFightOn(const std::string& place) const;

    // The largest factor by which the attack grew within `windowHours`, counted from samples
    // taken at `fromHours` or later, and the hours at which that stretch ended.
    struct Jump {
        double factor = 1;
        double atHours = 0;
    };
    Jump LargestJump(double windowHours, double fromHours) const;

    // In how many game hours (whole hours from the start) the player bought this kind.
    size_t HoursBuying(const std::string& kind) const;
    // The purchase that raised the attack the most among those made at `fromHours` or later.
    struct Raise {
        double factor = 1;
        double atHours = 0;
        std::string kind;
    };
    Raise LargestPurchase(double fromHours) const;

    const std::vector<Sample>& Samples() const { return samples_; }
    const std::vector<Event>& Events() const { return events_; }

    // When a milestone of this kind first reached `value` (for shops: the shop named).
    std::optional<double> HoursTo(Kind kind, int32_t value, const std::string& shop = {}) const;

    // The samples as CSV, one line a sample after a header.
    void WriteCsv(std::ostream& out) const;

    // Bosses beaten in a game: the challenge table's size minus the bosses still ahead.
    static int32_t BossesBeaten(const UserInfo& info);

private:
    void Mark(double hours, Kind kind, int32_t from, int32_t to, int32_t step, const std::string& shop = {});
    Sample SampleOf(double seconds, const UserInfo& info, int32_t attack) const;

    std::vector<Sample> samples_;
    std::map<std::string, double> hoursOn_;
    std::vector<std::string> placesInOrder_;
    std::map<std::string, double> firstFoughtOn_;
    std::string place_;
    double placeSince_ = 0;
    std::vector<Event> events_;
    std::map<std::string, std::set<int64_t>> hoursBuying_;
    std::vector<Raise> raises_;
    std::optional<Sample> last_;  // the state at the last Spent
    std::vector<int32_t> shops_;
    int32_t floor_ = 0, bosses_ = 0, sect_ = 1;
    int64_t goldEarned_ = 0, diamondEarned_ = 0;
    double nextSample_ = 0;
};
