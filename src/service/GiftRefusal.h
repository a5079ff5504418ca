#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Every way the service turns a redemption or a status request down, each with its HTTP status,
// its error number and the Chinese message the game shows the player as it stands. The redeemer
// picks one; the server answers with its error record and the access log names it.
class GiftRefusal {
public:
    enum class Kind {
        UnknownCode,
        UsedUp,
        Expired,
        Revoked,
        AlreadyRedeemed,
        BadSignature,
        StaleTimestamp,
        TooManyRequests,
        Malformed,
        TooLarge,
        Unavailable,
        NotRedeemed,
    };

    struct Entry {
        Kind kind;
        std::string_view name;  // for the access log
        int status;
        int64_t error;
        std::string_view message;
    };

    static const Entry& Of(Kind kind);
    // The error record: {"error":N,"message":"...","info":{"dev_message":name,"hint":""}}.
    static nlohmann::json Body(Kind kind);
};
