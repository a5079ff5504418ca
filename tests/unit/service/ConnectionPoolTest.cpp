#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "service/ConnectionPool.h"

namespace {

using namespace std::chrono_literals;

// A connection that does nothing, numbered in the order the pool opened it.
class NumberedConnection : public SqlConnection {
public:
    explicit NumberedConnection(int number_) : number(number_) {}
    Result Run(const std::string&, const std::vector<Value>&) override { return {}; }
    void Begin() override {}
    void Commit() override {}
    void Rollback() noexcept override {}
    const int number;
};

int NumberOf(const ConnectionPool::Lease& lease) { return dynamic_cast<NumberedConnection&>(*lease).number; }

// Long enough for a started thread to reach its wait in the pool.
constexpr auto kSettle = 150ms;

// Threads that each take a connection in turn, record their name and give it back at once; each
// is started only once the one before it is waiting.
class Queue {
public:
    explicit Queue(ConnectionPool& pool) : pool_(pool) {}
    ~Queue() {
        for (std::thread& thread : threads_) thread.join();
    }

    void Join(int name) {
        threads_.emplace_back([this, name] {
            try {
                const ConnectionPool::Lease lease = pool_.Take();
                Record(name, NumberOf(lease));
            } catch (const std::runtime_error&) {
                Record(name, -1);
            }
        });
        std::this_thread::sleep_for(kSettle);
    }

    void Finish() {
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }

    // (name, connection number or -1 for a failed open) in the order they were recorded: a lease
    // is recorded while it is held, a failure after the turn has passed on.
    std::vector<std::pair<int, int>> served;

private:
    void Record(int name, int connection) {
        const std::lock_guard lock(mutex_);
        served.emplace_back(name, connection);
    }

    ConnectionPool& pool_;
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

TEST(ConnectionPoolTest, WaitingThreadsAreServedInTheOrderTheyCame) {
    std::atomic<int> opened{0};
    ConnectionPool pool([&] { return std::make_unique<NumberedConnection>(opened++); }, 1);
    Queue queue(pool);
    {
        const ConnectionPool::Lease held = pool.Take();
        for (int name = 1; name <= 4; ++name) queue.Join(name);
        EXPECT_TRUE(queue.served.empty());
    }
    queue.Finish();
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    EXPECT_EQ(queue.served, expected);
    EXPECT_EQ(opened, 1);
}

TEST(ConnectionPoolTest, ADroppedConnectionIsReplacedForTheNextInLineAndAFailedOpenPassesItsTurnOn) {
    std::atomic<int> opened{0};
    ConnectionPool pool(
        [&] {
            const int number = opened++;
            // The first replacement fails, as a database that is still restarting would.
            if (number == 1) throw std::runtime_error("the database is down");
            return std::make_unique<NumberedConnection>(number);
        },
        1);
    Queue queue(pool);
    {
        ConnectionPool::Lease held = pool.Take();
        queue.Join(1);
        queue.Join(2);
        held.Discard();
    }
    queue.Finish();
    // The first in line meets the failure; the second opens a connection after it. (The second
    // may record its lease before the first has recorded its failure.)
    std::sort(queue.served.begin(), queue.served.end());
    const std::vector<std::pair<int, int>> expected = {{1, -1}, {2, 2}};
    EXPECT_EQ(queue.served, expected);
    // The pool still holds at most one connection: a new lease gets the replacement.
    EXPECT_EQ(NumberOf(pool.Take()), 2);
    EXPECT_EQ(opened, 3);
}

}  // namespace
