#pragma once
#include <cstdint>
#include <vector>

#include "engine/SoundClip.h"

namespace engine {

// Instruments made in code, played into a buffer of samples at SoundClip::kRate: a plucked
// string, a bell, a drum and a breath of noise. The sound book writes the game's cues and music
// with them; a note that rings past a looping buffer's end carries on at its start. Notes are
// written first and rendered afterwards in the order written, one at a time or all at once, so
// that a front end can spread the work over its frames (SoundBankRender).
class Synth {
public:
    // A buffer `seconds` long; `loops` for music, whose notes wrap around its end.
    Synth(float seconds, bool loops);

    // A string plucked at `at` seconds: bright at first, dying away over about `seconds`.
    void Pluck(float at, float hertz, float seconds, float gain);
    // A struck bell: a few inharmonic partials, each dying at its own pace.
    void Bell(float at, float hertz, float seconds, float gain);
    // A drum: a tone falling from twice `hertz` to it, with a click of noise.
    void Drum(float at, float hertz, float seconds, float gain);
    // A breath of noise swelling and dying, darker for a lower `brightness` (0 to 1).
    void Noise(float at, float seconds, float brightness, float gain);

    // How loud a clip is made, in shares of full scale: its loudest sample at `peak`; or, with
    // `rms`, its loudness (the root mean square of its samples) at `rms`, as far as its loudest
    // sample stays within `peak`.
    struct Loudness {
        float peak;
        float rms = 0;
    };

    // Renders the next note written; false when every note is rendered.
    bool RenderNote();
    // The buffer as a clip, every note rendered.
    SoundClip Clip(Loudness loudness);

    // The frequency of a degree of the pentatonic scale above `root` hertz (degree 5 is an octave).
    static float Pentatonic(float root, int degree);

private:
    struct Note {
        void (Synth::*play)(float at, float tone, float seconds, float gain);
        float at, tone, seconds, gain;
    };

    void PlayPluck(float at, float hertz, float seconds, float gain);
    void PlayBell(float at, float hertz, float seconds, float gain);
    void PlayDrum(float at, float hertz, float seconds, float gain);
    void PlayNoise(float at, float brightness, float seconds, float gain);
    // The buffer, made at the first note rendered.
    std::vector<float>& Buffer();
    void Add(size_t sample, float value);
    size_t SampleAt(float seconds) const;
    float NextNoise();

    size_t length_;  // samples
    std::vector<float> buffer_;
    bool loops_;
    uint32_t noise_ = 0x2545F491;
    std::vector<Note> notes_;
    size_t rendered_ = 0;  // notes rendered so far, from the first
};

}  // namespace engine
