#pragma once
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "service/ConnectionPool.h"
#include "service/GiftCodeRecord.h"
#include "service/RedemptionRecord.h"
#include "service/SqliteCheckpointer.h"

// The gift codes and their redemptions in the database (a SQLite file, or PostgreSQL for a URL
// postgresql://...). The database itself keeps a code to one redemption per character and to its
// uses: a unique key on code and character and a conditional update of the uses in the same
// transaction, so the rules hold across threads and service processes alike. On SQLite, whose
// writers take turns, the redemptions that arrive while one transaction commits are run together
// in the next, each in a savepoint of its own, so they share one sync to the disk. No call waits for
// the database longer than the store's wait. A commit the database never answered is settled on
// a fresh connection before the redemption is answered. The redeemer and the operator's commands
// use it; every call may throw std::runtime_error when the database fails.
class GiftStore {
public:
    enum class Outcome { Redeemed, UnknownCode, UsedUp, Expired, Revoked, AlreadyRedeemed };

    struct Redemption {
        Outcome outcome = Outcome::UnknownCode;
        std::vector<GiftReward> rewards;  // what was granted, when redeemed
    };

    struct DayCount {
        int64_t day;  // days since 1970-01-01 (UTC)
        int64_t redemptions;
    };

    using Access = SqlConnection::Access;
    static constexpr std::chrono::milliseconds WAIT{3000};
    // Codes Add commits at a time.
    static constexpr size_t ADD_BATCH = 2000;

    // Opens the database, applying the migrations it lacks. `connections` bounds the connections
    // held at once (SQLite keeps one: its writers take turns anyway). Read-only, it never makes
    // the database nor changes it, and throws std::runtime_error for one without the schema.
    static std::unique_ptr<GiftStore> Open(const std::string& database, size_t connections,
                                           std::chrono::milliseconds wait = WAIT, Access access = Access::ReadWrite);
    static bool IsPostgresUrl(const std::string& database);

    GiftStore(ConnectionPool::Opener opener, size_t connections, int64_t now, Access access = Access::ReadWrite,
              std::chrono::milliseconds wait = WAIT);

    int SchemaVersion() const { return schemaVersion_; }
    // Grants `code` to `characterId` at `now` (seconds since 1970) once, if the code allows it.
    Redemption Redeem(const std::string& code, const std::string& characterId, int64_t now);
    // The rewards `characterId` was granted by redeeming `code`, in order; nothing when it never
    // redeemed it. Reads only.
    std::optional<std::vector<GiftReward>> RewardsRedeemed(const std::string& code, const std::string& characterId);
    // Adds new codes ADD_BATCH at a time, each batch in a transaction of its own, so that no
    // redemption waits long behind them; `committed` is told each batch once it is in. On a fault
    // the batches before it stay.
    void Add(const std::vector<GiftCodeRecord>& codes,
             const std::function<void(std::span<const GiftCodeRecord>)>& committed = {});
    // Whether the database answers a query (within the wait); throws std::runtime_error when not.
    void Ping();
    // Connections leased now, and the most there may be.
    size_t ConnectionsInUse() { return pool_.InUse(); }
    size_t ConnectionsMax() const { return pool_.Size(); }
    // How many threads may call at once to any use: each takes a connection of its own, except
    // on SQLite, where the redemptions of many callers share one transaction.
    size_t CallersAtOnce(size_t wanted) const { return together_ ? wanted : std::min(wanted, pool_.Size()); }
    // Every code, oldest first, with how often it was redeemed.
    std::vector<GiftCodeRecord> List();
    // Refuses the code from now on; false when there is no such code.
    bool Revoke(const std::string& code);
    // Redemptions a day, oldest day first.
    std::vector<DayCount> RedemptionsPerDay();
    // Every redemption, oldest first.
    std::vector<RedemptionRecord> Redemptions();

private:
    // A redemption waiting for the transaction that runs it, on the stack of the thread that asked.
    struct Pending {
        const std::string& code;
        const std::string& characterId;
        int64_t now;
        Redemption result;
        std::exception_ptr error;
        bool done = false;
    };

    // The statements of one redemption inside a transaction under way; a refusal is to be undone.
    static Redemption Apply(SqlConnection& connection, const std::string& code, const std::string& characterId,
                            int64_t now);
    static std::optional<std::vector<GiftReward>> RewardsOf(SqlConnection& connection, const std::string& code,
                                                            const std::string& characterId);
    Redemption RedeemAlone(const std::string& code, const std::string& characterId, int64_t now);
    // The outcome of a redemption whose commit went unanswered, looked up on a fresh connection once
    // the session that ran it has ended; throws when it was not committed or cannot be told.
    Redemption Settle(const std::string& code, const std::string& characterId,
                      const SqlConnection::CommitUnknown& unknown);
    Redemption RedeemTogether(const std::string& code, const std::string& characterId, int64_t now);
    static void RunBatch(SqlConnection& connection, const std::vector<Pending*>& batch);

    ConnectionPool::Opener opener_;
    std::chrono::milliseconds wait_;
    ConnectionPool pool_;
    int schemaVersion_ = 0;
    // For a SQLite file only: its checkpoints, and its redemptions run together.
    std::unique_ptr<SqliteCheckpointer> checkpointer_;
    bool together_ = false;
    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Pending*> queue_;
    bool batchUnderWay_ = false;
};
