#pragma once
#include "engine/Behaviour.h"

// What lies ahead for a panel's player, written beside the panel's own labels: the base of the
// cave's, the wash panel's and the other panel's outlooks. It reads the profile whenever its
// object shows and every frame after, and writes only its own labels; it never acts.
class Outlook : public engine::Behaviour {
public:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    virtual void Refresh() = 0;
};
