#include "engine/MainThread.h"

#include "engine/FrameDemand.h"

#include <cstddef>
#include <iterator>
#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(QueueMutex());
        Queue().push_back(std::move(work));
    }
    FrameDemand::Wake();
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(QueueMutex());
        work.swap(Queue());
    }
    for (size_t i = 0; i < work.size(); ++i) {
        try {
            work[i]();
        } catch (...) {
            // What was not run yet keeps its place, ahead of anything posted since.
            std::lock_guard lock(QueueMutex());
            Queue().insert(Queue().begin(), std::make_move_iterator(work.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                           std::make_move_iterator(work.end()));
            throw;
        }
    }
}

}  // namespace engine
