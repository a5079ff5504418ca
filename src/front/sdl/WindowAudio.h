#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/SoundMixer.h"

// The window's sound: SDL's audio device, fed by the sound mixer from SDL's audio thread. It
// renders the game's clips on a thread of its own once the game is booted, so neither the window's first frame nor any
// later one waits for them, and installs the mixer as the game's sound sink meanwhile. Without an
// audio device the game plays silent. The game window holds one and pauses it while minimised.
class WindowAudio {
public:
    WindowAudio();
    ~WindowAudio();
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    bool open() const { return device_ != 0; }
    // Once a frame: starts rendering the clips as soon as the game, booted after the window
    // opened, says how.
    void Tick();
    // True once the clips are rendered and the mixer plays them.
    bool ready() const { return mixer_.HasBank(); }
    // Silent while the window is hidden or minimised.
    void SetHidden(bool hidden);
    bool hidden() const { return hidden_; }
    // Samples the device has taken from the mixer.
    uint64_t samplesMixed() const { return mixed_; }

    static constexpr int kBufferSamples = 1024;

private:
    static void Fill(void* self, Uint8* stream, int bytes);

    engine::SoundMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::thread renderer_;
    std::atomic<uint64_t> mixed_{0};
    bool hidden_ = false;
};
