#pragma once
#include <string_view>

namespace engine {

// Where the game's sounds go: a front end's audio device, or a test's recording. Sound passes it
// every cue and every change of music.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    // A sound effect by cue name, once.
    virtual void Cue(std::string_view cue) = 0;
    // The music to loop from now on, by track name; empty for none.
    virtual void Music(std::string_view track) = 0;
};

}  // namespace engine
