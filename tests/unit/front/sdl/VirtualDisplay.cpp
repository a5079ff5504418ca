#include "VirtualDisplay.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kStartTimeoutMs = 10000;

// Starts SDL's video on the display and keeps it for the test, after drawing once in a hidden
// window. That first start-up leaves allocations in dbus, the X input method and the GL driver
// for good; the leak checker must not blame them on the test.
bool HoldVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    bool answers = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (answers) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        answers = renderer != nullptr;
        if (renderer) {
            SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixel);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            SDL_DestroyTexture(texture);
            SDL_FreeSurface(pixel);
            SDL_DestroyRenderer(renderer);
        }
        if (window) SDL_DestroyWindow(window);
        if (!answers) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    return answers;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display && *display && HoldVideo()) {
        name_ = display;
        return;
    }
    if (StartXvfb() && HoldVideo()) return;
    name_.clear();
}

bool VirtualDisplay::StartXvfb() {
    if (!std::filesystem::exists(kXvfb)) return false;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    server_ = fork();
    if (server_ == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (server_ < 0) {
        close(pipeFds[0]);
        return false;
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd ready{pipeFds[0], POLLIN, 0};
    while (poll(&ready, 1, kStartTimeoutMs) > 0) {
        char c;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) return false;
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
    return true;
}

VirtualDisplay::~VirtualDisplay() {
    if (available()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}
