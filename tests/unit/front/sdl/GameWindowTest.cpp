/*
 * Drives the SDL game window against a small scene on a private display and checks what the scene
 * hears from it. A probe component in the scene records pauses and counts frames, so tests feed
 * window events or run the loop and then read the probe. The boot test follows the path from first
 * picture through build, readiness and start to the exit status. A second fixture strips the
 * display settings from the environment and expects the window's constructor to throw. Both
 * fixtures undo the process-wide state they set, since later tests share the process.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "VirtualDisplay.h"
#include "WindowProbe.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "front/sdl/GameWindow.h"

namespace {

// Hears every pause and resume, as the game's panel manager would.
class LifecycleProbe : public WindowProbe {
public:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

class GameWindowTest : public testing::Test {
protected:
    // GTEST_SKIP returns from here at once, so without a display the probe stays null and the test
    // body is not run. TearDown still runs after a skip.
    void SetUp() override {
        if (!display.available()) GTEST_SKIP() << "no X display and no Xvfb";
        probe = &scene.root().CreateChild("UIManager").AddComponent<LifecycleProbe>();
        scene.root().CreateChild("title").AddComponent<engine::Text>().text = "修仙";
        engine::Application::SetScene(&scene);
        scene.Tick(0);
    }
    // The application holds a pointer to a scene that is a member of this fixture, so it has to be
    // cleared before the scene is destroyed.
    void TearDown() override { engine::Application::SetScene(nullptr); }

    // Declared ahead of the scene, so it is built first and destroyed last; a window local to a
    // test body is gone before either.
    VirtualDisplay display;
    engine::Scene scene;
    LifecycleProbe* probe = nullptr;
};

// Focus and minimising are two separate reasons to be in the background. Losing focus pauses,
// minimising on top adds nothing, and restoring is not enough while focus is missing. The second
// round minimises a focused window, so there the restore alone resumes.
TEST_F(GameWindowTest, FocusAndMinimisingPauseAndResumeOncePerChange) {
    GameWindow window(scene, WindowOptions{});
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_FOCUS_LOST));
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_MINIMIZED));
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true})) << "still unfocused after restoring";
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_FOCUS_GAINED));
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_MINIMIZED));
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(window.running());
}

TEST_F(GameWindowTest, ClosingPausesOnceMoreAndEndsTheRun_EvenFromTheBackground) {
    GameWindow window(scene, WindowOptions{});
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_FOCUS_LOST));
    window.HandleEvent(WindowProbe::Event(SDL_WINDOWEVENT_CLOSE));
    // The second true comes from the close itself: it is reported even though the game was already
    // paused, unlike a repeated loss of the foreground.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, true}));
    EXPECT_FALSE(window.running());
}

TEST_F(GameWindowTest, RunPlaysFramesUntilAQuitEventThenPausesAndReturnsZero) {
    GameWindow window(scene, WindowOptions{});
    probe->quitAfterFrames = 10;
    EXPECT_EQ(window.Run(), 0);
    EXPECT_EQ(probe->frames, 10);
    // Asserted rather than expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(probe->pauses.empty());
    EXPECT_TRUE(probe->pauses.back());
}

// The colour at the centre of the one window open: the canvas there, in this scene, with
// whatever bars the window's size needs around it.
SDL_Color CentreOfTheOpenWindow() {
    SDL_Window* window = nullptr;
    // SDL hands out window ids counting up from 1 and does not restart for a new window, so
    // earlier tests in the process push the id up. The search takes the first id that still
    // belongs to a window.
    for (Uint32 id = 1; !window && id < 1000; ++id) window = SDL_GetWindowFromID(id);
    // Stays all zero when there is no window, no surface or no lock, which the caller's check for
    // a colour other than black then reports.
    SDL_Color colour{};
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || SDL_LockSurface(surface) != 0) return colour;
    Uint32 pixel = 0;
    // Rows are stepped by pitch, which may include padding, and pixels by the format's own byte
    // count, which need not be four.
    const auto* centre = static_cast<const Uint8*>(surface->pixels) +
                         static_cast<ptrdiff_t>(surface->h / 2) * surface->pitch +
                         static_cast<ptrdiff_t>(surface->w / 2) * surface->format->BytesPerPixel;
    std::memcpy(&pixel, centre, surface->format->BytesPerPixel);
    SDL_GetRGB(pixel, surface->format, &colour.r, &colour.g, &colour.b);
    SDL_UnlockSurface(surface);
    return colour;
}

struct BootCase {
    const char* name;
    bool built;
    bool started;
};

// Runs the boot three times on one scene: a full start, a start that returns false and a build
// that returns false. The callbacks note what had happened by the time they were called, so the
// order is checked as well as the outcome.
TEST_F(GameWindowTest, TheFirstPictureIsShownBeforeTheBuildAndOnlyAGameThatStartedPlays) {
    for (const BootCase& c : {BootCase{"started", true, true}, BootCase{"the start failed", true, false},
                              BootCase{"the build failed", false, false}}) {
        SCOPED_TRACE(c.name);
        // The probe is shared by the three cases, so its count has to start again from zero.
        probe->frames = 0;
        probe->quitAfterFrames = 3;
        SDL_Color seenAtBuild{};
        // The ready callback turns true on its third call: 1 and 2 are not above 2, 3 is. After a
        // failed build it is not called, and the count stays 0.
        int readyAsked = 0;
        bool startRan = false;
        const int status = RunWindow(scene, WindowOptions{},
                                     {.build =
                                          [&] {
                                              seenAtBuild = CentreOfTheOpenWindow();
                                              return c.built;
                                          },
                                      .ready = [&] { return ++readyAsked > 2; },
                                      .start =
                                          [&] {
                                              startRan = true;
                                              EXPECT_EQ(probe->frames, 0) << "no frame before the start";
                                              return c.started;
                                          }});
        EXPECT_NE(seenAtBuild.r + seenAtBuild.g + seenAtBuild.b, 0) << "the canvas, not a window still black";
        EXPECT_EQ(startRan, c.built) << "the start runs once its date is in, after a build that went well";
        EXPECT_EQ(readyAsked, c.built ? 3 : 0) << "asked until ready";
        EXPECT_EQ(status, c.started ? 0 : 1);
        EXPECT_EQ(probe->frames, c.started ? 3 : 0);
    }
}

// A behaviour whose every frame fails, as a game fault would.
class FaultyBehaviour : public engine::Behaviour {
public:
    void Update() override { throw std::runtime_error("每帧都出错"); }
};

TEST_F(GameWindowTest, AFrameThatFailsIsLoggedOnceAndTheGameGoesOn) {
    std::vector<std::string> errors;
    // Level 2 is the one errors arrive with here; other levels are dropped so that ordinary log
    // lines cannot upset the exact comparison below.
    engine::Debug::SetListener([&errors](int level, std::string_view message) {
        if (level == 2) errors.emplace_back(message);
    });
    scene.root().CreateChild("faulty").AddComponent<FaultyBehaviour>();
    GameWindow window(scene, WindowOptions{});
    probe->quitAfterFrames = 10;
    const int status = window.Run();
    // The listener refers to a local vector, so it is removed before that vector goes out of
    // scope.
    engine::Debug::SetListener(nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(probe->frames, 10);
    // Ten frames throw the same error, yet the list holds one entry, and the probe's count shows
    // the other behaviours kept running.
    EXPECT_EQ(errors, (std::vector<std::string>{"behaviour failed: 每帧都出错"}));
}

// Without DISPLAY or WAYLAND_DISPLAY: SDL either finds no driver (x11 asked for) or settles for one
// that shows nothing (none asked for); both are "no display".
class GameWindowWithoutDisplay : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Values are copied into strings before the variables are unset, because the pointer from
        // getenv need not survive that. Variables that were not set are not saved and so stay
        // unset afterwards.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // SDL lets this variable win over a hint of normal priority, so it must be gone for the
        // parameter to decide the driver.
        unsetenv("SDL_VIDEODRIVER");
        if (GetParam())
            SDL_SetHint(SDL_HINT_VIDEODRIVER, GetParam());
        else
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_P(GameWindowWithoutDisplay, FailsWithAClearMessage) {
    engine::Scene scene;
    try {
        GameWindow window(scene, WindowOptions{});
        FAIL() << "a window opened without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no display available"), std::string::npos) << error.what();
    }
}

// The null parameter needs a name of its own, as a std::string cannot be built from a null
// pointer.
INSTANTIATE_TEST_SUITE_P(Drivers, GameWindowWithoutDisplay, testing::Values("x11", nullptr),
                         [](const testing::TestParamInfo<const char*>& test) {
                             return std::string(test.param ? test.param : "any");
                         });

}  // namespace
