#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What the rewarded-video advertising SDK is configured with: the game's registration at the
// advert service and two switches. The advert manager builds it from the settings; these values
// are ids and a key, and never go to the log.
struct AdSdkConfig {
    int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;
    std::string mediaVersion;
    std::string channel;
    std::string clientId;
    bool debugLog = false;
    bool shake = false;
};

}  // namespace engine
