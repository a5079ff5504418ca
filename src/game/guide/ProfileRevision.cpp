/*
 * Adds its own bumps to the button clicks, so either moves the sum.
 */
#include "game/guide/ProfileRevision.h"

#include "engine/Button.h"
#include "engine/FrameDemand.h"

uint64_t ProfileRevision::Now() { return engine::Button::Clicks() + bumps_; }

void ProfileRevision::Bump() {
    ++bumps_;
    engine::FrameDemand::Within(0);
}
