#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// A sound ready to play: mono samples at kRate a second. A music track's clip is made to loop:
// its last sample leads into its first without a seam. The sound bank holds clips by name; the
// mixer plays them.
struct SoundClip {
    static constexpr int kRate = 22050;
    std::vector<int16_t> samples;
};

// Every clip the game plays, by cue or track name ("kill", "music/human").
using SoundBank = std::map<std::string, SoundClip>;

}  // namespace engine
