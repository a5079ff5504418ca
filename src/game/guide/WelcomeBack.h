#pragma once
#include "engine/Behaviour.h"
#include "game/guide/MomentQueue.h"

// Greets a player back after long away: when the start screen it rides on goes, and the game was
// started after OfflineReward::MIN_MINUTES or more away, it queues a moment saying how long the
// player was away and that the offline reward waits on the other panel. The scene shows its queue
// on the home card; it sends no message and changes nothing.
class WelcomeBack : public engine::Behaviour {
public:
    void OnDisable() override;

    MomentQueue& Queue() { return queue_; }

    // The moment for a start after `minutes` away, or none when too short for the reward.
    static std::optional<MomentQueue::Moment> After(int64_t minutes);

private:
    MomentQueue queue_;
    bool greeted_ = false;
};
