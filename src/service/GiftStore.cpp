#include "service/GiftStore.h"

#include <stdexcept>

#include "service/GiftSchema.h"
#include "service/PostgresConnection.h"
#include "service/SqliteConnection.h"

namespace {

int64_t ToInt(const SqlConnection::Value& value) {
    return value ? std::stoll(*value) : 0;
}

std::optional<int64_t> ToOptionalInt(const SqlConnection::Value& value) {
    if (!value) return std::nullopt;
    return std::stoll(*value);
}

SqlConnection::Value FromOptionalInt(const std::optional<int64_t>& value) {
    if (!value) return std::nullopt;
    return std::to_string(*value);
}

// Runs `work` on a leased connection; a connection that failed is not given back to the pool.
template <class Work>
auto WithConnection(ConnectionPool& pool, Work work) {
    ConnectionPool::Lease lease = pool.Take();
    try {
        return work(*lease);
    } catch (...) {
        lease.Discard();
        throw;
    }
}

// `work` inside a transaction that commits when it returns and rolls back when it throws.
template <class Work>
auto InTransaction(SqlConnection& connection, Work work) {
    connection.Begin();
    try {
        auto result = work();
        connection.Commit();
        return result;
    } catch (...) {
        connection.Rollback();
        throw;
    }
}

}  // namespace

bool GiftStore::IsPostgresUrl(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::unique_ptr<GiftStore> GiftStore::Open(const std::string& database, size_t connections) {
    const int64_t now = std::time(nullptr);
    if (IsPostgresUrl(database))
        return std::make_unique<GiftStore>([database] { return std::make_unique<PostgresConnection>(database); },
                                           connections, now);
    return std::make_unique<GiftStore>(
        [database] { return std::make_unique<SqliteConnection>(std::filesystem::path(database)); }, 1, now);
}

GiftStore::GiftStore(ConnectionPool::Opener opener, size_t connections, int64_t now)
    : pool_(std::move(opener), connections) {
    schemaVersion_ = WithConnection(pool_, [now](SqlConnection& connection) {
        return GiftSchema::Migrate(connection, now);
    });
}

GiftStore::Redemption GiftStore::Redeem(const std::string& code, const std::string& characterId, int64_t now) {
    return WithConnection(pool_, [&](SqlConnection& connection) {
        return RedeemIn(connection, code, characterId, now);
    });
}

GiftStore::Redemption GiftStore::RedeemIn(SqlConnection& connection, const std::string& code,
                                          const std::string& characterId, int64_t now) {
    connection.Begin();
    try {
        const auto found = connection.Run(
            "SELECT rewards, uses_left, expires_at, revoked FROM gift_codes WHERE code = $1", {code});
        auto refuse = [&connection](Outcome outcome) {
            connection.Rollback();
            return Redemption{outcome, {}};
        };
        if (found.rows.empty()) return refuse(Outcome::UnknownCode);
        const SqlConnection::Row& row = found.rows.front();
        if (ToInt(row[3]) != 0) return refuse(Outcome::Revoked);
        if (const auto expires = ToOptionalInt(row[2]); expires && now >= *expires) return refuse(Outcome::Expired);
        const auto taken = connection.Run(
            "INSERT INTO gift_redemptions (code, character_id, redeemed_at) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
            {code, characterId, std::to_string(now)});
        if (taken.affected == 0) return refuse(Outcome::AlreadyRedeemed);
        if (row[1]) {
            const auto counted = connection.Run(
                "UPDATE gift_codes SET uses_left = uses_left - 1 WHERE code = $1 AND uses_left > 0", {code});
            if (counted.affected == 0) return refuse(Outcome::UsedUp);
        }
        std::vector<GiftReward> rewards = GiftReward::FromJson(nlohmann::json::parse(row[0].value_or("")));
        connection.Commit();
        return Redemption{Outcome::Redeemed, std::move(rewards)};
    } catch (...) {
        connection.Rollback();
        throw;
    }
}

void GiftStore::Add(const std::vector<GiftCodeRecord>& codes) {
    WithConnection(pool_, [&](SqlConnection& connection) {
        return InTransaction(connection, [&] {
            for (const GiftCodeRecord& code : codes)
                connection.Run(
                    "INSERT INTO gift_codes (code, rewards, uses_total, uses_left, expires_at, revoked, created_at)"
                    " VALUES ($1, $2, $3, $3, $4, 0, $5)",
                    {code.code, GiftReward::ToJson(code.rewards).dump(), FromOptionalInt(code.uses),
                     FromOptionalInt(code.expiresAt), std::to_string(code.createdAt)});
            return codes.size();
        });
    });
}

std::vector<GiftCodeRecord> GiftStore::List() {
    const auto found = WithConnection(pool_, [](SqlConnection& connection) {
        return connection.Run(
            "SELECT c.code, c.rewards, c.uses_total, c.expires_at, c.revoked, c.created_at,"
            " (SELECT COUNT(*) FROM gift_redemptions r WHERE r.code = c.code)"
            " FROM gift_codes c ORDER BY c.created_at, c.code");
    });
    std::vector<GiftCodeRecord> codes;
    for (const auto& row : found.rows)
        codes.push_back(GiftCodeRecord{*row[0], GiftReward::FromJson(nlohmann::json::parse(row[1].value_or(""))),
                                       ToOptionalInt(row[2]), ToInt(row[6]), ToOptionalInt(row[3]),
                                       ToInt(row[4]) != 0, ToInt(row[5])});
    return codes;
}

bool GiftStore::Revoke(const std::string& code) {
    return WithConnection(pool_, [&](SqlConnection& connection) {
        return connection.Run("UPDATE gift_codes SET revoked = 1 WHERE code = $1", {code}).affected == 1;
    });
}

std::vector<GiftStore::DayCount> GiftStore::RedemptionsPerDay() {
    const auto found = WithConnection(pool_, [](SqlConnection& connection) {
        return connection.Run(
            "SELECT redeemed_at / 86400 AS day, COUNT(*) FROM gift_redemptions GROUP BY redeemed_at / 86400 ORDER BY day");
    });
    std::vector<DayCount> days;
    for (const auto& row : found.rows) days.push_back(DayCount{ToInt(row[0]), ToInt(row[1])});
    return days;
}

std::vector<RedemptionRecord> GiftStore::Redemptions() {
    const auto found = WithConnection(pool_, [](SqlConnection& connection) {
        return connection.Run(
            "SELECT code, character_id, redeemed_at FROM gift_redemptions ORDER BY redeemed_at, code, character_id");
    });
    std::vector<RedemptionRecord> redemptions;
    for (const auto& row : found.rows) redemptions.push_back(RedemptionRecord{*row[0], *row[1], ToInt(row[2])});
    return redemptions;
}
