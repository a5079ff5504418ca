#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

// A C++20 coroutine run on the main thread between frames. A routine co_awaits WaitForSeconds,
// WaitUntil or a pending HTTP request; Behaviour::StartRoutine hands it to the scene.
class Routine {
public:
    struct promise_type {
        std::function<bool()> resumeWhen;  // empty: resume on the next pass
        std::optional<double> resumeAt;    // the game time a timed wait ends, for FrameDemand
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Resumes the routine if its wait is over; rethrows what the routine raised. True while it runs on.
    // While it waits for a time, the next frame is asked for by then.
    bool Step();

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine for StopRoutine; 0 is no routine.
using RoutineHandle = uint64_t;

// Waits this many seconds of game time (Time::timeAsDouble), counted from the co_await.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds_) : seconds(seconds_) {}
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is checked once a frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition_) : condition(std::move(condition_)) {}
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) const { handle.promise().resumeWhen = condition; }
    void await_resume() const noexcept {}
};

}  // namespace engine
