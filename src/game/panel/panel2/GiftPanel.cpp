/*
 * Turns a typed gift code into a signed POST and credits the answer to the profile, with
 * GiftJournal remembering codes whose answer was lost. OnSubmit copies what is needed into a
 * Redemption and starts Redeem, which first asks the status address about a code still unanswered,
 * then records the code, sends it and credits or settles the outcome. AskAboutUnanswered puts the
 * same status question for codes left from earlier. OutcomeOf classifies both kinds of answer, and
 * only Granted leads to CreditAnswer. An Unknown outcome must keep its journal entry, because that
 * entry is what prevents a blind resend.
 */
#include "game/panel/panel2/GiftPanel.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Http.h"
#include "engine/Settings.h"
#include "engine/TextExcerpt.h"
#include "game/config/UserConfig.h"
#include "game/gift/GiftSignature.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel2/GiftResponseReader.h"
#include "game/tool/GiftJournal.h"
#include "game/tool/Refuse.h"

namespace {

// Shared by Redeem and AskAboutUnanswered, so status questions count too, not just redemptions.
int redemptionsInFlight = 0;

// Counts a redemption as in flight for as long as its routine waits for the service, however the
// routine ends.
struct InFlight {
    InFlight() { ++redemptionsInFlight; }
    ~InFlight() { --redemptionsInFlight; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};

int32_t UtcSeconds() {
    using namespace std::chrono;
    return static_cast<int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

void ReplaceAll(std::string& text, const std::string& secret, std::string_view with) {
    // An empty search text matches at every position, so the loop below would never end.
    if (secret.empty()) return;
    // The search resumes after the inserted text, so a replacement that itself contains the secret
    // is not replaced again.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + with.size()))
        text.replace(at, secret.size(), with);
}

}  // namespace

void GiftPanel::Show() {
    input->SetText("");
    BasePanel::Show();
}

void GiftPanel::Awake() {
    apiUrl = engine::Settings::GetString("gift_service_url");
    clientId = engine::Settings::GetString("client_id");
    nonceStr = engine::Settings::GetString("gift_nonce");
    submit_Btn->AddListener([this] { OnSubmit(); });
    back_Btn->AddListener([] { UIManager::Instance()->ShowPanel(PanelType::Other); });
}

std::string GiftPanel::GetSign(int32_t timestamp, std::string_view nonceStr, std::string_view clientId) {
    return GiftSignature::Of(timestamp, nonceStr, clientId);
}

std::string GiftPanel::RequestBody(const std::string& clientId, const std::string& giftCode,
                                   const std::string& characterId, const std::string& nonceStr, int32_t timestamp,
                                   const std::string& sign) {
    // ordered_json keeps the members as listed, where the plain json type would sort them by key.
    const nlohmann::ordered_json body = {
        {"client_id", clientId}, {"gift_code", giftCode},  {"character_id", characterId},
        {"nonce_str", nonceStr}, {"timestamp", timestamp}, {"sign", sign},
    };
    return body.dump();
}

int GiftPanel::RedemptionsInFlight() { return redemptionsInFlight; }

void GiftPanel::OnSubmit() {
    if (input->text().empty()) return Refuse(EMPTY_INPUT_MSG);
    giftCode = input->text();
    characterId = UserConfig::Instance().ID().value_or("");
    // The panel manager outlives every panel: a redemption under way is credited even if the
    // player leaves this panel before the service answers.
    UIManager::Instance()->StartRoutine(
        Redeem(Redemption{apiUrl, clientId, nonceStr, giftCode, characterId, WaitFromSettings()}));
}

std::string GiftPanel::SignedBody(const Redemption& redemption) {
    // The one timestamp goes into both the signature and the body; reading the clock twice could
    // make them differ.
    const int32_t timestamp = UtcSeconds();
    const std::string sign = GetSign(timestamp, redemption.nonceStr, redemption.clientId);
    return RequestBody(redemption.clientId, redemption.giftCode, redemption.characterId, redemption.nonceStr, timestamp,
                       sign);
}

std::string GiftPanel::StatusUrl(const std::string& apiUrl) {
    // "/gift/redeem" gives "/gift/status-simple"; an address without a slash gives just
    // "status-simple".
    const size_t slash = apiUrl.rfind('/');
    return (slash == std::string::npos ? std::string() : apiUrl.substr(0, slash + 1)) + STATUS_PATH_END;
}

// A 200 whose body does not read as a success is Unknown, and so is a 404 with a page that is no
// error record, or any 500. Only a readable error record from 400 to 499 gives a negative answer:
// 404 becomes NotRedeemed, 403 becomes Refused.
GiftPanel::Outcome GiftPanel::OutcomeOf(const engine::HttpResponse& response) {
    if (response.received() && response.status < 400)
        return GiftResponseReader::ReadSuccess(response.body) ? Outcome::Granted : Outcome::Unknown;
    const bool refused = response.received() && response.status < 500 && GiftResponseReader::ReadError(response.body);
    if (!refused) return Outcome::Unknown;
    return response.status == 404 ? Outcome::NotRedeemed : Outcome::Refused;
}

engine::Routine GiftPanel::Redeem(Redemption redemption) {
    const InFlight inFlight;
    // An earlier request of this code went out and its answer was lost: the service says whether
    // it was granted before the code goes out again, so it is credited once.
    if (GiftJournal::Unanswered(redemption.giftCode, redemption.characterId)) {
        const engine::HttpResponse status = co_await engine::Http::Post(
            StatusUrl(redemption.apiUrl), SignedBody(redemption), "Content-Type: " + contentType, redemption.wait);
        const Outcome outcome = OutcomeOf(status);
        if (outcome == Outcome::Granted) {
            engine::Debug::Log("API request succeeded: the code was redeemed earlier " +
                               ForLog(status.body, redemption));
            co_return CreditAnswer(status, redemption);
        }
        // Refused lands here as well: it turns down the status question and says nothing about the
        // code, so the code stays in the journal and is not sent again.
        if (outcome != Outcome::NotRedeemed) {
            engine::Debug::Log("API request failed: whether the code was redeemed is not known " + status.error + " " +
                               ForLog(status.body, redemption));
            co_return ShowRefusal(status.body, redemption);
        }
        GiftJournal::Settled(redemption.giftCode, redemption.characterId);
    }
    // Recorded before the request leaves, so that an answer lost on the way or a game closed
    // during the wait still leaves the code to be asked about.
    GiftJournal::Sent(redemption.giftCode, redemption.characterId);
    const engine::HttpResponse response = co_await engine::Http::Post(redemption.apiUrl, SignedBody(redemption),
                                                                      "Content-Type: " + contentType, redemption.wait);
    const Outcome outcome = OutcomeOf(response);
    if (response.received() && response.status < 400) {
        engine::Debug::Log("API request succeeded " + ForLog(response.body, redemption));
        // Settled is not called on this path, because crediting through the journal strikes the
        // code off.
        if (outcome == Outcome::Granted) co_return CreditAnswer(response, redemption);
        engine::Debug::Log("API request failed: the answer is not a redemption");
    } else {
        engine::Debug::Log("API request failed: " + response.error + " " + ForLog(response.body, redemption));
    }
    // A refusal is the service's last word on this request; any other failure leaves the code in
    // the journal, to be asked about.
    if (outcome == Outcome::Refused || outcome == Outcome::NotRedeemed)
        GiftJournal::Settled(redemption.giftCode, redemption.characterId);
    ShowRefusal(response.body, redemption);
}

engine::Routine GiftPanel::AskAboutUnanswered() {
    const std::string character = UserConfig::Instance().ID().value_or("");
    // The loop runs over its own copy of the list, so settling codes inside it cannot disturb the
    // iteration.
    const std::vector<std::string> codes = GiftJournal::ToAsk(character);
    for (const std::string& code : codes) {
        const Redemption redemption = FromSettings(code, character);
        const InFlight inFlight;
        const engine::HttpResponse status = co_await engine::Http::Post(
            StatusUrl(redemption.apiUrl), SignedBody(redemption), "Content-Type: " + contentType, redemption.wait);
        const Outcome outcome = OutcomeOf(status);
        if (outcome == Outcome::Granted) {
            engine::Debug::Log("API request succeeded: a code sent earlier was redeemed " +
                               ForLog(status.body, redemption));
            CreditAnswer(status, redemption);
        } else if (outcome == Outcome::NotRedeemed) {
            GiftJournal::Settled(code, character);
        } else {
            // Nothing is settled, so the code stays for a later question, and the loop moves on to
            // the next one.
            engine::Debug::Log("API request failed: whether a code sent earlier was redeemed is not known " +
                               status.error);
        }
    }
}

void GiftPanel::CreditAnswer(const engine::HttpResponse& response, const Redemption& redemption) {
    // Callers come here only on Granted, for which OutcomeOf has already read this same body as a
    // success, so the result holds a value.
    const auto gift = GiftResponseReader::ReadSuccess(response.body);
    GiftJournal::Credit(redemption.giftCode, redemption.characterId, [&] { Credit(*gift); });
}

GiftPanel::Redemption GiftPanel::FromSettings(const std::string& giftCode, const std::string& characterId) {
    return Redemption{engine::Settings::GetString("gift_service_url"),
                      engine::Settings::GetString("client_id"),
                      engine::Settings::GetString("gift_nonce"),
                      giftCode,
                      characterId,
                      WaitFromSettings()};
}

std::chrono::seconds GiftPanel::WaitFromSettings() {
    return std::chrono::seconds(
        engine::Settings::GetInt("gift_wait_seconds", TRANSFER_TIMEOUT.count(), 1, MOST_WAIT.count()));
}

void GiftPanel::Credit(const GiftReturnSuccessConfig& gift) {
    UserConfig& profile = UserConfig::Instance();
    // The balance is read again for each reward, since an earlier one may have raised it. A throw
    // ends the loop with the rewards ahead of it already passed to the profile.
    for (const GiftConfig& reward : gift.content_obj) {
        const bool gold = reward.name == GOLD_NAME;
        // A reward without a name equals neither constant and ends here as unknown.
        if (!gold && reward.name != DIAMOND_NAME) throw std::runtime_error(UNKNOWN_REWARD_ERROR);
        if (!Creditable(reward.number, gold ? profile.Gold() : profile.Diamond()))
            throw std::runtime_error(REFUSED_REWARD_ERROR + reward.ToString());
        if (gold) {
            profile.Gold_UpdateMsg(reward.number);
        } else {
            profile.Diamond_Update(reward.number);
        }
    }
}

bool GiftPanel::Creditable(int32_t amount, int64_t balance) {
    // Subtracting from the maximum avoids overflowing the sum, and testing the sign first keeps
    // the subtraction itself in range. With a balance 50 below the maximum, 50 passes and 51
    // fails; zero always passes.
    return amount >= 0 && balance <= std::numeric_limits<int64_t>::max() - amount;
}

void GiftPanel::ShowRefusal(const std::string& body, const Redemption& redemption) {
    const auto refusal = GiftResponseReader::ReadError(body);
    // An answer with no readable message, such as an empty body, shows the player nothing.
    if (!refusal || !refusal->message) return;
    engine::Debug::Log(ForLog(*refusal->message, redemption));
    Refuse(engine::TextExcerpt::Shown(*refusal->message));
}

std::string GiftPanel::ForLog(std::string text, const Redemption& redemption) {
    // Blanked before the excerpt is cut, since a cut through the middle of a value would leave a
    // piece that no longer matches.
    ReplaceAll(text, redemption.clientId, "***");
    ReplaceAll(text, redemption.nonceStr, "***");
    return engine::TextExcerpt::Of(text);
}
