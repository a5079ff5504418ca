#include "engine/BackgroundWork.h"

#include "engine/FrameDemand.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

struct InFlightWork {
    std::mutex mutex;
    std::condition_variable ended;
    // Each piece's deadline by its ticket's id; time_point::max() for no limit.
    std::map<unsigned long long, Clock::time_point> deadlines;
    unsigned long long nextId = 1;
};

// Never destroyed: a worker thread kept in a static may end its piece while the program's
// statics go at exit.
InFlightWork& Work() {
    static InFlightWork& work = *new InFlightWork;
    return work;
}

}  // namespace

std::unique_ptr<BackgroundWork::Ticket> BackgroundWork::Begin(std::chrono::milliseconds timeout) {
    InFlightWork& work = Work();
    // Zero and negative timeouts both become max(), which AwaitInFlight reads as no limit.
    const Clock::time_point deadline = timeout.count() > 0 ? Clock::now() + timeout : Clock::time_point::max();
    std::lock_guard lock(work.mutex);
    const unsigned long long id = work.nextId++;
    work.deadlines.emplace(id, deadline);
    return std::unique_ptr<Ticket>(new Ticket(id));
}

void BackgroundWork::Ticket::End() {
    InFlightWork& work = Work();
    {
        std::lock_guard lock(work.mutex);
        if (work.deadlines.erase(id_) == 0) return;
    }
    work.ended.notify_all();
    // Its result is for the main thread: a resting window takes it at once.
    FrameDemand::Wake();
}

bool BackgroundWork::InFlight() {
    InFlightWork& work = Work();
    std::lock_guard lock(work.mutex);
    return !work.deadlines.empty();
}

void BackgroundWork::AwaitInFlight() {
    InFlightWork& work = Work();
    std::unique_lock lock(work.mutex);
    while (!work.deadlines.empty()) {
        const auto earliest = std::min_element(work.deadlines.begin(), work.deadlines.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
        // A copy: the wait reads its deadline again after waking, when End may have erased it.
        const Clock::time_point deadline = earliest->second;
        if (deadline <= Clock::now()) {
            work.deadlines.erase(earliest);
            // Looks again without sleeping, as the next earliest may be overdue too.
            continue;
        }
        if (deadline == Clock::time_point::max()) {
            // The earliest deadline is max() only when no entry has a limit, so only an End can
            // change anything.
            work.ended.wait(lock);
        } else {
            work.ended.wait_until(lock, deadline);
        }
    }
}

}  // namespace engine
