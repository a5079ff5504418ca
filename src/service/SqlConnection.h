#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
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

    // Whether a connection may change the database (and make it, for a SQLite file).
    enum class Access { ReadWrite, ReadOnly };

    // A COMMIT the database never answered: the connection went away during it, so the
    // transaction may or may not have been committed. `session` names the server's session that ran it.
    class CommitUnknown : public std::runtime_error {
    public:
        CommitUnknown(const std::string& what, std::string session_)
            : std::runtime_error(what), session(std::move(session_)) {}
        std::string session;
    };

    struct Result {
        std::vector<Row> rows;
        int64_t affected = 0;
    };

    virtual ~SqlConnection() = default;
    // Runs a statement with its parameters bound, never spliced into the text.
    virtual Result Run(const std::string& sql, const std::vector<Value>& parameters = {}) = 0;
    // Starts a transaction that takes the write lock at once where the database has one.
    virtual void Begin() = 0;
    // Throws CommitUnknown when the outcome is not known.
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;
    // Inside a transaction: waits until no other connection is changing the schema, until the
    // transaction ends. SQLite's write lock, taken by Begin, already does.
    virtual void LockSchema() {}
    // Waits until a session of the server has ended, ending it if need be, so a transaction it
    // left in doubt is settled one way or the other. A SQLite session is the connection itself.
    virtual void EndSession(const std::string&) {}
};
