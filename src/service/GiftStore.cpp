#include "service/GiftStore.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "service/GiftSchema.h"
#include "service/PostgresConnection.h"
#include "service/SqliteConnection.h"

namespace {

int64_t ToInt(const SqlConnection::Value& value) { return value ? std::stoll(*value) : 0; }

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
        // This covers whatever `work` throws, so rewards that fail to parse in RedeemAlone cost
        // the pool a connection too.
        lease.Discard();
        throw;
    }
}

// `work` inside a transaction that commits when it returns and rolls back when it throws.
template <class Work>
auto InTransaction(SqlConnection& connection, Work work) {
    // Begin stays outside the try: if it fails, there is no transaction to roll back.
    connection.Begin();
    try {
        // The result is held until the commit succeeds. It cannot be void, so callers with nothing
        // to report return a count.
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

std::unique_ptr<GiftStore> GiftStore::Open(const std::string& database, size_t connections,
                                           std::chrono::milliseconds wait, Access access) {
    const int64_t now = std::time(nullptr);
    if (IsPostgresUrl(database))
        return std::make_unique<GiftStore>(
            [database, access, wait] { return std::make_unique<PostgresConnection>(database, access, wait); },
            connections, now, access, wait);
    auto store = std::make_unique<GiftStore>(
        [database, access, wait] {
            return std::make_unique<SqliteConnection>(std::filesystem::path(database), access, wait);
        },
        1, now, access, wait);
    if (access == Access::ReadOnly) return store;
    store->checkpointer_ = std::make_unique<SqliteCheckpointer>(database);
    store->together_ = true;
    return store;
}

GiftStore::GiftStore(ConnectionPool::Opener opener, size_t connections, int64_t now, Access access,
                     std::chrono::milliseconds wait)
    : opener_(opener), wait_(wait), pool_(std::move(opener), connections, wait) {
    schemaVersion_ = WithConnection(pool_, [now, access](SqlConnection& connection) {
        return access == Access::ReadOnly ? GiftSchema::Version(connection) : GiftSchema::Migrate(connection, now);
    });
}

void GiftStore::Ping() {
    WithConnection(pool_, [](SqlConnection& connection) {
        return connection.Run("SELECT COUNT(*) FROM gift_schema").rows.size();
    });
}

GiftStore::Redemption GiftStore::Redeem(const std::string& code, const std::string& characterId, int64_t now) {
    return together_ ? RedeemTogether(code, characterId, now) : RedeemAlone(code, characterId, now);
}

GiftStore::Redemption GiftStore::RedeemAlone(const std::string& code, const std::string& characterId, int64_t now) {
    try {
        return WithConnection(pool_, [&](SqlConnection& connection) {
            connection.Begin();
            try {
                Redemption redemption = Apply(connection, code, characterId, now);
                if (redemption.outcome == Outcome::Redeemed)
                    connection.Commit();
                else
                    connection.Rollback();
                return redemption;
            } catch (...) {
                connection.Rollback();
                throw;
            }
        });
    } catch (const SqlConnection::CommitUnknown& unknown) {
        return Settle(code, characterId, unknown);
    }
}

GiftStore::Redemption GiftStore::Settle(const std::string& code, const std::string& characterId,
                                        const SqlConnection::CommitUnknown& unknown) {
    const auto until = std::chrono::steady_clock::now() + wait_;
    for (;;) {
        std::optional<std::vector<GiftReward>> rewards;
        try {
            const std::unique_ptr<SqlConnection> fresh = opener_();
            fresh->EndSession(unknown.session);
            rewards = RewardsOf(*fresh, code, characterId);
        } catch (const std::exception& error) {
            if (std::chrono::steady_clock::now() >= until)
                throw std::runtime_error(std::string("a redemption's commit is in doubt (") + unknown.what() +
                                         ") and could not be looked up: " + error.what());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        if (!rewards)
            throw std::runtime_error(std::string("a redemption's commit went unanswered and was not made: ") +
                                     unknown.what());
        return Redemption{Outcome::Redeemed, std::move(*rewards)};
    }
}

// The first thread to find no batch under way runs every redemption queued by then, its own
// among them; the others wait for the batch that holds theirs. A batch that cannot commit fails
// every redemption in it, so none is answered as granted unless it is on the disk.
GiftStore::Redemption GiftStore::RedeemTogether(const std::string& code, const std::string& characterId, int64_t now) {
    Pending mine{code, characterId, now, {}, nullptr, false};
    std::unique_lock lock(queueMutex_);
    queue_.push_back(&mine);
    queueChanged_.wait(lock, [&] { return mine.done || !batchUnderWay_; });
    if (!mine.done) {
        batchUnderWay_ = true;
        const std::vector<Pending*> batch(queue_.begin(), queue_.end());
        queue_.clear();
        lock.unlock();
        std::exception_ptr error;
        try {
            WithConnection(pool_, [&](SqlConnection& connection) {
                RunBatch(connection, batch);
                return batch.size();
            });
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        for (Pending* pending : batch) {
            if (error) pending->error = error;
            pending->done = true;
        }
        batchUnderWay_ = false;
        queueChanged_.notify_all();
    }
    if (mine.error) std::rethrow_exception(mine.error);
    return std::move(mine.result);
}

void GiftStore::RunBatch(SqlConnection& connection, const std::vector<Pending*>& batch) {
    InTransaction(connection, [&] {
        for (Pending* pending : batch) {
            connection.Run("SAVEPOINT redemption");
            // A fault of one redemption (a code's rewards that cannot be read) fails that one alone.
            try {
                pending->result = Apply(connection, pending->code, pending->characterId, pending->now);
            } catch (const std::exception&) {
                pending->error = std::current_exception();
            }
            if (pending->error || pending->result.outcome != Outcome::Redeemed)
                connection.Run("ROLLBACK TO redemption");
            connection.Run("RELEASE redemption");
        }
        return batch.size();
    });
}

GiftStore::Redemption GiftStore::Apply(SqlConnection& connection, const std::string& code,
                                       const std::string& characterId, int64_t now) {
    const auto found =
        connection.Run("SELECT rewards, uses_left, expires_at, revoked FROM gift_codes WHERE code = $1", {code});
    if (found.rows.empty()) return Redemption{Outcome::UnknownCode, {}};
    const SqlConnection::Row& row = found.rows.front();
    if (ToInt(row[3]) != 0) return Redemption{Outcome::Revoked, {}};
    // The expiry second itself is too late: with expires_at 1000, 999 is granted and 1000 refused.
    if (const auto expires = ToOptionalInt(row[2]); expires && now >= *expires) return Redemption{Outcome::Expired, {}};
    // Claims the pair of code and character before counting a use, so a repeated request does not
    // spend one.
    const auto taken = connection.Run(
        "INSERT INTO gift_redemptions (code, character_id, redeemed_at) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
        {code, characterId, std::to_string(now)});
    if (taken.affected == 0) return Redemption{Outcome::AlreadyRedeemed, {}};
    // NULL means unlimited uses. A number read above may be stale by now, so the UPDATE's own
    // condition decides: with one use left and two characters at once, one update changes a row
    // and the other none. UsedUp leaves the inserted row for the caller to undo.
    if (row[1]) {
        const auto counted =
            connection.Run("UPDATE gift_codes SET uses_left = uses_left - 1 WHERE code = $1 AND uses_left > 0", {code});
        if (counted.affected == 0) return Redemption{Outcome::UsedUp, {}};
    }
    // Rewards that cannot be parsed throw after the writes, and the caller's rollback takes those
    // back.
    return Redemption{Outcome::Redeemed, GiftReward::FromJson(nlohmann::json::parse(row[0].value_or("")))};
}

std::optional<std::vector<GiftReward>> GiftStore::RewardsOf(SqlConnection& connection, const std::string& code,
                                                            const std::string& characterId) {
    const auto found = connection.Run(
        "SELECT c.rewards FROM gift_redemptions r JOIN gift_codes c ON c.code = r.code"
        " WHERE r.code = $1 AND r.character_id = $2",
        {code, characterId});
    if (found.rows.empty()) return std::nullopt;
    return GiftReward::FromJson(nlohmann::json::parse(found.rows.front()[0].value_or("")));
}

std::optional<std::vector<GiftReward>> GiftStore::RewardsRedeemed(const std::string& code,
                                                                  const std::string& characterId) {
    return WithConnection(pool_, [&](SqlConnection& connection) { return RewardsOf(connection, code, characterId); });
}

void GiftStore::Add(const std::vector<GiftCodeRecord>& codes,
                    const std::function<void(std::span<const GiftCodeRecord>)>& committed) {
    for (size_t first = 0; first < codes.size(); first += ADD_BATCH) {
        const std::span<const GiftCodeRecord> batch =
            std::span(codes).subspan(first, std::min(ADD_BATCH, codes.size() - first));
        WithConnection(pool_, [&](SqlConnection& connection) {
            return InTransaction(connection, [&] {
                for (const GiftCodeRecord& code : batch)
                    connection.Run(
                        "INSERT INTO gift_codes (code, rewards, uses_total, uses_left, expires_at, revoked, created_at)"
                        " VALUES ($1, $2, $3, $3, $4, 0, $5)",
                        {code.code, GiftReward::ToJson(code.rewards).dump(), FromOptionalInt(code.uses),
                         FromOptionalInt(code.expiresAt), std::to_string(code.createdAt)});
                return batch.size();
            });
        });
        if (committed) committed(batch);
    }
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
                                       ToOptionalInt(row[2]), ToInt(row[6]), ToOptionalInt(row[3]), ToInt(row[4]) != 0,
                                       ToInt(row[5])});
    return codes;
}

// Revoking a code twice returns true both times, as the row still matches. Past redemptions stay.
bool GiftStore::Revoke(const std::string& code) {
    return WithConnection(pool_, [&](SqlConnection& connection) {
        return connection.Run("UPDATE gift_codes SET revoked = 1 WHERE code = $1", {code}).affected == 1;
    });
}

std::vector<GiftStore::DayCount> GiftStore::RedemptionsPerDay() {
    const auto found = WithConnection(pool_, [](SqlConnection& connection) {
        return connection.Run(
            "SELECT redeemed_at / 86400 AS day, COUNT(*) FROM gift_redemptions GROUP BY redeemed_at / 86400 ORDER BY "
            "day");
    });
    std::vector<DayCount> days;
    for (const auto& row : found.rows) days.push_back(DayCount{ToInt(row[0]), ToInt(row[1])});
    return days;
}

std::vector<RedemptionRecord> GiftStore::Redemptions() {
    const auto found = WithConnection(pool_, [](SqlConnection& connection) {
        // Code and character break ties within a second, which keeps the order stable.
        return connection.Run(
            "SELECT code, character_id, redeemed_at FROM gift_redemptions ORDER BY redeemed_at, code, character_id");
    });
    std::vector<RedemptionRecord> redemptions;
    for (const auto& row : found.rows) redemptions.push_back(RedemptionRecord{*row[0], *row[1], ToInt(row[2])});
    return redemptions;
}
