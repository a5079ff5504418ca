#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/PostedWork.h"

namespace engine {

// A thread of its own that runs posted work in order, away from the main thread. Platform
// stand-ins use it to call back the way a real platform component does. Each posted piece is
// background work in flight until it has run. Going away drops the work not yet begun, waits
// for the item running and joins.
class WorkerThread {
public:
    // `callTimeout`: the longest a piece counts as in flight, from its posting.
    explicit WorkerThread(std::chrono::milliseconds callTimeout);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Thread-safe. An error raised by the work is logged and the thread goes on with the next.
    void Post(std::function<void()> work);
    std::thread::id id() const { return thread_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;

    const std::chrono::milliseconds callTimeout_;
    std::deque<PostedWork> queue_;  // under mutex_
    bool stopping_ = false;         // under mutex_
    std::thread thread_;
};

}  // namespace engine
