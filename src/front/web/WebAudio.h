#pragma once
#include <optional>

#include "engine/SoundBankRender.h"
#include "engine/SoundMixer.h"

// The page's sound: the sound mixer, installed as the game's sound sink, played through the
// browser's Web Audio. The page has no thread to spare, so the clips are rendered from the boot
// on, a few notes after each frame; browsers let a page make sound only after the player's
// gesture, so the first press opens the page's audio, and the clips play once they are all
// rendered. A hidden tab suspends it. The page's audio pulls samples from it. WebGame holds one.
class WebAudio {
public:
    WebAudio();
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // At a press of the player's: the first one starts the sound.
    void Gesture();
    // After a frame: renders notes of the clips for about `milliseconds`, until they are all done.
    void RenderAhead(double milliseconds);
    void SetVisible(bool visible);
    // Fills `frames` samples for the page's audio.
    void Mix(float* out, int frames) { mixer_.Mix(out, frames); }

private:
    engine::SoundMixer mixer_;
    std::optional<engine::SoundBankRender> render_;
    bool rendered_ = false;
    bool started_ = false;
};
