#pragma once
#include <chrono>
#include <filesystem>
#include <memory>

#include "service/SqlConnection.h"

struct sqlite3;

// A connection to the gift database in one SQLite file, in WAL mode with full syncs, so that a
// redemption that was answered survives a power cut; the log is copied back into the file by
// SqliteCheckpointer, never by a write. Writers queue for the lock up to the store's wait, across
// threads and processes. A read-only connection never makes the file. Opened by GiftStore for a
// file path.
class SqliteConnection : public SqlConnection {
public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    explicit SqliteConnection(const std::filesystem::path& file, Access access = Access::ReadWrite,
                              std::chrono::milliseconds wait = std::chrono::seconds(10));
    ~SqliteConnection() override;

    Result Run(const std::string& sql, const std::vector<Value>& parameters = {}) override;
    void Begin() override;
    void Commit() override;
    void Rollback() noexcept override;

private:
    [[noreturn]] void Fail(const std::string& what) const;
    // Turns the write-ahead log on, trying again within `wait` while another connection holds
    // the file.
    void UseWriteAheadLog(std::chrono::milliseconds wait);

    sqlite3* db_ = nullptr;
};
