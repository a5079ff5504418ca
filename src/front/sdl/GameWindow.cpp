#include "front/sdl/GameWindow.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FrameDemand.h"
#include "front/canvas/ControlLook.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/RendererChoice.h"
#include "engine/Guarded.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// The longest rest between two frames when nothing asked for one sooner (FrameDemand), and the
// pace while minimised: a frame may be any length, so the game's time goes on all the same.
constexpr double kRestSeconds = 0.5;
constexpr int kSmallestWidth = 270;
constexpr int kSmallestHeight = 480;

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot open the game window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

std::runtime_error NoDisplay(const std::string& cause) {
    return std::runtime_error(
        "cannot open the game window: no display available (" + cause +
        "); set DISPLAY or WAYLAND_DISPLAY, or play without a window with --headless or --script");
}

void SleepUntil(Uint64 deadline) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= deadline) return;
    const double seconds = static_cast<double>(deadline - now) / SDL_GetPerformanceFrequency();
    SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

}  // namespace

GameWindow::VideoSession::VideoSession() {
    // Touches arrive as finger events; the mouse must not pretend to be a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The software renderer draws straight into the window's image, not through a GL texture,
    // so that no GL library is loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw NoDisplay(SDL_GetError());
    // Without a display SDL settles for a driver that shows nothing; only on request is that a window.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplay("only the " + driver + " video driver is available");
    }
}

GameWindow::VideoSession::~VideoSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

GameWindow::GameWindow(engine::Scene& scene, const WindowOptions& options)
    : scene_(scene),
      fonts_(FontLocator::Find(options.fontFile)),
      window_(OpenWindow(options)),
      renderer_(RendererChoice::Open(*window_)),
      drawer_(*renderer_, fonts_),
      input_(scene.root()),
      wakeEvent_(SDL_RegisterEvents(1)) {
    SDL_StopTextInput();
    UpdateView();
    engine::FrameDemand::SetWaker([type = wakeEvent_] {
        SDL_Event wake{};
        wake.type = type;
        SDL_PushEvent(&wake);
    });
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    engine::Debug::Log("game window open, " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                       ", drawn by the " + (info.name ? info.name : "unknown") + " renderer");
}

GameWindow::~GameWindow() { engine::FrameDemand::SetWaker({}); }

void GameWindow::ShowError(const std::string& title, const std::string& message) {
    std::cerr << "xiuxian: " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void GameWindow::ShowFirstPicture() { Redraw(CanvasPlacement::Place(scene_.root())); }

void GameWindow::ShowUntil(const std::function<bool()>& ready) {
    constexpr Uint32 kLookEveryMs = 2;
    while (!ready()) SDL_Delay(kLookEveryMs);
}

int GameWindow::Run() {
    // As a game engine does: a behaviour's failing frame is logged and play goes on.
    scene_.ContainFaults(true);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (running_) {
        UpdateView();
        SDL_Event event;
        while (running_ && SDL_PollEvent(&event)) HandleEvent(event);
        if (!running_) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const auto deltaTime = static_cast<float>((now - last) / frequency);
        last = now;
        if (!Frame(deltaTime)) {
            engine::Guarded([] { engine::Application::Pause(true); });
            return 1;
        }
        AwaitNextFrame(now);
    }
    return 0;
}

void GameWindow::AwaitNextFrame(Uint64 frameStart) {
    double wait = kRestSeconds;
    if (const std::optional<double> asked = engine::FrameDemand::Take(); asked && !minimised_) wait = *asked;
    if (const std::optional<double> blink = CaretBlinkWait(); blink && !minimised_) wait = std::min(wait, *blink);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Never faster than the display's pace; then, resting, until the frame asked for or an event.
    SleepUntil(frameStart + static_cast<Uint64>(kFrameSeconds * frequency));
    const Uint64 due = frameStart + static_cast<Uint64>(std::clamp(wait, kFrameSeconds, kRestSeconds) * frequency);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= due) return;
    const auto restMs = static_cast<int>(static_cast<double>(due - now) * 1000 / frequency);
    SDL_Event event;
    if (restMs > 0 && SDL_WaitEventTimeout(&event, restMs)) HandleEvent(event);
}

std::optional<double> GameWindow::CaretBlinkWait() const {
    if (!input_.look().focused) return std::nullopt;
    const auto blink = static_cast<Uint32>(ControlLook::kCaretBlinkMs);
    return (blink - SDL_GetTicks() % blink) / 1000.0;
}

void GameWindow::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Close(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        default:
            // A wake-up only ends the rest; the frame after it takes what came back.
            if (event.type != wakeEvent_) input_.Handle(event);
            break;
    }
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        // Not HIDDEN: X11 sends a HIDDEN and SHOWN pair while mapping a new window.
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            drawer_.Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            drawer_.Invalidate();
            UpdateView();
            break;
        case SDL_WINDOWEVENT_CLOSE: Close(); break;
        default: break;
    }
    UpdateBackground();
}

void GameWindow::UpdateBackground() {
    audio_.SetHidden(minimised_);
    const bool background = !focused_ || minimised_;
    if (background == background_ || !running_) return;
    background_ = background;
    engine::Guarded([background] { engine::Application::Pause(background); });
}

void GameWindow::Close() {
    if (!running_) return;
    // Always a pause, even when already in the background: the game went on running there.
    engine::Guarded([] { engine::Application::Pause(true); });
    running_ = false;
}

void GameWindow::UpdateView() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    input_.SetView(Letterbox(width, height));
}

bool GameWindow::Frame(float deltaTime) {
    if (engine::Guarded([this, deltaTime] { scene_.Tick(deltaTime); })) return false;
    audio_.Tick();
    const std::vector<Placement> placed = CanvasPlacement::Place(scene_.root());
    input_.Forget(placed);
    if (!minimised_) Redraw(placed);
    return true;
}

void GameWindow::Redraw(const std::vector<Placement>& placed) {
    const PointerLook look = input_.look();
    const bool caretShown = look.focused && (SDL_GetTicks() / static_cast<Uint32>(ControlLook::kCaretBlinkMs)) % 2 == 0;
    const std::vector<SDL_Rect>& drawn = drawer_.DrawChanges(placed, look, caretShown);
    if (!drawn.empty()) Present(drawn);
}

void GameWindow::Present(const std::vector<SDL_Rect>& drawn) {
    if (!drawer_.keepsPicture()) {
        SDL_RenderPresent(renderer_.get());
        return;
    }
    // The software renderer draws into the window's own image: only the areas drawn go to the screen.
    SDL_RenderFlush(renderer_.get());
    SDL_UpdateWindowSurfaceRects(window_.get(), drawn.data(), static_cast<int>(drawn.size()));
}

int RunWindow(engine::Scene& scene, const WindowOptions& options, const WindowBoot& boot) {
    GameWindow window(scene, options);
    window.ShowFirstPicture();
    if (!boot.build()) return 1;
    window.ShowFirstPicture();
    window.ShowUntil(boot.ready);
    if (!boot.start()) return 1;
    return window.Run();
}
