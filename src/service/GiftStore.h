#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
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
// in the next, each in a savepoint of its own, so they share one sync to the disk. The redeemer and
// the operator's commands use it; every call may throw std::runtime_error when the database fails.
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

    // Opens the database, applying the migrations it lacks. `connections` bounds the connections
    // held at once (SQLite keeps one: its writers take turns anyway).
    static std::unique_ptr<GiftStore> Open(const std::string& database, size_t connections);
    static bool IsPostgresUrl(const std::string& database);

    GiftStore(ConnectionPool::Opener opener, size_t connections, int64_t now);

    int SchemaVersion() const { return schemaVersion_; }
    // Grants `code` to `characterId` at `now` (seconds since 1970) once, if the code allows it.
    Redemption Redeem(const std::string& code, const std::string& characterId, int64_t now);
    // The rewards `characterId` was granted by redeeming `code`, in order; nothing when it never
    // redeemed it. Reads only.
    std::optional<std::vector<GiftReward>> RewardsRedeemed(const std::string& code, const std::string& characterId);
    // Adds new codes in one transaction: all of them or, on any fault, none.
    void Add(const std::vector<GiftCodeRecord>& codes);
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
    Redemption RedeemAlone(const std::string& code, const std::string& characterId, int64_t now);
    Redemption RedeemTogether(const std::string& code, const std::string& characterId, int64_t now);
    static void RunBatch(SqlConnection& connection, const std::vector<Pending*>& batch);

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
