#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "service/SqlConnection.h"

// A connection to the gift database on a PostgreSQL server (libpqxx), given a postgresql:// URL.
// Several service processes may share the server; its row locks and unique keys keep every rule.
// No statement, lock or connection attempt waits longer than the store's wait. Opened by GiftStore
// for a URL.
class PostgresConnection : public SqlConnection {
public:
    // Throws std::runtime_error when the server cannot be reached; the message leaves the URL
    // out, since it may carry a password.
    explicit PostgresConnection(const std::string& url, Access access = Access::ReadWrite,
                                std::chrono::milliseconds wait = std::chrono::seconds(10));
    ~PostgresConnection() override;

    Result Run(const std::string& sql, const std::vector<Value>& parameters = {}) override;
    void Begin() override;
    void Commit() override;
    void Rollback() noexcept override;
    void LockSchema() override;
    void EndSession(const std::string& session) override;

private:
    // The libpqxx connection and the transaction open on it, if any.
    struct Session;
    std::unique_ptr<Session> session_;
    std::chrono::milliseconds wait_;
};
