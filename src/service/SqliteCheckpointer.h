#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "service/SqliteConnection.h"

// Copies a SQLite gift database's write-ahead log back into its file from a thread of its own, on a
// connection of its own, without holding up writers. The connections that serve redemptions leave
// this to it, so no redemption waits for the copy and its syncs. GiftStore runs one per SQLite file.
class SqliteCheckpointer {
public:
    static constexpr std::chrono::milliseconds INTERVAL{250};

    explicit SqliteCheckpointer(const std::filesystem::path& file);
    ~SqliteCheckpointer();

    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

private:
    void Run();

    SqliteConnection connection_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};
