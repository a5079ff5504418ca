#include "service/SqliteCheckpointer.h"

#include <stdexcept>

SqliteCheckpointer::SqliteCheckpointer(const std::filesystem::path& file)
    : connection_(file), thread_([this] { Run(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SqliteCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, INTERVAL, [this] { return stopping_; })) {
        lock.unlock();
        try {
            // Passive: copies what no reader still needs and never waits for a lock.
            connection_.Run("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const std::runtime_error&) {
            // Another process's checkpoint is under way; the next round copies what is left.
        }
        lock.lock();
    }
}
