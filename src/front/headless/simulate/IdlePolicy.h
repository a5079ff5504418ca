#pragma once
#include "front/headless/simulate/MapChoice.h"
#include "front/headless/simulate/Policy.h"

// The `idle` policy: a player who never spends. It only moves to the best map its attack can
// clear; what it is slower than `spend` shows what growth is worth.
class IdlePolicy : public Policy {
public:
    void Act(PlayerHands& hands) override;
    void Restarted() override { map_.Forget(); }
    std::string Place() const override { return map_.Shown(); }

private:
    MapChoice map_;
};
