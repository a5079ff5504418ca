/*
 * Advances a suspended coroutine one leg per call, gated by a condition its awaiter leaves in the
 * promise.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

namespace engine {

bool Routine::Step() {
    if (done()) return false;
    auto& promise = handle_.promise();
    if (promise.resumeWhen && !promise.resumeWhen()) return true;
    // Cleared before resuming, because the resumed body may store its next condition here.
    promise.resumeWhen = nullptr;
    handle_.resume();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !handle_.done();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    const double end = Time::timeAsDouble() + seconds;
    handle.promise().resumeWhen = [end] { return Time::timeAsDouble() >= end; };
}

}  // namespace engine
