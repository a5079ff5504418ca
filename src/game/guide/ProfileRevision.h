#pragma once
#include <cstdint>

// A number that moves whenever the player's profile may have changed: at every click, and at
// every credit or debit of gold, diamonds or experience that comes without one (the idle income,
// a kill, an advert, a gift). What derives a look from the profile computes it again only when
// the number has moved (ProfileWatch), never every frame.
class ProfileRevision {
public:
    static uint64_t Now();
    // Called by the profile's currency and experience operations; the looks that follow are
    // drawn on the next frame, which a resting window is asked for.
    static void Bump();

private:
    static inline uint64_t bumps_ = 0;
};
