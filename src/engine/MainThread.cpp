#include "engine/MainThread.h"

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
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(QueueMutex());
        work.swap(Queue());
    }
    for (auto& item : work) item();
}

}  // namespace engine
