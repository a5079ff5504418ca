/*
 * Runs a game window against SDL's disk audio driver and checks what becomes of the sound: the
 * cues reach the device, minimising pauses the mixing, and a missing driver leaves the game
 * running. The fixture sets the driver, the recording path, the score writer and the scene before
 * a test builds its window. The tests then judge by the window's mixed-sample count, the installed
 * sink and the recorded file.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "VirtualDisplay.h"
#include "WindowProbe.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/Sound.h"
#include "front/sdl/GameWindow.h"

namespace {

// Cues a ping every frame, as a busy game would, and asks to quit after 20 frames.
class PingEveryFrame : public WindowProbe {
public:
    PingEveryFrame() { quitAfterFrames = 20; }
    void Update() override {
        engine::Sound::Play("ping");
        WindowProbe::Update();
    }
};

// The window's audio device through SDL's disk driver, which writes what it plays into a file.
class WindowAudioTest : public testing::Test {
protected:
    // The skip returns before any global state is touched. The rest has to be in place before the
    // window is built, as the tests check its audio straight after construction.
    void SetUp() override {
        if (!display.available()) GTEST_SKIP() << "no X display and no Xvfb";
        // The process id keeps test processes running at the same time from writing to one file.
        recording = std::filesystem::temp_directory_path() / ("xiuxian-audio-" + std::to_string(getpid()) + ".raw");
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
        engine::Sound::SetLevels({1, 1, false});
        engine::Sound::SetScoreWriter([] {
            engine::Synth ping(0.1f, false);
            ping.Bell(0, 880, 0.1f, 1);
            engine::SoundScores scores;
            scores.push_back({"ping", std::move(ping), 0.5f});
            return scores;
        });
        probe = &scene.root().CreateChild("probe").AddComponent<PingEveryFrame>();
        engine::Application::SetScene(&scene);
        scene.Tick(0);
    }
    // Undoes the process-wide settings so that later tests don't inherit them. Googletest calls
    // this after a skip in SetUp too, when the recording path is still empty.
    void TearDown() override {
        engine::Application::SetScene(nullptr);
        engine::Sound::SetScoreWriter(nullptr);
        engine::Sound::SetLevels({});
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(recording);
    }
    // The loudest sample the device wrote.
    float LoudestRecorded() const {
        std::ifstream in(recording, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        float loudest = 0;
        // Stops before a partial sample at the end: 10 bytes give samples at 0 and 4, and the last
        // 2 are ignored. An empty or missing file gives 0.
        for (size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
            float sample = 0;
            std::memcpy(&sample, bytes.data() + at, sizeof(float));
            loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }

    // Built with the fixture, so SetUp can already ask whether it is available, and destroyed
    // after the test's local window.
    VirtualDisplay display;
    engine::Scene scene;
    PingEveryFrame* probe = nullptr;
    std::filesystem::path recording;
};

TEST_F(WindowAudioTest, TheWindowPlaysTheGamesCuesThroughTheAudioDevice) {
    {
        // The inner scope destroys the window before the sink and the recording are checked.
        GameWindow window(scene, WindowOptions{});
        ASSERT_TRUE(window.audio().open());
        EXPECT_EQ(engine::Sound::Installed() != nullptr, true);
        EXPECT_EQ(window.Run(), 0);
        EXPECT_TRUE(window.audio().ready()) << "the clips are rendered once the game says how";
        EXPECT_GT(window.audio().samplesMixed(), 0u);
    }
    EXPECT_EQ(engine::Sound::Installed(), nullptr) << "a closed window leaves no sink behind";
    EXPECT_GT(LoudestRecorded(), 0.4f) << "the pings reached the device";
}

// Events go straight to the window and Run is never called, so the sample count can only move
// through the device's own thread.
TEST_F(WindowAudioTest, MinimisingSilencesTheDeviceAndRestoringWakesIt) {
    GameWindow window(scene, WindowOptions{});
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(window.audio().hidden());
    // The device's thread may be amid one buffer as it pauses.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const uint64_t paused = window.audio().samplesMixed();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(window.audio().samplesMixed(), paused) << "nothing is mixed while minimised";
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(window.audio().hidden());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GT(window.audio().samplesMixed(), paused);
}

TEST_F(WindowAudioTest, WithoutAnAudioDeviceTheWindowPlaysSilent) {
    // Replaces the disk driver chosen in SetUp, and must come before the window is built. TearDown
    // resets the hint.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    GameWindow window(scene, WindowOptions{});
    EXPECT_FALSE(window.audio().open());
    EXPECT_EQ(engine::Sound::Installed(), nullptr);
    EXPECT_EQ(window.Run(), 0) << "the game plays on";
}

}  // namespace
