#pragma once
#include <chrono>
#include <memory>

namespace engine {

// The work the game has started away from the main thread (an HTTP transfer, a platform call
// that answers on a thread of its own), counted from its start until its result has been handed
// to the main thread. HTTP and the worker threads mark it; a front end that plays in game time
// rather than real time (the headless driver) asks before each frame whether any is in flight and
// waits for it, so the frame that delivers a result does not depend on the machine's speed.
class BackgroundWork {
public:
    // One piece of work in flight until End (any thread, once; later calls do nothing), the
    // ticket's destruction or its timeout, whichever comes first. A timeout of zero is no limit.
    class Ticket {
    public:
        ~Ticket() { End(); }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        void End();

    private:
        friend class BackgroundWork;
        explicit Ticket(unsigned long long id) : id_(id) {}
        unsigned long long id_;
    };

    static std::unique_ptr<Ticket> Begin(std::chrono::milliseconds timeout);
    static bool InFlight();
    // Blocks until nothing is in flight: each piece ends or reaches its timeout.
    static void AwaitInFlight();
};

}  // namespace engine
