#include "engine/MainThread.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/BackgroundWork.h"
#include "engine/FrameDemand.h"

namespace engine {

namespace {

struct Posted {
    std::function<void()> work;
    bool answer = false;
};

// The answers expected and not yet posted.
struct Expected {
    std::mutex mutex;
    std::condition_variable came;
    int count = 0;
};

// The queue and the answers expected are never destroyed: a worker thread kept in a static may
// still post to them while the program's statics go at exit.
Expected& ExpectedAnswers() {
    static Expected& expected = *new Expected;
    return expected;
}

std::mutex& QueueMutex() {
    static std::mutex& mutex = *new std::mutex;
    return mutex;
}
std::vector<Posted>& Queue() {
    static std::vector<Posted>& queue = *new std::vector<Posted>;
    return queue;
}

void Add(Posted posted) {
    {
        std::lock_guard lock(QueueMutex());
        Queue().push_back(std::move(posted));
    }
    FrameDemand::Wake();
}

// Runs `work` in order. When one fails, what was not run yet goes back ahead of anything posted
// since, and the failure goes on to the caller.
void RunInOrder(std::vector<Posted>& work) {
    for (size_t i = 0; i < work.size(); ++i) {
        try {
            work[i].work();
        } catch (...) {
            std::lock_guard lock(QueueMutex());
            Queue().insert(Queue().begin(), std::make_move_iterator(work.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                           std::make_move_iterator(work.end()));
            throw;
        }
    }
}

}  // namespace

void MainThread::Post(std::function<void()> work) { Add({std::move(work), false}); }

void MainThread::PostAnswer(std::function<void()> work) { Add({std::move(work), true}); }

void MainThread::RunPosted() {
    std::vector<Posted> work;
    {
        std::lock_guard lock(QueueMutex());
        work.swap(Queue());
    }
    RunInOrder(work);
}

std::shared_ptr<void> MainThread::ExpectAnswer() {
    Expected& expected = ExpectedAnswers();
    {
        std::lock_guard lock(expected.mutex);
        ++expected.count;
    }
    return std::shared_ptr<void>(nullptr, [](void*) {
        Expected& pending = ExpectedAnswers();
        {
            std::lock_guard lock(pending.mutex);
            --pending.count;
        }
        pending.came.notify_all();
    });
}

void MainThread::SettleAnswers() {
    Expected& expected = ExpectedAnswers();
    std::unique_lock lock(expected.mutex);
    while (expected.count > 0) {
        if (BackgroundWork::InFlight()) {
            expected.came.wait_for(lock, std::chrono::milliseconds(5));
            continue;
        }
        // Nothing runs beside the main thread (the browser has no threads): the work that owes
        // the answer waits among the posted work.
        lock.unlock();
        RunPosted();
        lock.lock();
    }
    lock.unlock();
    std::vector<Posted> answers;
    {
        std::lock_guard queueLock(QueueMutex());
        std::vector<Posted>& queue = Queue();
        std::vector<Posted> rest;
        for (Posted& posted : queue) (posted.answer ? answers : rest).push_back(std::move(posted));
        queue.swap(rest);
    }
    RunInOrder(answers);
}

}  // namespace engine
