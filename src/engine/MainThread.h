#pragma once
#include <functional>

namespace engine {

// A thread-safe queue of work for the main thread: any thread posts, the scene runs what was
// posted at the start of its next frame. Used by HTTP and platform callbacks.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs and clears what was posted so far; called by the scene on the main thread.
    static void RunPosted();
};

}  // namespace engine
