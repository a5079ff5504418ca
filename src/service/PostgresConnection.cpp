/*
 * Runs SQL over one PostgreSQL session through libpqxx. Between Begin and Commit or Rollback, Run
 * works inside the open transaction; otherwise each statement stands alone. When a commit's fate
 * is unknown, Commit throws CommitUnknown with the session's process id, which EndSession, called
 * on another connection, uses to end that session and wait until it is gone.
 */
#include "service/PostgresConnection.h"

#include <pqxx/connection>
#include <pqxx/nontransaction>
#include <pqxx/result>
#include <pqxx/transaction>

#include <algorithm>
#include <stdexcept>
#include <thread>

// The transaction is declared last so that it is destroyed first; it must not outlive its
// connection.
struct PostgresConnection::Session {
    explicit Session(const std::string& url) : connection(url) {}

    pqxx::connection connection;
    std::unique_ptr<pqxx::dbtransaction> transaction;
};

namespace {

// Taken by every process that migrates the schema, for the length of its transaction.
constexpr const char* kSchemaLockKey = "7242016";

// The URL with a bound on the time to connect, unless it names one itself.
std::string WithConnectTimeout(const std::string& url, std::chrono::milliseconds wait) {
    if (url.find("connect_timeout=") != std::string::npos) return url;
    // A wait of 3000 ms gives 3; one of 500 ms would round down to 0, which libpq takes as no
    // limit, so it becomes 1.
    const auto seconds = std::max<int64_t>(1, std::chrono::duration_cast<std::chrono::seconds>(wait).count());
    return url + (url.find('?') == std::string::npos ? "?" : "&") + "connect_timeout=" + std::to_string(seconds);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url, Access access, std::chrono::milliseconds wait)
    : wait_(wait) {
    try {
        session_ = std::make_unique<Session>(WithConnectTimeout(url, wait));
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("cannot reach the PostgreSQL gift database: ") + error.what());
    }
    const std::string milliseconds = std::to_string(wait.count());
    Run("SET statement_timeout = " + milliseconds);
    Run("SET lock_timeout = " + milliseconds);
    // The server then refuses writes in the transactions that follow.
    if (access == Access::ReadOnly) Run("SET default_transaction_read_only = on");
}

PostgresConnection::~PostgresConnection() { Rollback(); }

SqlConnection::Result PostgresConnection::Run(const std::string& sql, const std::vector<Value>& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    // The pointers refer into the caller's parameters, which outlive the call; an empty value is
    // sent as SQL NULL.
    for (const Value& value : parameters) values.push_back(value ? value->c_str() : nullptr);
    // A statement outside a transaction commits on its own.
    std::unique_ptr<pqxx::nontransaction> single;
    pqxx::transaction_base* transaction = session_->transaction.get();
    if (!transaction) {
        single = std::make_unique<pqxx::nontransaction>(session_->connection);
        transaction = single.get();
    }
    const pqxx::result rows = transaction->exec_params(sql, pqxx::prepare::make_dynamic_params(values));
    Result result;
    for (const auto& row : rows) {
        Row out;
        for (const auto& field : row) out.push_back(field.is_null() ? Value() : Value(field.c_str()));
        result.rows.push_back(std::move(out));
    }
    result.affected = static_cast<int64_t>(rows.affected_rows());
    return result;
}

// Needs the previous transaction ended, as libpqxx allows one at a time on a connection.
void PostgresConnection::Begin() { session_->transaction = std::make_unique<pqxx::work>(session_->connection); }

void PostgresConnection::Commit() {
    // Moved out so that the session holds no transaction afterwards, whether the commit succeeds
    // or throws.
    const std::unique_ptr<pqxx::dbtransaction> transaction = std::move(session_->transaction);
    // Read before the commit, because a lost connection could no longer tell it.
    const std::string backend = std::to_string(session_->connection.backendpid());
    try {
        transaction->commit();
    } catch (const pqxx::in_doubt_error& error) {
        throw CommitUnknown(error.what(), backend);
    }
}

// The lock lasts until its transaction ends, so call this after Begin; on its own the statement
// would release it at once.
void PostgresConnection::LockSchema() { Run(std::string("SELECT pg_advisory_xact_lock(") + kSchemaLockKey + ")"); }

// Ending the session settles its transaction: committed if its commit reached the log, else undone.
void PostgresConnection::EndSession(const std::string& session) {
    Run("SELECT pg_terminate_backend($1::int)", {session});
    const auto until = std::chrono::steady_clock::now() + wait_;
    // The call above only signals the process, so its row is polled until it disappears; a session
    // already gone passes on the first look.
    while (!Run("SELECT 1 FROM pg_stat_activity WHERE pid = $1::int", {session}).rows.empty()) {
        if (std::chrono::steady_clock::now() >= until)
            throw std::runtime_error("the PostgreSQL session " + session + " did not end");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void PostgresConnection::Rollback() noexcept {
    if (!session_ || !session_->transaction) return;
    try {
        // An abort can fail on a broken connection, and nothing may escape a noexcept function
        // that the destructor calls. The transaction is dropped either way.
        session_->transaction->abort();
    } catch (...) {}
    session_->transaction.reset();
}
