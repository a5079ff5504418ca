/*
 * Leases idle connections, opens new ones up to a limit and queues the threads beyond it. open_
 * counts slots, whether their connection is idle, leased or still being opened, and a freed slot
 * passes straight to the first waiter.
 */
#include "service/ConnectionPool.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

ConnectionPool::Lease::Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
    : pool_(pool), connection_(std::move(connection)) {}

ConnectionPool::Lease::~Lease() { pool_.GiveBack(std::move(connection_), discarded_); }

ConnectionPool::ConnectionPool(Opener opener, size_t size, std::chrono::milliseconds wait)
    : opener_(std::move(opener)), size_(size), wait_(wait) {}

size_t ConnectionPool::InUse() {
    const std::lock_guard lock(mutex_);
    return open_ - idle_.size();
}

ConnectionPool::Lease ConnectionPool::Take() {
    std::unique_lock lock(mutex_);
    // A newcomer takes a connection only when nobody queues, or it would overtake the waiters.
    if (waiters_.empty() && !idle_.empty()) {
        std::unique_ptr<SqlConnection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    if (waiters_.empty() && open_ < size_) {
        // The slot is claimed before unlocking, so other threads cannot pass size_ during a slow
        // open.
        ++open_;
        lock.unlock();
        return Open();
    }
    Waiter waiter;
    waiters_.push_back(&waiter);
    const bool handed = waiter.handed.wait_for(lock, wait_, [&waiter] { return waiter.connection || waiter.mayOpen; });
    if (!handed) {
        // The waiter lives on this stack, so its pointer must leave the queue before the throw.
        waiters_.erase(std::find(waiters_.begin(), waiters_.end(), &waiter));
        throw std::runtime_error("no database connection came free within " + std::to_string(wait_.count()) + " ms");
    }
    if (waiter.connection) return Lease(*this, std::move(waiter.connection));
    lock.unlock();
    return Open();
}

ConnectionPool::Lease ConnectionPool::Open() {
    std::unique_ptr<SqlConnection> connection;
    try {
        connection = opener_();
    } catch (...) {
        // Frees the slot or lets the next waiter try to open.
        GiveBack(nullptr, true);
        throw;
    }
    return Lease(*this, std::move(connection));
}

void ConnectionPool::GiveBack(std::unique_ptr<SqlConnection> connection, bool discarded) {
    const std::lock_guard lock(mutex_);
    const bool dropped = discarded || !connection;
    if (waiters_.empty()) {
        if (dropped)
            --open_;
        else
            idle_.push_back(std::move(connection));
        return;
    }
    Waiter* next = waiters_.front();
    waiters_.pop_front();
    if (dropped)
        next->mayOpen = true;
    else
        next->connection = std::move(connection);
    // Notified under the lock: once it is released, the waiter may return and destroy its
    // condition variable.
    next->handed.notify_one();
}
