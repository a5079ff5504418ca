/*
 * Queues notes and turns them into 16-bit samples in two stages. The writing calls just store a
 * member function pointer with its arguments; RenderNote then runs one stored note, which works
 * out its samples and adds them through Add to the shared buffer, so overlapping notes sum. Clip
 * renders whatever is left and only then scales the whole buffer. Plucks, drums and noise draw on
 * one noise state, so the order of the notes decides their exact samples.
 */
#include "engine/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(SoundClip::kRate);
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// The passes of smoothing a plucked string's noise takes before it sounds.
constexpr int kSmoothedAttack = 2;

}  // namespace

// At least one sample, since Add takes a remainder by the buffer's size and Clip divides by it.
Synth::Synth(float seconds, bool loops)
    : length_(static_cast<size_t>(std::max(1.0f, seconds * kRate))), loops_(loops) {}

std::vector<float>& Synth::Buffer() {
    if (buffer_.empty()) buffer_.resize(length_);
    return buffer_;
}

size_t Synth::SampleAt(float seconds) const { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }

void Synth::Add(size_t sample, float value) {
    // A one-shot drops what rings past its end; a loop of 1000 samples puts sample 1250 at 250.
    // The buffer must exist already, which RenderNote sees to.
    if (sample >= buffer_.size()) {
        if (!loops_) return;
        sample %= buffer_.size();
    }
    buffer_[sample] += value;
}

// A xorshift generator: from a state other than zero it never reaches zero, where it would stick.
// The division and the 1 taken off give values from -1 to 1.
float Synth::NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1;
}

void Synth::Pluck(float at, float hertz, float seconds, float gain) {
    notes_.push_back({&Synth::PlayPluck, at, hertz, seconds, gain});
}

void Synth::Bell(float at, float hertz, float seconds, float gain) {
    notes_.push_back({&Synth::PlayBell, at, hertz, seconds, gain});
}

void Synth::Drum(float at, float hertz, float seconds, float gain) {
    notes_.push_back({&Synth::PlayDrum, at, hertz, seconds, gain});
}

void Synth::Noise(float at, float seconds, float brightness, float gain) {
    notes_.push_back({&Synth::PlayNoise, at, brightness, seconds, gain});
}

bool Synth::RenderNote() {
    if (rendered_ == notes_.size()) return false;
    Buffer();
    const Note& note = notes_[rendered_++];
    (this->*note.play)(note.at, note.tone, note.seconds, note.gain);
    return true;
}

void Synth::PlayPluck(float at, float hertz, float seconds, float gain) {
    // A delay line a period long, filled with noise and smoothed on every pass. The noise is
    // smoothed twice before the first pass, or the note would begin with a tick of white noise
    // up to the highest frequency.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hertz));
    std::vector<float> line(period);
    for (float& value : line) value = NextNoise();
    for (int pass = 0; pass < kSmoothedAttack; ++pass) {
        const float first = line[0];
        for (size_t i = 0; i + 1 < period; ++i) line[i] = 0.5f * (line[i] + line[i + 1]);
        line[period - 1] = 0.5f * (line[period - 1] + first);
    }
    const size_t start = SampleAt(at), length = SampleAt(seconds);
    // Each pass loses this much, so that the note falls by 60 dB over `seconds`.
    const float keep = std::pow(0.001f, static_cast<float>(period) / static_cast<float>(std::max<size_t>(1, length)));
    for (size_t i = 0; i < length; ++i) {
        const size_t here = i % period, next = (i + 1) % period;
        const float value = line[here];
        line[here] = keep * 0.5f * (value + line[next]);
        // The last 200 samples ramp down so that the cut makes no click: with 100 left the factor
        // is 0.5.
        const float release = i + 200 > length ? static_cast<float>(length - i) / 200 : 1;
        Add(start + i, value * gain * release);
    }
}

void Synth::PlayBell(float at, float hertz, float seconds, float gain) {
    struct Partial {
        float ratio, level, life;
    };
    constexpr Partial kPartials[] = {{1, 1, 1}, {2.76f, 0.5f, 0.6f}, {5.4f, 0.25f, 0.35f}, {8.93f, 0.12f, 0.2f}};
    const size_t start = SampleAt(at), length = SampleAt(seconds);
    for (const Partial& partial : kPartials) {
        const float frequency = hertz * partial.ratio;
        // A partial at or above half the sample rate would fold back as a false lower tone.
        if (frequency * 2 >= kRate) continue;
        // 6.9 is about ln 1000, so the partial is 60 dB down after its share of `seconds`.
        const float decay = 6.9f / (seconds * partial.life * kRate);
        for (size_t i = 0; i < length; ++i) {
            const float t = static_cast<float>(i);
            const float attack = std::min(1.0f, t / 40);
            Add(start + i,
                gain * partial.level * attack * std::exp(-decay * t) * std::sin(kTwoPi * frequency * t / kRate));
        }
    }
}

void Synth::PlayDrum(float at, float hertz, float seconds, float gain) {
    const size_t start = SampleAt(at), length = SampleAt(seconds);
    const float decay = 6.9f / (seconds * kRate);
    float phase = 0;
    for (size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i);
        const float frequency = hertz * (1 + std::exp(-t / (0.03f * kRate)));
        // The phase is summed step by step because the frequency keeps changing; the current
        // frequency times t would give a wrong pitch.
        phase += kTwoPi * frequency / kRate;
        const float body = std::sin(phase) * std::exp(-decay * t);
        const float click = i < 300 ? NextNoise() * (1 - t / 300) * 0.5f : 0;
        Add(start + i, gain * (body + click));
    }
}

void Synth::PlayNoise(float at, float brightness, float seconds, float gain) {
    const size_t start = SampleAt(at), length = SampleAt(seconds);
    // Capped at 0.98, since at 1 no noise would get in and the value would stay 0.
    const float smoothing = std::clamp(1 - brightness, 0.0f, 0.98f);
    float value = 0;
    for (size_t i = 0; i < length; ++i) {
        value = smoothing * value + (1 - smoothing) * NextNoise();
        const float t = static_cast<float>(i) / static_cast<float>(std::max<size_t>(1, length));
        Add(start + i, gain * value * std::sin(std::numbers::pi_v<float> * t));
    }
}

SoundClip Synth::Clip(Loudness loudness) {
    while (RenderNote()) {}
    const std::vector<float>& buffer = Buffer();
    float loudest = 0;
    double squares = 0;
    for (float value : buffer) {
        loudest = std::max(loudest, std::abs(value));
        squares += static_cast<double>(value) * value;
    }
    const auto rms = static_cast<float>(std::sqrt(squares / static_cast<double>(buffer.size())));
    float scale = loudest > 0 ? loudness.peak * 32767 / loudest : 0;
    // The smaller scale wins: for a loudest sample of 2 and an rms of 0.5, a peak of 0.5 allows
    // 8191.75 and an rms of 0.1 asks for 6553.4, which is taken.
    if (loudness.rms > 0 && rms > 0) scale = std::min(scale, loudness.rms * 32767 / rms);
    SoundClip clip;
    clip.samples.reserve(buffer.size());
    for (float value : buffer) clip.samples.push_back(static_cast<int16_t>(std::lround(value * scale)));
    return clip;
}

float Synth::Pentatonic(float root, int degree) {
    constexpr int kSemitones[] = {0, 2, 4, 7, 9};
    // Rounds down for negative degrees too, so that `step` stays within 0 to 4: degree -1 gives
    // octave -1 and step 4, 3 semitones below the root.
    const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    const int step = degree - octave * 5;
    return root * std::pow(2.0f, static_cast<float>(octave * 12 + kSemitones[step]) / 12);
}

}  // namespace engine
