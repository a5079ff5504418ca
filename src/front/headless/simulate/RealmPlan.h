#pragma once
#include <cstdint>
#include <string>

#include "game/config/UserInfo.h"

// How a careful player plans its climb through the realms: the foundation pills the
// breakthroughs ahead need, the day's refinings kept back for them, the cultivation pills worth
// refining now and the cave levels worth opening. Pure arithmetic over the profile and the
// tables; the `spend` policy acts on it.
class RealmPlan {
public:
    // `refiningsRenew`: whether the player has seen the day's refinings renew with a new date.
    RealmPlan(const UserInfo& info, bool refiningsRenew) : info_(info), refiningsRenew_(refiningsRenew) {}

    // Foundation pills for every breakthrough `cultivation` pays for, failures counted at each
    // realm's chance.
    double BreakthroughPills(int64_t cultivation) const;
    // Foundation pills the player wants at hand now, and the refinings it keeps back for those
    // still to come.
    int32_t FoundationPillsWanted() const;
    int32_t FoundationPillsToCome() const;
    // Cultivation pills worth refining now: a share of the gold, within the refinings not kept
    // back.
    int32_t CultivationPillsToRefine() const;
    // Whether the cave's next level pays for itself soon enough and the gold allows it.
    bool CaveWorthOpening() const;

    bool AtTopRealm() const;
    int32_t Refinings() const { return info_.sectconfig->refineamount; }
    int32_t PillsHeld(const std::string& name) const;
    int32_t PropsHeld(const std::string& name) const;

private:
    const UserInfo& info_;
    bool refiningsRenew_;
};
