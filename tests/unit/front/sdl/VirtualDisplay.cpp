#include "VirtualDisplay.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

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
    if (XvfbServer::Installed())
        UsePrivateServer();
    else
        UseEnvironmentDisplay();
}

void VirtualDisplay::UsePrivateServer() {
    server_ = std::make_unique<XvfbServer>();
    if (!server_->running()) {
        ADD_FAILURE() << server_->failure();
        return;
    }
    setenv("DISPLAY", server_->display().c_str(), 1);
    if (!HoldVideo()) {
        ADD_FAILURE() << "SDL cannot use the private Xvfb on " << server_->display() << ": " << SDL_GetError();
        return;
    }
    name_ = server_->display();
}

void VirtualDisplay::UseEnvironmentDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display && *display && HoldVideo()) name_ = display;
}

VirtualDisplay::~VirtualDisplay() {
    if (available()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
