/*
 * Keeps a waiting coroutine's condition in its promise: await_suspend stores it, and Step polls it
 * and resumes the coroutine once it holds.
 */
#include "engine/Routine.h"

#include "engine/FrameDemand.h"
#include "engine/Time.h"

namespace engine {

bool Routine::Step() {
    if (done()) return false;
    auto& promise = handle_.promise();
    if (promise.resumeWhen && !promise.resumeWhen()) {
        if (promise.resumeAt) FrameDemand::Within(*promise.resumeAt - Time::timeAsDouble());
        return true;
    }
    // Cleared before the resume, since the next co_await reached in it may set them anew.
    promise.resumeWhen = nullptr;
    promise.resumeAt.reset();
    handle_.resume();
    // Taken out of the promise, so that it is raised only once.
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !handle_.done();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    const double end = Time::timeAsDouble() + seconds;
    handle.promise().resumeWhen = [end] { return Time::timeAsDouble() >= end; };
    handle.promise().resumeAt = end;
    FrameDemand::Within(seconds);
}

}  // namespace engine
