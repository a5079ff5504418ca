#include "front/web/WebAudio.h"

#include <emscripten.h>

#include <memory>

#include "engine/Sound.h"

namespace {

WebAudio* playing = nullptr;  // the one whose samples the page's audio pulls

// The page's audio context at the clips' rate, pulling blocks of samples from the game; false
// where the browser has no Web Audio.
// The page's JavaScript below stays as written: the C++ formatter would break its operators.
// clang-format off
EM_JS(int, xiuxian_audio_open, (int rate, int block), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context = new Context({sampleRate: rate});
    var node = context.createScriptProcessor(block, 0, 1);
    var buffer = Module._malloc(block * 4);
    node.onaudioprocess = function(event) {
        var out = event.outputBuffer.getChannelData(0);
        Module._xiuxian_audio_mix(buffer, out.length);
        out.set(HEAPF32.subarray(buffer >> 2, (buffer >> 2) + out.length));
    };
    node.connect(context.destination);
    Module.audioContext = context;
    return 1;
});

EM_JS(void, xiuxian_audio_visible, (int visible), {
    var context = Module.audioContext;
    if (!context) return;
    if (visible) context.resume(); else context.suspend();
});
// clang-format on

constexpr int kBlock = 2048;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void xiuxian_audio_mix(float* out, int frames) {
    if (playing)
        playing->Mix(out, frames);
    else
        for (int i = 0; i < frames; ++i) out[i] = 0;
}

WebAudio::WebAudio() { engine::Sound::Install(&mixer_); }

WebAudio::~WebAudio() {
    engine::Sound::Install(nullptr);
    if (playing == this) playing = nullptr;
}

void WebAudio::Gesture() {
    if (started_) return;
    started_ = true;
    if (xiuxian_audio_open(engine::SoundClip::kRate, kBlock)) playing = this;
}

void WebAudio::RenderAhead(double milliseconds) {
    if (rendered_) return;
    if (!render_) {
        const engine::Sound::ScoreWriter& write = engine::Sound::GetScoreWriter();
        if (!write) return;
        render_.emplace(write());
    }
    const double until = emscripten_get_now() + milliseconds;
    while (emscripten_get_now() < until) {
        if (render_->Step()) continue;
        mixer_.SetBank(std::make_shared<const engine::SoundBank>(render_->Take()));
        render_.reset();
        rendered_ = true;
        return;
    }
}

void WebAudio::SetVisible(bool visible) { xiuxian_audio_visible(visible ? 1 : 0); }
