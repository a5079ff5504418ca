#include "engine/Sound.h"

#include <atomic>

namespace engine {

namespace {

// The levels, one atomic each: the audio thread reads them while the main thread sets them.
std::atomic<float> musicLevel{Sound::Levels{}.music};
std::atomic<float> effectsLevel{Sound::Levels{}.effects};
std::atomic<bool> muted{Sound::Levels{}.muted};

}  // namespace

void Sound::Play(std::string_view cue) {
    if (sink_) sink_->Cue(cue);
}

void Sound::PlayMusic(std::string_view track) {
    if (track == music_) return;
    music_ = std::string(track);
    if (sink_) sink_->Music(music_);
}

void Sound::Install(SoundSink* sink) {
    sink_ = sink;
    if (sink_ && !music_.empty()) sink_->Music(music_);
}

Sound::Levels Sound::GetLevels() { return {musicLevel.load(), effectsLevel.load(), muted.load()}; }

void Sound::SetLevels(const Levels& levels) {
    musicLevel = levels.music;
    effectsLevel = levels.effects;
    muted = levels.muted;
}

}  // namespace engine
