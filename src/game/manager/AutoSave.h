#pragma once
#include <cstdint>

#include "engine/Behaviour.h"

// Saves the profile every `autosave_seconds` of game time (60 unless the settings say
// otherwise, at most a day; 0 turns it off), so that a crash or a power cut loses at most that much play.
// It rides on the UIManager object, beside the saves on pause and resume.
class AutoSave : public engine::Behaviour {
public:
    static constexpr int64_t DEFAULT_SECONDS = 60;
    // The longest interval a setting may ask for: a day.
    static constexpr int64_t MAX_SECONDS = int64_t{24} * 60 * 60;

    void Start() override;
    void Update() override;

private:
    double interval = 0;  // seconds of game time between two saves; 0: none
    double elapsed = 0;   // seconds since the last one
};
