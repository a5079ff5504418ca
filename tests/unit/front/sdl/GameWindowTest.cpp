#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "VirtualDisplay.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "front/sdl/GameWindow.h"

namespace {

// Hears every pause and resume and counts frames, as the game's panel manager would.
class LifecycleProbe : public engine::Behaviour {
public:
    void Update() override { ++frames; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    int frames = 0;
    std::vector<bool> pauses;
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

class GameWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!display.available()) GTEST_SKIP() << "no X display and no Xvfb";
        probe = &scene.root().CreateChild("UIManager").AddComponent<LifecycleProbe>();
        scene.root().CreateChild("title").AddComponent<engine::Text>().text = "修仙";
        engine::Application::SetScene(&scene);
        scene.Tick(0);
    }
    void TearDown() override { engine::Application::SetScene(nullptr); }

    VirtualDisplay display;
    engine::Scene scene;
    LifecycleProbe* probe = nullptr;
};

TEST_F(GameWindowTest, FocusAndMinimisingPauseAndResumeOncePerChange) {
    GameWindow window(scene, WindowOptions{});
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true})) << "still unfocused after restoring";
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(window.running());
}

TEST_F(GameWindowTest, ClosingPausesOnceMoreAndEndsTheRun_EvenFromTheBackground) {
    GameWindow window(scene, WindowOptions{});
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, true}));
    EXPECT_FALSE(window.running());
}

TEST_F(GameWindowTest, RunPlaysFramesUntilAQuitEventThenPausesAndReturnsZero) {
    GameWindow window(scene, WindowOptions{});
    // The quit arrives from a timer a quarter second in, as from the window manager.
    const SDL_TimerID timer = SDL_AddTimer(
        250,
        [](Uint32, void*) -> Uint32 {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return 0;
        },
        nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    EXPECT_EQ(window.Run(), 0);
    EXPECT_GT(probe->frames, 3);
    ASSERT_FALSE(probe->pauses.empty());
    EXPECT_TRUE(probe->pauses.back());
}

TEST(GameWindowWithoutDisplay, FailsWithAClearMessage) {
    const char* saved = std::getenv("DISPLAY");
    const std::string display = saved ? saved : "";
    unsetenv("DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    engine::Scene scene;
    try {
        GameWindow window(scene, WindowOptions{});
        FAIL() << "a window opened without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no display available"), std::string::npos) << error.what();
    }
    if (saved) setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
