#pragma once
#include <atomic>
#include <functional>
#include <memory>

#include "game/tool/NetDateMoment.h"

// The network date asked away from the main thread, so that no frame waits for the date server:
// the one request (ConstValue::AskDateServer, with its one-second timeout) runs on a worker thread
// and is background work in flight until its answer is in, so a front end that plays in game time
// waits for it. The start of the game and the sign-in button ask through it.
class NetDateRequest {
public:
    using Then = std::function<void(const NetDateMoment::Answer&)>;

    // Asks the date server now. `then`, when given, gets the answer on the main thread, as the rest
    // of the player's action (engine::MainThread::PostAnswer).
    static std::shared_ptr<const NetDateRequest> Ask(Then then = {});

    // Any thread: whether the answer is in (the server answered, failed or ran out of time).
    bool answered() const { return answered_.load(std::memory_order_acquire); }
    // Valid once answered.
    const NetDateMoment::Answer& answer() const { return answer_; }

private:
    std::atomic<bool> answered_{false};
    NetDateMoment::Answer answer_;
};
