#pragma once
#include <string>
#include <vector>

#include "engine/Synth.h"

namespace engine {

// A clip still to be rendered: its name in the sound bank, the synthesiser with its notes written,
// and the peak its loudest sample is scaled to. The sound book writes one for each cue and track;
// SoundBankRender turns them into the bank.
struct SoundScore {
    std::string name;
    Synth synth;
    float peak;
};

using SoundScores = std::vector<SoundScore>;

}  // namespace engine
