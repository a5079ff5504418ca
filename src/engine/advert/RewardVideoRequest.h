#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What a rewarded video is asked for: the ad space, and the reward the video promises.
struct RewardVideoRequest {
    int64_t adSpaceId = 0;
    std::string rewardName;
    int32_t rewardCount = 0;
};

}  // namespace engine
