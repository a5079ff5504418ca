#include "service/SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>
#include <thread>

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access, std::chrono::milliseconds wait) {
    const bool readOnly = access == Access::ReadOnly;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int opened = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // the text is copied out before that.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open the gift database " + file.string() + ": " + reason);
    }
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
    Run("PRAGMA foreign_keys=ON");
    if (readOnly) return;
    UseWriteAheadLog(wait);
    Run("PRAGMA synchronous=FULL");
    // SqliteCheckpointer copies the log back into the file, off the path of any request.
    Run("PRAGMA wal_autocheckpoint=0");
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

// Turning the log on takes the whole file for a moment. A connection that asks while another
// holds it (several processes opening a new file together) is told "busy" at once rather than
// made to wait, as waiting there could deadlock; so it asks again until the wait has passed.
void SqliteConnection::UseWriteAheadLog(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int result = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK) return;
        // The low byte is the primary code, so extended kinds of busy are retried as well.
        if ((result & 0xFF) != SQLITE_BUSY || std::chrono::steady_clock::now() >= until)
            Fail("cannot run PRAGMA journal_mode=WAL");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void SqliteConnection::Fail(const std::string& what) const {
    throw std::runtime_error("SQLite: " + what + ": " + sqlite3_errmsg(db_));
}

SqlConnection::Result SqliteConnection::Run(const std::string& sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        Fail("cannot prepare " + sql);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, sqlite3_finalize);
    for (size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        // SQLite numbers parameters from 1 by first use, so SQL naming $2 before $1 would get the
        // two values swapped.
        const int bound = parameters[i] ? sqlite3_bind_text(statement, index, parameters[i]->data(),
                                                            static_cast<int>(parameters[i]->size()), SQLITE_TRANSIENT)
                                        : sqlite3_bind_null(statement, index);
        if (bound != SQLITE_OK) Fail("cannot bind parameter " + std::to_string(index));
    }
    Result result;
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) Fail("cannot run " + sql);
        Row row;
        for (int c = 0; c < columns; ++c) {
            // The text is fetched before its length, since fetching may convert the value and
            // change its size. A null pointer means SQL NULL; an empty string is not null.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            row.push_back(text ? Value(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, c))))
                               : std::nullopt);
        }
        result.rows.push_back(std::move(row));
    }
    // Meaningful only after an insert, update or delete: a SELECT leaves the previous statement's
    // number here.
    result.affected = sqlite3_changes(db_);
    return result;
}

// With a plain BEGIN, a transaction that had already read could be refused as busy at its first
// write.
void SqliteConnection::Begin() { Run("BEGIN IMMEDIATE"); }

void SqliteConnection::Commit() { Run("COMMIT"); }

void SqliteConnection::Rollback() noexcept { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }
