#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/SoundScore.h"
#include "engine/SoundSink.h"

namespace engine {

// The game's sound: cues and music go to the one sink a front end installs (none headless, so a
// run without a window opens no audio device and plays nothing), at the levels the player set.
// The scene says what plays; front ends play it.
class Sound {
public:
    struct Levels {
        float music = 0.6f;    // 0 to 1
        float effects = 0.8f;  // 0 to 1
        bool muted = false;
        friend bool operator==(const Levels&, const Levels&) = default;
    };

    static void Play(std::string_view cue);
    // Changes the music; the same track again goes on as it is.
    static void PlayMusic(std::string_view track);
    static const std::string& Music() { return music_; }

    // The sink, or none; the caller keeps it alive until it installs none.
    static void Install(SoundSink* sink);
    static SoundSink* Installed() { return sink_; }

    // The levels, read by the audio thread; set on the main thread.
    static Levels GetLevels();
    static void SetLevels(const Levels& levels);

    // What writes the game's clips as scores, set by the scene; a front end calls it once, renders
    // the scores (SoundBankRender) off the main thread or a little between frames, and plays the
    // clips by name.
    using ScoreWriter = std::function<SoundScores()>;
    static void SetScoreWriter(ScoreWriter writer) { scoreWriter_ = std::move(writer); }
    static const ScoreWriter& GetScoreWriter() { return scoreWriter_; }

private:
    static inline SoundSink* sink_ = nullptr;
    static inline std::string music_;
    static inline ScoreWriter scoreWriter_;
};

}  // namespace engine
