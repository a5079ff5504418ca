#include "service/ConnectionPool.h"

#include <utility>

ConnectionPool::Lease::Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
    : pool_(pool), connection_(std::move(connection)) {}

ConnectionPool::Lease::~Lease() {
    pool_.GiveBack(std::move(connection_), discarded_);
}

ConnectionPool::ConnectionPool(Opener opener, size_t size) : opener_(std::move(opener)), size_(size) {}

ConnectionPool::Lease ConnectionPool::Take() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || open_ < size_; });
    if (!idle_.empty()) {
        std::unique_ptr<SqlConnection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    ++open_;
    lock.unlock();
    try {
        return Lease(*this, opener_());
    } catch (...) {
        lock.lock();
        --open_;
        returned_.notify_one();
        throw;
    }
}

void ConnectionPool::GiveBack(std::unique_ptr<SqlConnection> connection, bool discarded) {
    {
        const std::lock_guard lock(mutex_);
        if (discarded || !connection)
            --open_;
        else
            idle_.push_back(std::move(connection));
    }
    returned_.notify_one();
}
