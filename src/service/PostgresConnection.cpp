/*
 * Runs SQL on one PostgreSQL session through libpqxx. Begin puts a transaction in the session, Run
 * uses it or else wraps its statement in a short-lived one, and Commit or Rollback empties the
 * place again. Values go both ways as text, with a null pointer standing for SQL NULL.
 */
#include "service/PostgresConnection.h"

#include <pqxx/connection>
#include <pqxx/nontransaction>
#include <pqxx/result>
#include <pqxx/transaction>

#include <stdexcept>

struct PostgresConnection::Session {
    explicit Session(const std::string& url) : connection(url) {}

    pqxx::connection connection;
    // Declared after the connection so that it is destroyed first, as it refers to it.
    std::unique_ptr<pqxx::dbtransaction> transaction;
};

PostgresConnection::PostgresConnection(const std::string& url) {
    try {
        session_ = std::make_unique<Session>(url);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("cannot reach the PostgreSQL gift database: ") + error.what());
    }
}

PostgresConnection::~PostgresConnection() {
    Rollback();
}

SqlConnection::Result PostgresConnection::Run(const std::string& sql, const std::vector<Value>& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    // These pointers borrow from `parameters`, which outlives the call below.
    for (const Value& value : parameters) values.push_back(value ? value->c_str() : nullptr);
    // A statement outside a transaction commits on its own.
    std::unique_ptr<pqxx::nontransaction> single;
    pqxx::transaction_base* transaction = session_->transaction.get();
    if (!transaction) {
        // libpqxx allows one transaction object at a time on a connection, so this is made just
        // when none is open and ends with Run.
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

void PostgresConnection::Begin() {
    session_->transaction = std::make_unique<pqxx::work>(session_->connection);
}

void PostgresConnection::Commit() {
    // Needs a Begin before it. Moving the transaction out first empties the session even if the
    // commit throws, and a Rollback after that does nothing.
    const std::unique_ptr<pqxx::dbtransaction> transaction = std::move(session_->transaction);
    transaction->commit();
}

// Runs in catch blocks and the destructor, so a failing abort is swallowed and the first exception
// survives.
void PostgresConnection::Rollback() noexcept {
    if (!session_ || !session_->transaction) return;
    try {
        session_->transaction->abort();
    } catch (...) {
    }
    session_->transaction.reset();
}
