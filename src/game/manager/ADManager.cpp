/*
 * Drives rewarded video adverts from SDK start to payment. Awake reads the settings and starts the
 * SDK; Init_RewardAd later creates an ad and begins loading it, and the load callback shows it
 * once it has loaded. The play listener then reports progress and, on completion, has the profile
 * pay. The listeners hold a weak reference to the manager's handle and send their work through
 * OnMainThread, so a callback that comes after OnDestroy reaches no manager. Progress and errors
 * end up as lines on the debug label.
 */
#include "game/manager/ADManager.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "game/config/UserConfig.h"
#include "game/tool/ConstValue.h"

namespace {

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

std::string TypeOf(const std::shared_ptr<engine::RewardVideoAd>& ad) {
    return ad ? std::to_string(ad->GetAdType()) : "NULL";
}

// "{type}素材 <stage> 完毕! ad != null: True Thread On MainThread: False"
std::string CreativeLine(const std::shared_ptr<engine::RewardVideoAd>& ad, const std::string& stage, bool onMain) {
    return TypeOf(ad) + "素材 " + stage + " 完毕! ad != null: " + TrueFalse(ad != nullptr) +
           " Thread On MainThread: " + TrueFalse(onMain);
}

int64_t UtcMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs an SDK call, raising its error again with the error's text.
template <class Call>
void RaisingAgain(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        // Only the text survives: whatever std::exception type the SDK threw, callers see a
        // std::runtime_error.
        throw std::runtime_error(error.what());
    }
}

}  // namespace

// The privacy controller: the game lets the SDK read nothing of the device.
class ADManager::ADICustomController : public engine::AdPrivacyController {
public:
    // The getters hand over nothing either, so a caller that skips the matching question gets no
    // device data.
    bool CanUseLocation() override { return false; }
    std::optional<std::pair<double, double>> GetLocation() override { return std::nullopt; }
    bool CanUsePhoneState() override { return false; }
    std::string GetImei() override { return ""; }
    bool CanUseWifiState() override { return false; }
    bool CanWriteExternalStorage() override { return false; }
    std::optional<std::string> GetOaid() override { return std::nullopt; }
    bool CanReadInstalledApps() override { return false; }
    bool CanUseAndroidId() override { return false; }
    std::optional<std::string> GetCustomUserProfile() override { return std::nullopt; }
};

// The load callbacks: the thread is told on the calling thread, the rest happens on the main one.
class ADManager::ADLoadRewardVideoAdLoadListener : public engine::RewardVideoLoadListener {
public:
    explicit ADLoadRewardVideoAdLoadListener(std::weak_ptr<ADManager*> manager_) : manager(std::move(manager_)) {}

    void OnError(int code, std::optional<std::string> message) override {
        const std::string line =
            "加载激励视频错误! 错误 code: " + std::to_string(code) + " message: " + message.value_or("NULL");
        OnMainThread(manager, [line](ADManager& self) {
            engine::Debug::LogError(line);
            self.ShowText(line);
        });
    }

    void OnRewardVideoCached(std::shared_ptr<engine::RewardVideoAd> ad) override {
        // The thread is checked before posting; inside the posted work the answer would describe
        // the main thread instead of the caller's.
        const std::string line = CreativeLine(ad, "Cached", OnMainThreadNow());
        OnMainThread(manager, [line](ADManager& self) { self.ShowText(line); });
    }

    void OnRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd> ad) override {
        const bool onMain = OnMainThreadNow();
        const std::string loaded = CreativeLine(ad, "Load", onMain);
        const std::string cached = CreativeLine(ad, "Cached", onMain);
        OnMainThread(manager, [loaded, cached](ADManager& self) {
            self.ShowText(loaded);
            self.ShowText(cached);
            // Playback starts from here, so loading needs no second request to show. What plays is
            // the _rewardAd of the current manager.
            if (ADManager* current = ADManager::Instance()) current->Show_RewardAd();
        });
    }

private:
    std::weak_ptr<ADManager*> manager;
};

// The playback callbacks: each writes its line on the main thread; video complete pays.
class ADManager::ADShowRewardVideoListener : public engine::RewardVideoPlayListener {
public:
    explicit ADShowRewardVideoListener(std::weak_ptr<ADManager*> manager_) : manager(std::move(manager_)) {}

    void OnAdShow(std::shared_ptr<engine::RewardVideoAd> ad) override { Line(ad, "展示"); }
    void OnAdClose(std::shared_ptr<engine::RewardVideoAd> ad) override { Line(ad, "关闭"); }
    void OnVideoError(std::shared_ptr<engine::RewardVideoAd> ad) override { Line(ad, "播放错误"); }
    void OnSkippedVideo(std::shared_ptr<engine::RewardVideoAd> ad) override { Line(ad, "跳过"); }

    void OnVideoComplete(std::shared_ptr<engine::RewardVideoAd> ad) override {
        const std::string line = TypeOf(ad) + "激励视频 播放完成";
        OnMainThread(manager, [line](ADManager& self) {
            self.ShowText(line);
            // Payment hangs on this callback: closing, skipping and verifying only write lines. It
            // is posted with the line, so the profile is changed on the main thread.
            UserConfig::Instance().AD_Finish();
        });
    }

    void OnRewardVerify(std::shared_ptr<engine::RewardVideoAd> ad, bool rewardVerify, int rewardAmount,
                        std::string rewardName, int code, std::string msg) override {
        Line(ad, "奖励验证 rewardVerify: " + TrueFalse(rewardVerify) +
                     " rewardAmount: " + std::to_string(rewardAmount) + " rewardName: " + rewardName +
                     " code: " + std::to_string(code) + " msg: " + msg);
    }

    void OnAdVideoBarClick(std::shared_ptr<engine::RewardVideoAd> ad) override {
        Line(ad, "点击");
        OnMainThread(manager, [](ADManager&) { engine::Debug::LogError("激励视频 点击"); });
    }

private:
    void Line(const std::shared_ptr<engine::RewardVideoAd>& ad, const std::string& event) {
        // The text is built on the calling thread and copied into the work, so the posted work
        // does not need the ad any more.
        const std::string line = TypeOf(ad) + "激励视频 " + event;
        OnMainThread(manager, [line](ADManager& self) { self.ShowText(line); });
    }

    std::weak_ptr<ADManager*> manager;
};

// The result of the user-action report.
class ADManager::SubmitUserAction : public engine::UserActionListener {
public:
    explicit SubmitUserAction(std::weak_ptr<ADManager*> manager_) : manager(std::move(manager_)) {}

    void OnSuccess() override {
        OnMainThread(manager, [](ADManager& self) { self.ShowText("上报失败成功 "); });
    }
    void OnError(int code, std::string message) override {
        const std::string line = "上报失败 code: " + std::to_string(code) + " message: " + message;
        OnMainThread(manager, [line](ADManager& self) { self.ShowText(line); });
    }

private:
    std::weak_ptr<ADManager*> manager;
};

void ADManager::OnMainThread(const std::weak_ptr<ADManager*>& manager, MainThreadWork work) {
    engine::MainThread::Post([manager, work = std::move(work)] {
        // The handle is tested when the work runs, not when it is posted, because the manager may
        // go in between. The first dereference gives the stored pointer, the second the manager.
        if (const auto alive = manager.lock()) work(**alive);
    });
}

void ADManager::ReadSettings() {
    MEDIA_ID = engine::Settings::GetInt("advert_media_id");
    MEDIA_NAME = engine::Settings::GetString("advert_media_name");
    MEDIA_KEY = engine::Settings::GetString("advert_media_key");
    MEDIA_VERSION = engine::Settings::GetString("advert_media_version");
    MEDIA_CHANNEL = engine::Settings::GetString("advert_media_channel");
    CLIENT_ID = engine::Settings::GetString("client_id");
    AD_ID = engine::Settings::GetInt("advert_ad_id");
}

void ADManager::Awake() {
    // Set before the SDK is tried, so Instance() finds the manager even when initialising fails.
    instance = this;
    // Must come before Init_SDK, which copies these fields into the SDK's configuration.
    ReadSettings();
    try {
        Init_SDK();
    } catch (const std::exception& error) {
        // The error stops here so that the scene goes on without adverts; a manager with no sdk
        // set ends up here too.
        engine::Debug::LogWarning(std::string("sdk初始化失败: ") + error.what());
    }
}

void ADManager::Start() {
    // At the scene's start, which reads the start's network date: no frame waits for it here.
    const engine::DateTime netTime = ConstValue::GetNetDateTime();
    engine::Debug::Log("网络时间: " + netTime.ToString());
    // A default DateTime stands for no network date.
    if (netTime == engine::DateTime()) engine::Debug::Notice(ConstValue::NO_NET_TIME_NOTICE);
    // Until this runs OnMainThreadNow answers false, since a default thread id equals that of no
    // running thread.
    mainThreadId = std::this_thread::get_id();
    OnClickUserActionButton();
}

void ADManager::OnDestroy() {
    // Dropped before the ad is disposed of, so work already posted, or posted by a callback during
    // Dispose, finds no manager.
    handle.reset();
    if (_rewardAd) _rewardAd->Dispose();
    _rewardAd.reset();
    // Another manager's Awake may have taken the slot since; its pointer must stay.
    if (instance == this) instance = nullptr;
}

void ADManager::Init_SDK() {
    RaisingAgain([this] {
        if (!sdk) throw std::runtime_error("no advertising SDK");
        const engine::AdSdkConfig config{MEDIA_ID,      MEDIA_NAME, MEDIA_KEY, MEDIA_VERSION,
                                         MEDIA_CHANNEL, CLIENT_ID,  false,     false};
        sdk->Init(config, std::make_shared<ADICustomController>());
        WriteLine("sdk初始化成功");
    });
}

void ADManager::OnClickUserActionButton() {
    if (!sdk) return;
    std::vector<engine::UserAction> actions;
    // Numbers 0, 1 and 2 are sent with third values 0, 1000 and 2000 and last values 0, 1 and 0.
    for (int32_t number = 0; number < 3; ++number)
        actions.push_back(engine::UserAction{number, UtcMilliseconds(), number * 1000, number % 2});
    sdk->ReportUserActions(std::move(actions), std::make_shared<SubmitUserAction>(handle));
    engine::Debug::Log("行为成功");
}

void ADManager::Init_Request() {
    RaisingAgain([this] {
        if (!IsInitialised()) {
            WriteLine("没初始化");
            // Leaves only the lambda. Not being initialised is written as a line, not raised as an
            // error.
            return;
        }
        sdk->RequestPermissionIfNecessary();
        WriteLine("广告请求申请成功");
    });
}

void ADManager::Init_RewardAd() {
    // Also covers a null sdk, which is dereferenced further down.
    if (!IsInitialised()) {
        WriteLine("需要先初始化");
        return;
    }
    try {
        // The old ad is released before a new one is created, so the manager holds at most one. If
        // creating then fails, _rewardAd stays null.
        if (_rewardAd) {
            _rewardAd->Dispose();
            _rewardAd.reset();
        }
        _rewardAd = sdk->CreateRewardVideoAd(engine::RewardVideoRequest{AD_ID, AD_NAME, REWARD_AMOUNT});
        // The listener is attached before loading starts, so that an early result is not missed.
        _rewardAd->SetLoadListener(std::make_shared<ADLoadRewardVideoAdLoadListener>(handle));
        _rewardAd->LoadAd();
        WriteLine("广告初始化成功");
    } catch (const std::exception& error) {
        ShowText(std::string("错误：") + error.what() + "。。。初始化视频错误。。。。");
    }
}

void ADManager::Show_RewardAd() {
    if (!IsInitialised()) {
        ShowText("需要先初始化");
        return;
    }
    RaisingAgain([this] {
        // Null before the first Init_RewardAd, and after one whose ad could not be created.
        if (!_rewardAd) {
            const std::string line = "激励视频未加载，无法播放";
            engine::Debug::LogError(line);
            ShowText(line);
            return;
        }
        // Attached before ShowAd so that the first playback events, and the completion that pays,
        // have a listener.
        _rewardAd->SetShowListener(std::make_shared<ADShowRewardVideoListener>(handle));
        _rewardAd->ShowAd();
        WriteLine("广告展示成功");
    });
}

void ADManager::ShowText(const std::string& msg) {
    debugLines.push_back(msg);
    // One line comes in per call, so dropping one is enough: with 4 kept, a fifth pushes out the
    // oldest.
    if (debugLines.size() > DEBUG_LINES_KEPT) debugLines.pop_front();
    // Without a label the lines are still kept, and appear with the next line once one is set.
    if (!debug_Txt) return;
    std::string text;
    // The break goes in front of a line only when text is already there, so "a" and "b" give two
    // lines with no blank one at either end.
    for (const std::string& line : debugLines) text += (text.empty() ? "" : "\n") + line;
    debug_Txt->text = text;
}

void ADManager::WriteLine(const std::string& line) {
    // Goes to the log as well as the label, so only fixed wording is passed here, not the SDK's
    // settings.
    engine::Debug::Log(line);
    ShowText(line);
}
