#pragma once
#include <functional>
#include <memory>

#include "engine/BackgroundWork.h"

namespace engine {

// One piece of work posted to a WorkerThread: the call, and its ticket of background work in
// flight (none where nothing runs beside the main thread). The desktop and the browser worker
// queue it and run it alike.
struct PostedWork {
    std::function<void()> run;
    std::unique_ptr<BackgroundWork::Ticket> inFlight;

    // Calls it; an error it raises is logged and goes no further.
    void Run() const;
};

}  // namespace engine
