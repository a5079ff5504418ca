/*
 * Brings a gift database up to date and reads which version it has. Migrate walks the list from
 * Migrations in order and records each version in gift_schema, the table that Version queries. It
 * returns the last version it walked past, so the list must stay in ascending order.
 */
#include "service/GiftSchema.h"

#include <stdexcept>
#include <string>

#include "service/SqlConnection.h"

// The key on code and character_id allows one redemption of a code per character. The CHECK makes
// the database reject an update that would take uses_left below 0; NULL passes it.
const std::vector<GiftSchema::Migration>& GiftSchema::Migrations() {
    static const std::vector<Migration> migrations = {
        {1,
         {
             "CREATE TABLE gift_codes ("
             " code TEXT PRIMARY KEY,"
             " rewards TEXT NOT NULL,"
             " uses_total BIGINT,"
             " uses_left BIGINT CHECK (uses_left IS NULL OR uses_left >= 0),"
             " expires_at BIGINT,"
             " revoked INTEGER NOT NULL DEFAULT 0,"
             " created_at BIGINT NOT NULL)",
             "CREATE TABLE gift_redemptions ("
             " code TEXT NOT NULL REFERENCES gift_codes (code),"
             " character_id TEXT NOT NULL,"
             " redeemed_at BIGINT NOT NULL,"
             " PRIMARY KEY (code, character_id))",
             "CREATE INDEX gift_redemptions_by_time ON gift_redemptions (redeemed_at)",
         }},
    };
    return migrations;
}

// One transaction under the schema lock: a process that starts while another migrates waits for
// it, then finds every version claimed and applies none.
int GiftSchema::Migrate(SqlConnection& connection, int64_t now) {
    connection.Begin();
    try {
        connection.LockSchema();
        connection.Run(
            "CREATE TABLE IF NOT EXISTS gift_schema (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
        int version = 0;
        for (const Migration& migration : Migrations()) {
            const auto claimed =
                connection.Run("INSERT INTO gift_schema (version, applied_at) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                               {std::to_string(migration.version), std::to_string(now)});
            // affected is 1 when this call inserted the version's row; a version already recorded
            // conflicts, inserts nothing, and its statements are skipped.
            if (claimed.affected == 1)
                for (std::string_view statement : migration.statements) connection.Run(std::string(statement));
            version = migration.version;
        }
        connection.Commit();
        return version;
    } catch (...) {
        // Undoes the claimed versions together with the tables, so a later start tries them again.
        connection.Rollback();
        throw;
    }
}

int GiftSchema::Version(SqlConnection& connection) {
    try {
        const auto found = connection.Run("SELECT MAX(version) FROM gift_schema");
        // MAX over an empty table gives one row holding NULL, so the value is tested as well as
        // the row.
        if (!found.rows.empty() && found.rows.front()[0]) return std::stoi(*found.rows.front()[0]);
    } catch (const std::runtime_error&) {}
    throw std::runtime_error("not a gift database: it has no schema");
}
