#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One connection to the gift database, on SQLite or PostgreSQL, as the store speaks to it: SQL with
// numbered parameters ($1, $2, ... in order of first use, which both databases read the same way),
// every value passed and read as text or null. The store runs its statements through it; a
// connection serves one thread at a time.
class SqlConnection {
public:
    using Value = std::optional<std::string>;
    using Row = std::vector<Value>;

    struct Result {
        std::vector<Row> rows;
        int64_t affected = 0;
    };

    virtual ~SqlConnection() = default;
    // Runs a statement with its parameters bound, never spliced into the text.
    virtual Result Run(const std::string& sql, const std::vector<Value>& parameters = {}) = 0;
    // Starts a transaction that takes the write lock at once where the database has one.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;
};
