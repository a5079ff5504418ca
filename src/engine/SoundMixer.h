#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SoundClip.h"
#include "engine/SoundSink.h"

namespace engine {

// Mixes the game's sound for an audio device: the effects cued, each once, over the music, which
// loops; at the levels the player set, silent when muted. The main thread cues (a short lock, never
// a wait for the device); the device's thread pulls samples. Until the bank is given, cues are
// dropped and the music waits for it. The window's and the browser's audio play through it.
class SoundMixer : public SoundSink {
public:
    void SetBank(std::shared_ptr<const SoundBank> bank);
    bool HasBank() const;

    void Cue(std::string_view cue) override;
    void Music(std::string_view track) override;

    // Fills `frames` mono samples at SoundClip::kRate, from -1 to 1.
    void Mix(float* out, int frames);

    // Effects sounding at once at most: a further cue ends the oldest.
    static constexpr size_t kVoices = 8;
    // Seconds a change of music takes to fade the old track out and the new one in.
    static constexpr float kMusicFade = 0.4f;

private:
    struct Voice {
        const SoundClip* clip = nullptr;
        size_t at = 0;
        float gain = 1;
        float step = 0;  // change of gain a sample, for a fade
        bool loops = false;
    };

    void StartMusic();
    static float Take(Voice& voice);

    mutable std::mutex lock_;
    std::shared_ptr<const SoundBank> bank_;
    std::vector<Voice> effects_;
    Voice music_;
    Voice fading_;  // the track before, fading out
    std::string track_;
};

}  // namespace engine
