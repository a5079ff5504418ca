#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Http.h"
#include "engine/InputField.h"
#include "engine/Routine.h"
#include "game/panel/BasePanel.h"
#include "game/panel/panel2/GiftReturnSuccessConfig.h"

// The gift-code screen, opened by the other panel: sends the code with the profile's id in one signed
// POST to the gift service and credits the gold and diamonds it returns, or shows its refusal.
// The address, client id and nonce are settings; the client id and nonce never reach the log.
class GiftPanel : public BasePanel {
public:
    static inline const std::string contentType = "application/json";
    static inline const std::string EMPTY_INPUT_MSG = "输入为空";
    static inline const std::string GOLD_NAME = "金币";
    static inline const std::string DIAMOND_NAME = "钻石";
    // What an unknown reward name stops the crediting with.
    static inline const std::string UNKNOWN_REWARD_ERROR = "错误";
    // What a negative reward or one past the balance's range stops the
    // crediting with, followed by the reward ("钻石+-5").
    static inline const std::string REFUSED_REWARD_ERROR = "gift reward not credited: ";
    // A service that stays silent this long ends the request, unless the setting
    // gift_wait_seconds (1 to MOST_WAIT) says otherwise.
    static constexpr std::chrono::seconds TRANSFER_TIMEOUT{15};
    static constexpr std::chrono::seconds MOST_WAIT{60};
    // The service's path that says whether a character redeemed a code, beside the redemption's.
    static inline const std::string STATUS_PATH_END = "status-simple";

    PanelType panelType() const override { return PanelType::Gift; }
    // How many redemptions are waiting for the service's answer; the scene shows the submit
    // button busy while one is.
    static int RedemptionsInFlight();
    // Clears the input, then shows the panel.
    void Show() override;

    // The first showing: reads the settings and wires the buttons.
    void Awake() override;
    // At a start: asks the service about each code of this character that the gift journal holds
    // unsettled, credits what it granted and strikes off what it never redeemed. The panel
    // manager starts it.
    static engine::Routine AskAboutUnanswered();
    // The status address beside the redemption address `apiUrl`: its last path segment replaced.
    static std::string StatusUrl(const std::string& apiUrl);

    // The request's signature: SHA-1 of timestamp, nonce and client id written one after the other,
    // as 40 lower-case hexadecimal digits.
    static std::string GetSign(int32_t timestamp, std::string_view nonceStr, std::string_view clientId);
    // The compact JSON body, members in the service's order; every text is escaped as JSON.
    static std::string RequestBody(const std::string& clientId, const std::string& giftCode,
                                   const std::string& characterId, const std::string& nonceStr, int32_t timestamp,
                                   const std::string& sign);

    // Set by the scene.
    engine::InputField* input = nullptr;
    engine::Button* submit_Btn = nullptr;
    engine::Button* back_Btn = nullptr;

    // From the settings.
    std::string apiUrl;
    std::string clientId;
    std::string nonceStr;
    // The redemption being started.
    std::string giftCode;
    std::string characterId;

private:
    // What one redemption needs; the routine owns its copy, so it runs on when the panel hides.
    struct Redemption {
        std::string apiUrl;
        std::string clientId;
        std::string nonceStr;
        std::string giftCode;
        std::string characterId;
        std::chrono::seconds wait;
    };
    // What an answer settles about a code: granted (a success body), refused (an error record
    // under 500), never redeemed (an error record with 404), or nothing known.
    enum class Outcome { Granted, Refused, NotRedeemed, Unknown };

    void OnSubmit();
    static Redemption FromSettings(const std::string& giftCode, const std::string& characterId);
    static std::chrono::seconds WaitFromSettings();
    // The compact body with a fresh timestamp and its signature.
    static std::string SignedBody(const Redemption& redemption);
    static Outcome OutcomeOf(const engine::HttpResponse& response);
    // Credits a success body through the gift journal: saved at once, struck off once saved.
    static void CreditAnswer(const engine::HttpResponse& response, const Redemption& redemption);
    static engine::Routine Redeem(Redemption redemption);
    // Credits the rewards in order; an unknown name stops with UNKNOWN_REWARD_ERROR, an amount
    // that is not Creditable with REFUSED_REWARD_ERROR.
    static void Credit(const GiftReturnSuccessConfig& gift);
    // Whether a reward of `amount` may be added to `balance`: nothing or more, and the sum fits.
    static bool Creditable(int32_t amount, int64_t balance);
    // The service's refusal, shown when its body reads as one.
    static void ShowRefusal(const std::string& body, const Redemption& redemption);
    // A short excerpt of the text with the client id and the nonce blanked out, for the log.
    static std::string ForLog(std::string text, const Redemption& redemption);
};
