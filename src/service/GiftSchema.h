#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

class SqlConnection;

// The gift database's tables, as numbered migrations in SQL that SQLite and PostgreSQL both read.
// The store applies the ones a database lacks when it opens it; a migration once shipped is
// never changed, a change of the schema is a new one at the end.
class GiftSchema {
public:
    struct Migration {
        int version;
        std::vector<std::string_view> statements;
    };

    static const std::vector<Migration>& Migrations();
    // Applies every migration the database has not recorded, in one transaction under the schema
    // lock, and returns the version it is at. Any number of processes starting at once on a new
    // database apply each migration once, and none fails for another.
    static int Migrate(SqlConnection& connection, int64_t now);
    // The version of a database opened read-only; throws std::runtime_error when it has no schema.
    static int Version(SqlConnection& connection);
};
