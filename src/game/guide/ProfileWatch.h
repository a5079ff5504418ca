#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/guide/ProfileRevision.h"

// The base of every look derived from the profile (the map and boss verdicts, the red dots, the
// muted buttons): it computes its look when its object shows and again only when the profile's
// revision has moved; a frame without a change costs one comparison. Nothing is computed before
// the scene's start, which brings up the profile. A look of a panel that is given its record just
// after it shows waits for the next frame instead, so that it reads that record.
class ProfileWatch : public engine::Behaviour {
public:
    void OnEnable() override {
        if (lookNextFrame_)
            looked_ = false;
        else if (const engine::Scene* scene = gameObject().scene(); scene && scene->started())
            Look();
    }
    void Update() override {
        if (!looked_ || ProfileRevision::Now() != seen_) Look();
    }
    // Looks again at the next frame, for a look that also reads something outside the profile.
    void LookAgain() { looked_ = false; }

protected:
    ProfileWatch() = default;
    explicit ProfileWatch(bool lookNextFrame) : lookNextFrame_(lookNextFrame) {}

    // Puts the look into the controls from the profile as it is now.
    virtual void Refresh() = 0;

private:
    void Look() {
        seen_ = ProfileRevision::Now();
        looked_ = true;
        Refresh();
    }

    uint64_t seen_ = 0;
    bool looked_ = false;
    bool lookNextFrame_ = false;
};
