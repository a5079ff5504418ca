#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "service/SqlConnection.h"

// Up to a fixed number of database connections shared by the service's worker threads: a thread
// leases one, uses it alone and gives it back; one that failed is dropped and a fresh one opened at
// the next lease, so a restarted database server costs one refused request. Threads that wait are
// served in the order they came, so no request waits behind a stream of later ones. Used by GiftStore.
class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<SqlConnection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        SqlConnection& operator*() const { return *connection_; }
        SqlConnection* operator->() const { return connection_.get(); }
        // The connection is not given back: something went wrong on it.
        void Discard() { discarded_ = true; }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<SqlConnection> connection_;
        bool discarded_ = false;
    };

    ConnectionPool(Opener opener, size_t size, std::chrono::milliseconds wait = std::chrono::hours(24));

    // Waits while every connection is leased, at most the pool's wait; throws std::runtime_error
    // when that passes, and what opening a connection throws.
    Lease Take();
    // Connections leased now, and the most there may be.
    size_t InUse();
    size_t Size() const { return size_; }

private:
    // A thread waiting its turn: handed a connection, or the right to open one in place of a
    // connection that was dropped.
    struct Waiter {
        std::condition_variable handed;
        std::unique_ptr<SqlConnection> connection;
        bool mayOpen = false;
    };

    // Opens a connection in a slot already counted in open_; gives the slot on when opening fails.
    Lease Open();
    void GiveBack(std::unique_ptr<SqlConnection> connection, bool discarded);

    Opener opener_;
    size_t size_;
    std::chrono::milliseconds wait_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
    std::deque<Waiter*> waiters_;
    size_t open_ = 0;
};
