#include "engine/FrameDemand.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {

namespace {

std::optional<double>& Soonest() {
    static std::optional<double> soonest;
    return soonest;
}

struct Waker {
    std::mutex mutex;
    std::function<void()> wake;
};

// Never destroyed: a worker thread kept in a static may wake the window while the program's
// statics go at exit.
Waker& TheWaker() {
    static Waker& waker = *new Waker;
    return waker;
}

}  // namespace

void FrameDemand::Within(double seconds) {
    const double wait = std::max(0.0, seconds);
    std::optional<double>& soonest = Soonest();
    soonest = std::min(soonest.value_or(wait), wait);
}

std::optional<double> FrameDemand::Take() { return std::exchange(Soonest(), std::nullopt); }

void FrameDemand::Wake() {
    Waker& waker = TheWaker();
    std::lock_guard lock(waker.mutex);
    if (waker.wake) waker.wake();
}

void FrameDemand::SetWaker(std::function<void()> waker) {
    Waker& shared = TheWaker();
    std::lock_guard lock(shared.mutex);
    shared.wake = std::move(waker);
}

}  // namespace engine
