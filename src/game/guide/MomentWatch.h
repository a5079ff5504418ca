#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/StateType.h"
#include "game/guide/HeldItems.h"
#include "game/guide/MomentQueue.h"
#include "game/guide/ProfileWatch.h"

// Notices the profile's milestones as they happen, from the state itself whenever it changes: a
// level gained, a realm broken through, a boss beaten, every tenth tower floor, the sect, tower,
// bosses and higher worlds opening, and each shop draw. It queues a moment for each; it changes
// nothing.
// The scene puts it on the stage with the moment overlay.
class MomentWatch : public ProfileWatch {
public:
    static constexpr int32_t TOWER_MILESTONE = 10;

    MomentQueue& Queue() { return queue_; }

protected:
    void Refresh() override;

private:
    struct Seen {
        int32_t grade = 0;
        StateType realm = StateType::无;
        int32_t floor = 0;
        size_t bossesLeft = 0;
        std::string firstBoss;
    };

    static Seen Now();
    void Compare(const Seen& before, const Seen& now);
    void Unlocks(const Seen& before, const Seen& now);
    void LookAtHoldings();

    MomentQueue queue_;
    std::optional<Seen> seen_;
    std::optional<HeldItems> held_;
    uint64_t heldAtClicks_ = 0;  // the taps counted when held_ last looked at the whole bag
};
