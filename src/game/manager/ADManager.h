#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Behaviour.h"
#include "engine/Text.h"
#include "engine/advert/RewardVideoSdk.h"

// The rewarded adverts: starts the advertising SDK, loads and shows a video when the other panel's
// advert button asks, and pays when it has played to its end; SDK callbacks reach the main thread
// first, and the SDK's ids and key (settings) never reach the log or the screen. One scene object.
class ADManager : public engine::Behaviour {
public:
    // Null until the manager's object first becomes active, and again once it is destroyed.
    static ADManager* Instance() { return instance; }

    static inline const std::string AD_NAME = "one";
    static constexpr int32_t REWARD_AMOUNT = 9;
    // The debug label shows the latest lines, newest last.
    static constexpr size_t DEBUG_LINES_KEPT = 4;

    // The SDK's registration, read from the settings when the object first becomes active.
    int64_t MEDIA_ID = 0;
    std::string MEDIA_NAME;
    std::string MEDIA_KEY;
    std::string MEDIA_VERSION;
    std::string MEDIA_CHANNEL;
    std::string CLIENT_ID;
    int64_t AD_ID = 0;

    // Configures and initialises the SDK; an error comes back as a std::runtime_error with the
    // SDK's text.
    void Init_SDK();
    // Asks the SDK for its permissions once initialised; errors as Init_SDK.
    void Init_Request();
    // Disposes of the previous video and requests and loads a new one; errors only reach the
    // debug label.
    void Init_RewardAd();
    // Shows the video of the latest request; errors as Init_SDK.
    void Show_RewardAd();
    // Reports three user actions to the SDK.
    void OnClickUserActionButton();
    // Adds a line to the debug label.
    void ShowText(const std::string& msg);
    bool IsInitialised() const { return sdk && sdk->IsInitialised(); }

    // Stores the instance, reads the settings and initialises the SDK; a refused configuration is
    // logged and left for the advert button to try again. Then logs the network date.
    void Awake() override;
    // Notes the main thread and reports the user actions.
    void Start() override;
    void OnDestroy() override;

    // Set by the scene.
    engine::Text* debug_Txt = nullptr;
    std::shared_ptr<engine::RewardVideoSdk> sdk;

private:
    class ADICustomController;
    class ADLoadRewardVideoAdLoadListener;
    class ADShowRewardVideoListener;
    class SubmitUserAction;

    // Runs the work on the main thread at the next frame, if this manager is still there.
    using MainThreadWork = std::function<void(ADManager&)>;
    static void OnMainThread(const std::weak_ptr<ADManager*>& manager, MainThreadWork work);
    static bool OnMainThreadNow() { return std::this_thread::get_id() == mainThreadId; }
    void ReadSettings();
    void WriteLine(const std::string& line);

    static inline ADManager* instance = nullptr;
    static inline std::thread::id mainThreadId;
    std::shared_ptr<engine::RewardVideoAd> _rewardAd;
    std::deque<std::string> debugLines;
    // What the SDK's callbacks hold on to; cleared when the manager goes.
    std::shared_ptr<ADManager*> handle = std::make_shared<ADManager*>(this);
};
