#pragma once
#include <functional>

// The game's start as the window runs it, step by step, so that it draws while the start waits:
// `build` builds the game, `ready` says whether its start can run (the start's network date is
// in), `start` runs it. Build and start answer false when the game cannot start, having shown why.
// main fills it; RunWindow calls it.
struct WindowBoot {
    std::function<bool()> build;
    std::function<bool()> ready;
    std::function<bool()> start;
};
