#include "engine/WorkerThread.h"

#include <unordered_set>
#include <utility>

#include "engine/MainThread.h"

// The browser has no threads: posted work waits in order for the next frame and runs there,
// between frames, as a platform callback would arrive. Nothing runs beside the main thread, so
// none of it is background work in flight: the frame that runs it is always the next one, on any
// machine. Work not yet begun when the worker goes is dropped.
namespace engine {

namespace {
std::unordered_set<const WorkerThread*>& Live() {
    static std::unordered_set<const WorkerThread*> live;
    return live;
}
}  // namespace

WorkerThread::WorkerThread(std::chrono::milliseconds callTimeout) : callTimeout_(callTimeout) { Live().insert(this); }

WorkerThread::~WorkerThread() {
    stopping_ = true;
    Live().erase(this);
    queue_.clear();
}

void WorkerThread::Post(std::function<void()> work) {
    if (stopping_) return;
    queue_.push_back(PostedWork{std::move(work), nullptr});
    MainThread::Post([self = this] {
        if (Live().contains(self)) self->Run();
    });
}

// Runs the oldest work posted.
void WorkerThread::Run() {
    if (queue_.empty()) return;
    const PostedWork work = std::move(queue_.front());
    queue_.pop_front();
    work.Run();
}

}  // namespace engine
