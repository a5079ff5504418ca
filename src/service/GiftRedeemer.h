#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "service/GiftRefusal.h"
#include "service/GiftSettings.h"
#include "service/GiftStore.h"
#include "service/RateLimiter.h"

// Answers one redemption request as the game sends it: the six members of its signed body are
// checked (their bounds, known client, that client's nonce, the signature and the timestamp window,
// the limits of the address and the character, the code's check symbol) before the store grants
// the code. A
// status request carries the same body and passes the same checks, but only looks up whether that
// character redeemed that code. The server hands it each body; it answers with the success record
// or a refusal's error record.
class GiftRedeemer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // For the access log: the outcome's name, the character and the code's first symbols;
        // never the nonce or the signature.
        std::string outcome;
        std::string characterId;
        std::string codeExcerpt;
        // What failed on the service's side, for its error log.
        std::string problem;
    };

    // The longest character id and typed code taken; longer ones are refused as malformed.
    static constexpr size_t MAX_CHARACTER_ID_BYTES = 128;
    static constexpr size_t MAX_TYPED_CODE_BYTES = 64;

    GiftRedeemer(GiftStore& store, const GiftSettings& settings);

    // `now` is seconds since 1970 (UTC) on the service's clock.
    Answer Redeem(std::string_view body, const std::string& address, int64_t now);
    // Never redeems: the success record of the character's redemption of the code, with the
    // rewards it was granted, or the NotRedeemed refusal; other refusals as Redeem answers them.
    Answer Status(std::string_view body, const std::string& address, int64_t now);
    // The error record of a refusal, also for the server's own (a body too large).
    static Answer Refuse(GiftRefusal::Kind kind);
    // For the server's metrics.
    const RateLimiter& addresses() const { return addresses_; }
    const RateLimiter& characters() const { return characters_; }

private:
    struct Request {
        std::string clientId;
        std::string giftCode;
        std::string characterId;
        std::string nonce;
        int64_t timestamp = 0;
        std::string sign;
    };

    // What a request that passed every check asks of the store.
    enum class Purpose { Grant, LookUp };

    Answer Serve(Purpose purpose, std::string_view body, const std::string& address, int64_t now);
    static bool Parse(std::string_view body, Request& request);
    static bool IsWithinBounds(const Request& request);
    bool IsSignedByAClient(const Request& request) const;
    Answer Checked(Purpose purpose, const Request& request, int64_t now);
    Answer Grant(const std::optional<std::string>& code, const std::string& characterId, int64_t now);
    Answer LookUp(const std::optional<std::string>& code, const std::string& characterId, int64_t now);
    static Answer Success(const std::vector<GiftReward>& rewards, int64_t now);

    GiftStore& store_;
    const GiftSettings& settings_;
    RateLimiter addresses_;
    RateLimiter characters_;
};
