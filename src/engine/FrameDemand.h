#pragma once
#include <functional>
#include <optional>

namespace engine {

// When the picture next changes by itself, so that a window can rest between frames: a component
// that moves (a gauge filling, a number rising, a panel sliding in) or waits on the clock (a
// strike, the idle income, a routine's wait) asks, in each frame it does so, for the next frame
// by the time its pixels next change; a still picture asks nothing, and the window then waits for
// the player's input or for work coming back from another thread. Front ends that play in game
// time (the headless driver) need none of it.
class FrameDemand {
public:
    // Main thread: the next frame within `seconds` of game time from this one (0: as soon as the
    // front end draws again).
    static void Within(double seconds);
    // For front ends, after a frame: the soonest next frame asked for since the last call, in
    // seconds from that frame, or none when nothing asked.
    static std::optional<double> Take();

    // Any thread: a front end resting between frames runs one now. Work posted to the main thread
    // and background work that ends call it.
    static void Wake();
    // How the front end is woken (the window pushes an event); empty for none.
    static void SetWaker(std::function<void()> waker);
};

}  // namespace engine
