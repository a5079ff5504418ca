/*
 * Adds up frame time and saves the profile whenever the interval is reached.
 */
#include "game/manager/AutoSave.h"

#include "engine/Settings.h"
#include "engine/Time.h"
#include "game/config/UserConfig.h"

void AutoSave::Start() {
    interval = static_cast<double>(engine::Settings::GetInt("autosave_seconds", DEFAULT_SECONDS, 0, MAX_SECONDS));
}

void AutoSave::Update() {
    if (interval <= 0) return;
    elapsed += engine::Time::deltaTime();
    if (elapsed < interval) return;
    // Reset first, so an error in Save waits a full interval.
    elapsed = 0;
    UserConfig::Instance().Save();
}
