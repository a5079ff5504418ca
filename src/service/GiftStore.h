#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "service/ConnectionPool.h"
#include "service/GiftCodeRecord.h"
#include "service/RedemptionRecord.h"

// The gift codes and their redemptions in the database (a SQLite file, or PostgreSQL for a URL
// postgresql://...). The database itself keeps a code to one redemption per character and to its
// uses: a unique key on code and character and a conditional update of the uses in the same
// transaction, so the rules hold across threads and service processes alike. The redeemer and the
// operator's commands use it; every call may throw std::runtime_error when the database fails.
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
    Redemption RedeemIn(SqlConnection& connection, const std::string& code, const std::string& characterId,
                        int64_t now);

    ConnectionPool pool_;
    int schemaVersion_ = 0;
};
