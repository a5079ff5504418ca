/*
 * Mixes the current music, the track it replaces and the running effects into mono float samples.
 * Cue and Music turn names into voices that point at clips in the bank, and Mix draws one sample
 * from each voice per output frame through Take. One lock guards the bank and the voices.
 */
#include "engine/SoundMixer.h"

#include <algorithm>

#include "engine/Sound.h"

namespace engine {

namespace {

// The gain change per sample that carries a full fade through in kMusicFade seconds.
constexpr float kFadeStep = 1.0f / (SoundMixer::kMusicFade * SoundClip::kRate);

const SoundClip* Find(const SoundBank& bank, const std::string& name) {
    const auto found = bank.find(name);
    return found == bank.end() || found->second.samples.empty() ? nullptr : &found->second;
}

}  // namespace

void SoundMixer::SetBank(std::shared_ptr<const SoundBank> bank) {
    const std::lock_guard guard(lock_);
    bank_ = std::move(bank);
    effects_.clear();
    StartMusic();
}

bool SoundMixer::HasBank() const {
    const std::lock_guard guard(lock_);
    return bank_ != nullptr;
}

void SoundMixer::Cue(std::string_view cue) {
    const std::lock_guard guard(lock_);
    if (!bank_) return;
    const SoundClip* clip = Find(*bank_, std::string(cue));
    if (!clip) return;
    // Voices are kept in starting order, so the one dropped at the limit is the oldest.
    if (effects_.size() >= kVoices) effects_.erase(effects_.begin());
    effects_.push_back({clip, 0, 1, 0, false});
}

void SoundMixer::Music(std::string_view track) {
    const std::lock_guard guard(lock_);
    // The name is kept even without a bank, so SetBank can start the track later.
    track_ = std::string(track);
    StartMusic();
}

void SoundMixer::StartMusic() {
    if (music_.clip) {
        fading_ = music_;
        fading_.step = -kFadeStep;
    }
    music_ = {};
    if (!bank_ || track_.empty()) return;
    const SoundClip* clip = Find(*bank_, "music/" + track_);
    // The new track fades in only against one fading out; otherwise it starts at full gain.
    if (clip) music_ = {clip, 0, fading_.clip ? 0.0f : 1.0f, kFadeStep, true};
}

float SoundMixer::Take(Voice& voice) {
    if (!voice.clip) return 0;
    const float sample = voice.clip->samples[voice.at] * voice.gain / 32768.0f;
    voice.gain = std::clamp(voice.gain + voice.step, 0.0f, 1.0f);
    if (++voice.at == voice.clip->samples.size()) {
        if (voice.loops)
            voice.at = 0;
        else
            voice.clip = nullptr;
    }
    if (voice.step < 0 && voice.gain == 0) voice.clip = nullptr;
    return sample;
}

void SoundMixer::Mix(float* out, int frames) {
    const Sound::Levels levels = Sound::GetLevels();
    const std::lock_guard guard(lock_);
    const float music = levels.muted ? 0 : levels.music;
    const float effects = levels.muted ? 0 : levels.effects;
    for (int i = 0; i < frames; ++i) {
        float sum = (Take(music_) + Take(fading_)) * music;
        for (Voice& voice : effects_) sum += Take(voice) * effects;
        out[i] = std::clamp(sum, -1.0f, 1.0f);
    }
    // Finished voices are removed after the loop, since Take only clears their clip while the list
    // is being walked.
    std::erase_if(effects_, [](const Voice& voice) { return !voice.clip; });
}

}  // namespace engine
