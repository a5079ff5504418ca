/*
 * Carries a request body from raw JSON to a finished answer. Serve runs the steps that redeeming
 * and looking up share: the address limit, Parse, IsWithinBounds and then Checked, which tests the
 * signature, the timestamp and the character limit before Grant or LookUp reaches the store. A
 * failed step returns its refusal at once, so later steps may rely on what earlier ones proved.
 * The two limiters carry state from one request to the next.
 */
#include "service/GiftRedeemer.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "game/gift/GiftSignature.h"
#include "service/GiftCode.h"

namespace {

using Kind = GiftRefusal::Kind;

constexpr std::array<const char*, 6> kMembers = {"client_id", "gift_code", "character_id",
                                                 "nonce_str", "timestamp", "sign"};
// Symbols of a code the access log shows: enough to tell campaigns apart, too few to redeem.
constexpr size_t kCodeExcerpt = 6;

// CRYPTO_memcmp takes equally long whichever byte differs, so the time of an answer does not tell
// how much of a guess was right. The sizes are compared first because it reads a.size() bytes from
// both strings.
bool EqualInConstantTime(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Excerpt(const std::string& code) {
    return code.size() <= kCodeExcerpt ? code : code.substr(0, kCodeExcerpt) + "…";
}

Kind RefusalOf(GiftStore::Outcome outcome) {
    switch (outcome) {
        case GiftStore::Outcome::UnknownCode: return Kind::UnknownCode;
        case GiftStore::Outcome::UsedUp: return Kind::UsedUp;
        case GiftStore::Outcome::Expired: return Kind::Expired;
        case GiftStore::Outcome::Revoked: return Kind::Revoked;
        case GiftStore::Outcome::AlreadyRedeemed:
        case GiftStore::Outcome::Redeemed: break;
    }
    return Kind::AlreadyRedeemed;
}

}  // namespace

GiftRedeemer::GiftRedeemer(GiftStore& store, const GiftSettings& settings)
    : store_(store),
      settings_(settings),
      addresses_(settings.addressPerMinute, settings.addressBurst, settings.limiterKeys),
      characters_(settings.characterPerMinute, settings.characterBurst, settings.limiterKeys) {}

GiftRedeemer::Answer GiftRedeemer::Refuse(Kind kind) {
    const GiftRefusal::Entry& entry = GiftRefusal::Of(kind);
    return Answer{entry.status, GiftRefusal::Body(kind).dump(), std::string(entry.name), {}, {}, {}};
}

bool GiftRedeemer::Parse(std::string_view body, Request& request) {
    // With exceptions turned off, text that is not JSON yields a discarded value, which fails the
    // is_object test below.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    // Six members in all and each of the six names present means there is no unknown member
    // either. The names must be checked before the const operator[] below, which needs its key to
    // exist.
    if (!json.is_object() || json.size() != kMembers.size()) return false;
    for (const char* member : kMembers)
        if (!json.contains(member)) return false;
    const nlohmann::json& timestamp = json["timestamp"];
    if (!timestamp.is_number_integer()) return false;
    for (const char* text : {"client_id", "gift_code", "character_id", "nonce_str", "sign"})
        if (!json[text].is_string()) return false;
    request.clientId = json["client_id"].get<std::string>();
    request.giftCode = json["gift_code"].get<std::string>();
    request.characterId = json["character_id"].get<std::string>();
    request.nonce = json["nonce_str"].get<std::string>();
    request.sign = json["sign"].get<std::string>();
    request.timestamp = timestamp.get<int64_t>();
    return true;
}

// A character id is a short line of text; a code, as typed, may carry the white space the reader
// drops but no other control character.
bool GiftRedeemer::IsWithinBounds(const Request& request) {
    const auto controls = [](std::string_view text, std::string_view allowed) {
        return std::any_of(text.begin(), text.end(), [allowed](char c) {
            // Where char is signed, a UTF-8 byte such as 0xE9 would be negative and count as below
            // 0x20; the cast keeps Chinese ids from being taken for control characters.
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 || byte == 0x7F) && allowed.find(c) == std::string_view::npos;
        });
    };
    // The limits are in bytes: 128 hold 42 Chinese characters of three bytes each, not 43.
    return !request.characterId.empty() && request.characterId.size() <= MAX_CHARACTER_ID_BYTES &&
           !controls(request.characterId, "") && request.giftCode.size() <= MAX_TYPED_CODE_BYTES &&
           !controls(request.giftCode, "\t\r\n");
}

bool GiftRedeemer::IsSignedByAClient(const Request& request) const {
    const auto client = settings_.clients.find(request.clientId);
    if (client == settings_.clients.end()) return false;
    // Both comparisons run before either result is used, so the time does not show which of them
    // failed.
    const bool nonceMatches = EqualInConstantTime(request.nonce, client->second);
    const bool signMatches =
        EqualInConstantTime(request.sign, GiftSignature::Of(request.timestamp, client->second, client->first));
    return nonceMatches && signMatches;
}

GiftRedeemer::Answer GiftRedeemer::Redeem(std::string_view body, const std::string& address, int64_t now) {
    return Serve(Purpose::Grant, body, address, now);
}

GiftRedeemer::Answer GiftRedeemer::Status(std::string_view body, const std::string& address, int64_t now) {
    return Serve(Purpose::LookUp, body, address, now);
}

GiftRedeemer::Answer GiftRedeemer::Serve(Purpose purpose, std::string_view body, const std::string& address,
                                         int64_t now) {
    // Counted before the body is parsed, so malformed requests use up the address's allowance too.
    if (!addresses_.Allow(address)) return Refuse(Kind::TooManyRequests);
    Request request;
    if (!Parse(body, request)) return Refuse(Kind::Malformed);
    Answer answer = IsWithinBounds(request) ? Checked(purpose, request, now) : Refuse(Kind::Malformed);
    // Set on refusals as well, so that the access log can name them; a body that Parse refused
    // leaves both empty.
    answer.characterId = request.characterId;
    answer.codeExcerpt = Excerpt(request.giftCode);
    return answer;
}

GiftRedeemer::Answer GiftRedeemer::Checked(Purpose purpose, const Request& request, int64_t now) {
    if (!IsSignedByAClient(request)) return Refuse(Kind::BadSignature);
    // Both edges are accepted: with a window of 300 and now at 1000, timestamps 700 to 1300 pass.
    if (request.timestamp < now - settings_.timestampWindowSeconds ||
        request.timestamp > now + settings_.timestampWindowSeconds)
        return Refuse(Kind::StaleTimestamp);
    // Comes after the signature, so a request that no known client signed cannot use up a
    // character's allowance. Codes that do not read still count, as Read comes later.
    if (!characters_.Allow(request.characterId)) return Refuse(Kind::TooManyRequests);
    const std::optional<std::string> code = GiftCode::Read(request.giftCode);
    try {
        return purpose == Purpose::Grant ? Grant(code, request.characterId, now)
                                         : LookUp(code, request.characterId, now);
    } catch (const std::exception& error) {
        // The exception's text goes into problem for the error log; the game gets the fixed
        // Unavailable message.
        Answer answer = Refuse(Kind::Unavailable);
        answer.problem = error.what();
        return answer;
    }
}

GiftRedeemer::Answer GiftRedeemer::Grant(const std::optional<std::string>& code, const std::string& characterId,
                                         int64_t now) {
    if (!code) return Refuse(Kind::UnknownCode);
    const GiftStore::Redemption redemption = store_.Redeem(*code, characterId, now);
    if (redemption.outcome != GiftStore::Outcome::Redeemed) return Refuse(RefusalOf(redemption.outcome));
    return Success(redemption.rewards, now);
}

// A code that does not read as one was never redeemed by anybody.
GiftRedeemer::Answer GiftRedeemer::LookUp(const std::optional<std::string>& code, const std::string& characterId,
                                          int64_t now) {
    if (!code) return Refuse(Kind::NotRedeemed);
    const std::optional<std::vector<GiftReward>> rewards = store_.RewardsRedeemed(*code, characterId);
    if (!rewards) return Refuse(Kind::NotRedeemed);
    Answer answer = Success(*rewards, now);
    // Replaces the name that Success set, so the log and the metrics tell a lookup from a grant.
    answer.outcome = "was_redeemed";
    return answer;
}

// content is the readable form, such as 金币+100,钻石+50, and content_obj holds the same rewards as
// records. The timestamp is that of this answer, also when a lookup reports an earlier redemption.
GiftRedeemer::Answer GiftRedeemer::Success(const std::vector<GiftReward>& rewards, int64_t now) {
    std::string content;
    for (const GiftReward& reward : rewards) {
        if (!content.empty()) content += ',';
        content += reward.name + "+" + std::to_string(reward.number);
    }
    const nlohmann::ordered_json body = {
        {"activity_id", ""},
        {"content", content},
        {"content_obj", GiftReward::ToJson(rewards)},
        {"nonce_str", ""},
        {"sign", ""},
        {"timestamp", now},
        {"success", true},
        {"error", 0},
        {"c_sign", ""},
        {"custom", nlohmann::ordered_json::object()},
    };
    return Answer{200, body.dump(), "redeemed", {}, {}, {}};
}
