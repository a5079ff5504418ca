#pragma once
#include "engine/SoundMixer.h"

// The page's sound: the sound mixer, installed as the game's sound sink, played through the
// browser's Web Audio. Browsers let a page make sound only after the player's gesture, so the
// first press renders the clips and opens the page's audio; a hidden tab suspends it. The page's
// audio pulls samples from it. WebGame holds one.
class WebAudio {
public:
    WebAudio();
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // At a press of the player's: the first one starts the sound.
    void Gesture();
    void SetVisible(bool visible);
    // Fills `frames` samples for the page's audio.
    void Mix(float* out, int frames) { mixer_.Mix(out, frames); }

private:
    engine::SoundMixer mixer_;
    bool started_ = false;
};
