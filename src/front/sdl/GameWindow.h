#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/SceneInput.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"
#include "front/sdl/WindowAudio.h"
#include "front/sdl/WindowBoot.h"
#include "front/sdl/WindowOptions.h"

// The game's resizable window: runs the scene's frames when the picture changes (as often as 60 a
// second while something moves, as FrameDemand asks; at rest, at input, at work coming back from
// another thread, or every half second), draws where it changed, feeds it the player's input, and reports the
// application lifecycle: losing focus or being minimised pauses, coming back resumes, closing
// the window (or SIGINT/SIGTERM) pauses once more, so the game saves, and ends the run.
class GameWindow {
public:
    // Throws std::runtime_error with the cause when there is no display, no font or no window.
    GameWindow(engine::Scene& scene, const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Draws the scene as it stands, without running a frame: the window's first picture, shown
    // before the game is built, and the built screens, shown before the game starts.
    void ShowFirstPicture();
    // Keeps the picture shown until `ready` holds, looking a few hundred times a second; the
    // player's input and the window's events wait in their queue for the game's first frame.
    void ShowUntil(const std::function<bool()>& ready);

    // Plays until the window closes. A behaviour that fails is logged and play goes on; 1 when
    // the frame itself failed outside every behaviour (logged, then saved), else 0.
    int Run();

    // Handles one event as the loop would; tests push events through it.
    void HandleEvent(const SDL_Event& event);
    bool running() const { return running_; }
    const WindowAudio& audio() const { return audio_; }

    // A message box for a game that cannot start (a broken save file); stderr gets it as well.
    static void ShowError(const std::string& title, const std::string& message);

private:
    // SDL's video and event subsystems, held for the window's life.
    class VideoSession {
    public:
        VideoSession();
        ~VideoSession();
        VideoSession(const VideoSession&) = delete;
        VideoSession& operator=(const VideoSession&) = delete;
    };

    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateBackground();
    void Close();
    bool Frame(float deltaTime);
    void Redraw(const std::vector<Placement>& placed);
    // Shows the areas just drawn.
    void Present(const std::vector<SDL_Rect>& drawn);
    // Between frames: at least the rest of the frame period, then until the next frame the scene
    // asked for, the caret's next blink, an event or the rest period, whichever comes first.
    void AwaitNextFrame(Uint64 frameStart);
    // Seconds to the caret's next blink while a field has the focus.
    std::optional<double> CaretBlinkWait() const;
    void UpdateView();

    engine::Scene& scene_;
    FontSet fonts_;
    VideoSession video_;
    WindowHandle window_;
    RendererHandle renderer_;
    SceneRenderer drawer_;
    SceneInput input_;
    WindowAudio audio_;
    bool running_ = true;
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
    Uint32 wakeEvent_;  // what FrameDemand::Wake pushes
};

// Opens the window on the empty scene and shows it, builds the game and shows its screens at once,
// keeps them shown while the start waits, starts the game and, when all that went well, plays
// until the window closes; the exit status (1 when the game could not be built or started).
int RunWindow(engine::Scene& scene, const WindowOptions& options, const WindowBoot& boot);
