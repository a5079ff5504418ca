#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

#include "service/PostgresConnection.h"
#include "service/SqliteConnection.h"

// A fresh, empty gift database for one test: a SQLite file in a folder of its own, or a new
// database on the PostgreSQL server that tests/with-postgres started (it sets PGHOST and PGPORT).
// The gift service's tests run each case on both kinds; the database is dropped at the end.
class GiftDatabase {
public:
    enum class Kind { Sqlite, Postgres };
    friend void PrintTo(Kind kind, std::ostream* out) { *out << (kind == Kind::Sqlite ? "Sqlite" : "Postgres"); }

    explicit GiftDatabase(Kind kind) : kind_(kind) {
        static std::atomic<int> made{0};
        const std::string name = "gift_test_" + std::to_string(::getpid()) + "_" + std::to_string(made++);
        if (kind == Kind::Sqlite) {
            folder_ = std::filesystem::temp_directory_path() / ("xiuxian-" + name);
            std::filesystem::create_directories(folder_);
            location_ = (folder_ / "gift.db").string();
        } else {
            name_ = name;
            PostgresConnection("postgresql:///postgres").Run("CREATE DATABASE " + name_);
            location_ = "postgresql:///" + name_;
        }
    }

    ~GiftDatabase() {
        if (kind_ == Kind::Sqlite) {
            std::filesystem::remove_all(folder_);
        } else {
            PostgresConnection("postgresql:///postgres").Run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        }
    }

    GiftDatabase(const GiftDatabase&) = delete;
    GiftDatabase& operator=(const GiftDatabase&) = delete;

    // What --db takes: the file's path or the postgresql:// URL.
    const std::string& location() const { return location_; }
    Kind kind() const { return kind_; }
    // A connection of its own to the database, to change it behind the service's back.
    std::unique_ptr<SqlConnection> Connect() const {
        if (kind_ == Kind::Sqlite) return std::make_unique<SqliteConnection>(location_);
        return std::make_unique<PostgresConnection>(location_);
    }

    // Whether the PostgreSQL cases can run here: tests/with-postgres sets the server's address.
    static bool HasPostgres() { return std::getenv("PGHOST") != nullptr; }

    static std::string NameOf(Kind kind) { return kind == Kind::Sqlite ? "Sqlite" : "Postgres"; }

private:
    Kind kind_;
    std::filesystem::path folder_;
    std::string name_;
    std::string location_;
};

// Names each case of a test on both databases after its kind: `INSTANTIATE_TEST_SUITE_P`'s last argument.
inline std::string DatabaseName(const testing::TestParamInfo<GiftDatabase::Kind>& test) {
    return GiftDatabase::NameOf(test.param);
}
