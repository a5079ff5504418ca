#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "front/headless/simulate/PlayerHands.h"
#include "front/headless/simulate/ProgressLog.h"

// How a simulated player plays: every decision it looks at the game and taps what it wants.
// Simulation asks it once a game minute or less often; `spend` (SpendPolicy), `casual`
// (CasualPolicy) and `idle` (IdlePolicy) are the three there are, made by name with Make.
class Policy {
public:
    virtual ~Policy() = default;

    // One decision: look, then tap.
    virtual void Act(PlayerHands& hands) = 0;
    // The game was closed and started again; the screen is the start screen's, passed.
    virtual void Restarted() {}

    // Where the player fights now: a map's name, ProgressLog::TOWER, or empty before it chose.
    virtual std::string Place() const = 0;

    // Purchases made so far, by kind ("被动", "宗门", "黄龙丹", ...): what the pacing check
    // looks at to tell that every kind was worth making.
    const std::map<std::string, int64_t>& Purchases() const { return purchases_; }

    // Gold and diamonds a decision collected besides the battles' pay (daily rewards, bosses'
    // prizes), which it may have spent before the decision ended, and what it bought; taking them
    // resets them.
    struct Gains {
        int64_t gold = 0;
        int64_t diamonds = 0;
        std::vector<ProgressLog::Purchase> bought;
    };
    Gains TakeGains() { return std::exchange(gains_, Gains{}); }

    // Whether the player has the game open `seconds` into the run. A closed game runs no frames;
    // when the player comes back it starts again, on the offline time since.
    virtual bool Playing(double seconds) const {
        (void)seconds;
        return true;
    }

    // "spend", "casual" or "idle"; std::invalid_argument for any other name.
    static std::unique_ptr<Policy> Make(const std::string& name);

protected:
    // A purchase made, and the factor by which it raised the attack when the policy looked.
    void Count(const std::string& kind, int64_t amount = 1, double attackFactor = 1) {
        purchases_[kind] += amount;
        gains_.bought.push_back({kind, attackFactor});
    }
    void Gained(int64_t gold, int64_t diamonds) {
        gains_.gold += gold;
        gains_.diamonds += diamonds;
    }

private:
    std::map<std::string, int64_t> purchases_;
    Gains gains_;
};
