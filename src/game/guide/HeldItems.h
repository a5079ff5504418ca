#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/guide/MomentQueue.h"

class SpiritConfig;

// What the player holds that a shop draw adds to (the diamonds, the copies of each weapon and
// technique, the spirits) as it was at one moment; two of them tell what a draw between them
// gave. The moment watch keeps one to show each draw on its card.
class HeldItems {
public:
    // The profile's holdings now.
    static HeldItems Now();
    // Takes the profile's diamonds now and keeps the items as they were.
    void FollowDiamonds();
    // The draw that `now` shows after `before`: the diamonds fell (only the shop spends them) and
    // one item came; none otherwise. Its worth grows with the item's grade and with the price.
    static std::optional<MomentQueue::Moment> DrawBetween(const HeldItems& before, const HeldItems& now);

private:
    struct Gained {
        std::string name;
        MomentQueue::Drawn drawn;
        float gradeShare = 0;  // the grade among its kind's, 0 the lowest, 1 the highest
    };
    static std::optional<Gained> GainedBetween(const HeldItems& before, const HeldItems& now);

    int64_t diamonds_ = 0;
    std::map<std::string, int32_t> weapons_, skills_;  // copies by id
    std::set<const SpiritConfig*> spirits_;
};
