#include "front/sdl/WindowAudio.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Sound.h"
#include "engine/SoundBankRender.h"

namespace {

// The drivers SDL may try when none is asked for: on a machine without a sound card, only the
// sound servers, as the drivers of the card itself (ALSA, and sndio and OSS over it) have nothing
// to open there and fill the terminal with complaints on the way; and never the drivers that only
// play into a file or into nothing. Empty when SDL's own choice stands.
std::string DriversToTry() {
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || std::filesystem::exists("/dev/snd")) return {};
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string_view name = SDL_GetAudioDriver(i);
        if (name != "pulseaudio" && name != "pipewire") continue;
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    }
    return drivers.empty() ? "none" : drivers;
}

bool InitAudio() {
    const std::string drivers = DriversToTry();
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!drivers.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return started;
}

}  // namespace

WindowAudio::WindowAudio() {
    if (!InitAudio()) {
        engine::Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = engine::SoundClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &WindowAudio::Fill;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        engine::Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    engine::Debug::Log(std::string("sound through the ") + SDL_GetCurrentAudioDriver() + " audio driver");
    engine::Sound::Install(&mixer_);
    SDL_PauseAudioDevice(device_, 0);
}

WindowAudio::~WindowAudio() {
    if (device_ == 0) return;
    engine::Sound::Install(nullptr);
    SDL_CloseAudioDevice(device_);
    if (renderer_.joinable()) renderer_.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WindowAudio::Tick() {
    if (device_ == 0 || renderer_.joinable()) return;
    const engine::Sound::ScoreWriter& write = engine::Sound::GetScoreWriter();
    if (!write) return;
    renderer_ = std::thread([this, write] {
        mixer_.SetBank(std::make_shared<const engine::SoundBank>(engine::SoundBankRender::RenderAll(write())));
    });
}

void WindowAudio::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (device_ != 0) SDL_PauseAudioDevice(device_, hidden ? 1 : 0);
}

void WindowAudio::Fill(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<WindowAudio*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float));
    audio.mixer_.Mix(reinterpret_cast<float*>(stream), frames);
    audio.mixed_ += static_cast<uint64_t>(frames);
}
