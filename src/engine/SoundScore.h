#pragma once
#include <string>
#include <vector>

#include "engine/Synth.h"

namespace engine {

// A clip still to be rendered: its name in the sound bank, the synthesiser with its notes written,
// and how loud it is made. The sound book writes one for each cue and track;
// SoundBankRender turns them into the bank.
struct SoundScore {
    std::string name;
    Synth synth;
    Synth::Loudness loudness;
};

using SoundScores = std::vector<SoundScore>;

}  // namespace engine
