#pragma once
#include <cstdint>

// A watched advert's reward. The profile pays it when the advert manager reports an advert seen
// to the end.
class AdvertReward {
public:
    AdvertReward() = delete;

    // Diamonds in [200, 500).
    static int32_t DrawDiamonds();
};
