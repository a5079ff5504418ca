#include "game/guide/ProfileRevision.h"

#include "engine/Button.h"

uint64_t ProfileRevision::Now() { return engine::Button::Clicks() + bumps_; }
