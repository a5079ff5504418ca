#pragma once
#include <SDL.h>

#include "engine/Behaviour.h"

// A probe on the scene a window shows: it counts the window's frames and, after `quitAfterFrames`
// of them, asks to quit as the window manager would; Event makes the window events a test hands
// the window. The window and window-audio tests build their probes on it.
class WindowProbe : public engine::Behaviour {
public:
    void Update() override {
        if (++frames != quitAfterFrames) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

    static SDL_Event Event(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        return event;
    }

    int frames = 0;
    int quitAfterFrames = -1;
};
