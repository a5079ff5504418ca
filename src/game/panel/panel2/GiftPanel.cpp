#include "game/panel/panel2/GiftPanel.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/Debug.h"
#include "engine/Http.h"
#include "engine/Settings.h"
#include "engine/TextExcerpt.h"
#include "game/config/UserConfig.h"
#include "game/gift/GiftSignature.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel2/GiftResponseReader.h"
#include "game/tool/Refuse.h"

namespace {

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
    if (secret.empty()) return;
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
    const nlohmann::ordered_json body = {
        {"client_id", clientId}, {"gift_code", giftCode}, {"character_id", characterId},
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
    UIManager::Instance()->StartRoutine(Redeem(Redemption{apiUrl, clientId, nonceStr, giftCode, characterId}));
}

engine::Routine GiftPanel::Redeem(Redemption redemption) {
    const int32_t timestamp = UtcSeconds();
    const std::string sign = GetSign(timestamp, redemption.nonceStr, redemption.clientId);
    std::string body = RequestBody(redemption.clientId, redemption.giftCode, redemption.characterId,
                                   redemption.nonceStr, timestamp, sign);
    const InFlight inFlight;
    const engine::HttpResponse response = co_await engine::Http::Post(
        redemption.apiUrl, std::move(body), "Content-Type: " + contentType, TRANSFER_TIMEOUT);
    if (response.received() && response.status < 400) {
        engine::Debug::Log("API request succeeded " + ForLog(response.body, redemption));
        if (const auto gift = GiftResponseReader::ReadSuccess(response.body)) {
            Credit(*gift);
            co_return;
        }
        engine::Debug::Log("API request failed: the answer is not a redemption");
    } else {
        engine::Debug::Log("API request failed: " + response.error + " " + ForLog(response.body, redemption));
    }
    ShowRefusal(response.body, redemption);
}

void GiftPanel::Credit(const GiftReturnSuccessConfig& gift) {
    UserConfig& profile = UserConfig::Instance();
    for (const GiftConfig& reward : gift.content_obj) {
        const bool gold = reward.name == GOLD_NAME;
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
    return amount >= 0 && balance <= std::numeric_limits<int64_t>::max() - amount;
}

void GiftPanel::ShowRefusal(const std::string& body, const Redemption& redemption) {
    const auto refusal = GiftResponseReader::ReadError(body);
    if (!refusal || !refusal->message) return;
    engine::Debug::Log(ForLog(*refusal->message, redemption));
    Refuse(engine::TextExcerpt::Shown(*refusal->message));
}

std::string GiftPanel::ForLog(std::string text, const Redemption& redemption) {
    ReplaceAll(text, redemption.clientId, "***");
    ReplaceAll(text, redemption.nonceStr, "***");
    return engine::TextExcerpt::Of(text);
}
