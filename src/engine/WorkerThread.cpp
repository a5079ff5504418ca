/*
 * Runs posted work in order on one thread: Post queues under the mutex, Run takes one piece at a
 * time.
 */
#include "engine/WorkerThread.h"

#include <utility>

namespace engine {

// thread_ is declared last, so Run starts with the mutex, queue and flag already built.
WorkerThread::WorkerThread(std::chrono::milliseconds callTimeout)
    : callTimeout_(callTimeout), thread_(&WorkerThread::Run, this) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(PostedWork{std::move(work), BackgroundWork::Begin(callTimeout_)});
    }
    wake_.notify_one();
}

void WorkerThread::Run() {
    while (true) {
        PostedWork work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // Run without the lock, so that work may itself call Post.
        work.Run();
    }
}

}  // namespace engine
