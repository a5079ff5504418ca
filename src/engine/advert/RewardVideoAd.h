#pragma once
#include <memory>

#include "engine/advert/RewardVideoLoadListener.h"
#include "engine/advert/RewardVideoPlayListener.h"

namespace engine {

// One rewarded video of the advertising SDK, from its request to its disposal. Called on the main
// thread; it reports through its listeners. A disposed ad calls back no more.
class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;

    virtual void SetLoadListener(std::shared_ptr<RewardVideoLoadListener> listener) = 0;
    virtual void LoadAd() = 0;
    virtual void SetShowListener(std::shared_ptr<RewardVideoPlayListener> listener) = 0;
    virtual void ShowAd() = 0;
    virtual void Dispose() = 0;
    // The kind of creative, a number the SDK gives; the advert manager prints it.
    virtual int GetAdType() const = 0;
};

}  // namespace engine
