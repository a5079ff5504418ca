#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/advert/RewardVideoSdk.h"
#include "engine/advert/StandInRewardVideoAd.h"
#include "game/manager/ADManager.h"
#include "unit/scene/ServicesGame.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The advert button against the stand-in SDK the game ships: its callbacks come on its own
// thread and reach the game through the main-thread queue.
class AdvertTest : public ServicesGame {
protected:
    // Opens the panel that holds the advert button, then reads the messages and drops them, so the
    // tests' own checks are not about what the setup showed.
    void SetUp() override {
        ServicesGame::SetUp();
        Tap("DownPanel/other_Btn");
        Messages();
    }

    // Taps the advert button and runs frames until the video is on screen.
    void StartVideo() {
        Tap("OtherPanel/ad_Btn");
        FramesUntil([this] { return Active("StandInVideoScreen"); });
    }
    // Runs frames until the last callback of a closed video has been written.
    void AwaitClosed() {
        // 关闭 ("closed") in the debug text marks that callback. Waiting for it matters where a test
        // goes on to claim that nothing more was paid.
        FramesUntil([this] { return TextOf("OtherPanel/debug_Txt").find("关闭") != std::string::npos; });
    }
};

TEST_F(AdvertTest, AVideoWatchedToItsEndPaysOnceAndCountsDown) {
    StartVideo();
    EXPECT_THAT(TextOf("StandInVideoScreen/countdown_Txt"), HasSubstr("3"));
    // Half a second beyond the video's length, so the end is passed for certain and not just
    // touched.
    Play(kVideoSeconds + 0.5f);
    FramesUntil([this] { return Profile().ADAmount() == 4; });
    // The amount varies from run to run between 200 and 499, so it is read once and the message
    // and later checks are held against it.
    const int64_t paid = Profile().Diamond();
    EXPECT_GE(paid, 200);
    EXPECT_LT(paid, 500);
    EXPECT_THAT(Messages(), ElementsAre("钻石+" + std::to_string(paid)));
    EXPECT_EQ(TextOf("OtherPanel/ad_amount_Txt"), "次数:4");

    // The finished video stays open for a while and is then closed, giving a second completion the
    // chance to pay again.
    Play(5);
    Tap("StandInVideoScreen/close_Btn");
    AwaitClosed();
    EXPECT_FALSE(Active("StandInVideoScreen"));
    EXPECT_EQ(Profile().Diamond(), paid) << "video complete came once";
    EXPECT_EQ(Profile().ADAmount(), 4);
}

TEST_F(AdvertTest, AVideoClosedEarlyIsASkipAndPaysNothing) {
    StartVideo();
    // One second short of the end, the video has not yet earned its reward.
    Play(kVideoSeconds - 1);
    Tap("StandInVideoScreen/close_Btn");
    AwaitClosed();
    EXPECT_FALSE(Active("StandInVideoScreen"));
    // Time runs on after the closing, past the point where the video would have ended, so a
    // payment that came late would be seen.
    Play(kVideoSeconds);
    EXPECT_EQ(Profile().Diamond(), 0);
    EXPECT_EQ(Profile().ADAmount(), 5);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(TextOf("OtherPanel/ad_amount_Txt"), "次数:5");
}

TEST_F(AdvertTest, TheStandInCallsBackOffTheMainThreadAndTheLinesComeThroughInOrder) {
    StartVideo();
    // 广告展示成功 ("advert shown") is the last of the three expected lines; once it is there, the two
    // before it must be as well.
    FramesUntil([this] { return TextOf("OtherPanel/debug_Txt").find("广告展示成功") != std::string::npos; });
    const std::string type = std::to_string(engine::StandInRewardVideoAd::kAdType);
    // One unbroken string across three lines proves their order, and "False" in the first two that
    // those callbacks ran off the main thread.
    EXPECT_THAT(TextOf("OtherPanel/debug_Txt"),
                HasSubstr(type + "素材 Load 完毕! ad != null: True Thread On MainThread: False\n" + type +
                          "素材 Cached 完毕! ad != null: True Thread On MainThread: False\n广告展示成功"));
}

TEST_F(AdvertTest, ALoadErrorWithoutAMessageWritesNullAndPaysNothing) {
    ADManager::Instance()->AD_ID = 0;  // an ad space the stand-in does not know
    Tap("OtherPanel/ad_Btn");
    const std::string line =
        "加载激励视频错误! 错误 code: " + std::to_string(engine::StandInRewardVideoAd::kUnknownAdSpace) +
        " message: NULL";
    FramesUntil([&] { return TextOf("OtherPanel/debug_Txt").find(line) != std::string::npos; });
    EXPECT_THAT(logged, testing::Contains(line));
    // Runs longer than a whole video, so one that started in spite of the error would have had
    // time to pay.
    Play(kVideoSeconds + 1);
    EXPECT_FALSE(Active("StandInVideoScreen"));
    EXPECT_EQ(Profile().Diamond(), 0);
}

// An SDK whose ads load only when the test says so, recording what the advert manager asks.
class HeldAd : public engine::RewardVideoAd, public std::enable_shared_from_this<HeldAd> {
public:
    void SetLoadListener(std::shared_ptr<engine::RewardVideoLoadListener> listener) override { load = listener; }
    // Loading is left pending on purpose; the test ends it through FinishLoading.
    void LoadAd() override {}
    void SetShowListener(std::shared_ptr<engine::RewardVideoPlayListener> listener) override { play = listener; }
    void ShowAd() override { ++shows; }
    void Dispose() override { disposed = true; }
    int GetAdType() const override { return 7; }

    // Hands the ad itself to the load listener, on the calling thread. The listener must have been
    // set, and the ad must be owned by a shared_ptr, or shared_from_this throws.
    void FinishLoading() { load->OnRewardVideoAdLoad(shared_from_this()); }

    std::shared_ptr<engine::RewardVideoLoadListener> load;
    std::shared_ptr<engine::RewardVideoPlayListener> play;
    int shows = 0;
    bool disposed = false;
};

// Records what the manager passes in and answers without any network or thread. It counts as
// initialised from the moment Init has handed it a privacy controller.
class HeldSdk : public engine::RewardVideoSdk {
public:
    void Init(const engine::AdSdkConfig& given, std::shared_ptr<engine::AdPrivacyController> privacy) override {
        config = given;
        controller = std::move(privacy);
    }
    bool IsInitialised() const override { return controller != nullptr; }
    void RequestPermissionIfNecessary() override { ++permissionRequests; }
    std::shared_ptr<engine::RewardVideoAd> CreateRewardVideoAd(const engine::RewardVideoRequest& request) override {
        requests.push_back(request);
        // Keeping a share of each ad lets a test drive and inspect it even after the manager has
        // let go of it.
        ads.push_back(std::make_shared<HeldAd>());
        return ads.back();
    }
    void ReportUserActions(std::vector<engine::UserAction> reported,
                           std::shared_ptr<engine::UserActionListener> listener) override {
        actions = std::move(reported);
        // Fails the report at once, within the call, so that the error path can be seen in the
        // debug text.
        listener->OnError(12, "offline");
    }

    engine::AdSdkConfig config;
    std::shared_ptr<engine::AdPrivacyController> controller;
    std::vector<engine::RewardVideoRequest> requests;
    std::vector<std::shared_ptr<HeldAd>> ads;
    std::vector<engine::UserAction> actions;
    int permissionRequests = 0;
};

class HeldAdvertTest : public AdvertTest {
protected:
    void SetUp() override {
        AdvertTest::SetUp();
        // Replaces the SDK after the game has been set up and before any tap on the advert button.
        // The fixture keeps its own share to read the records from.
        ADManager::Instance()->sdk = sdk;
    }
    std::shared_ptr<HeldSdk> sdk = std::make_shared<HeldSdk>();
};

TEST_F(HeldAdvertTest, TheFirstTapOnlyInitialisesTheSdkWithTheSettingsAndADeviceKeptPrivate) {
    Tap("OtherPanel/ad_Btn");
    EXPECT_TRUE(sdk->IsInitialised());
    EXPECT_TRUE(sdk->requests.empty()) << "the player taps again to watch";
    EXPECT_EQ(sdk->config.mediaId, kMediaId);
    EXPECT_EQ(sdk->config.mediaKey, kMediaKey);
    EXPECT_EQ(sdk->config.clientId, kClientId);
    EXPECT_FALSE(sdk->config.debugLog);
    EXPECT_FALSE(sdk->config.shake);
    engine::AdPrivacyController& privacy = *sdk->controller;
    EXPECT_FALSE(privacy.CanUseLocation() || privacy.CanUsePhoneState() || privacy.CanUseWifiState() ||
                 privacy.CanWriteExternalStorage() || privacy.CanReadInstalledApps() || privacy.CanUseAndroidId());
    EXPECT_EQ(privacy.GetImei(), "");
    EXPECT_FALSE(privacy.GetLocation() || privacy.GetOaid() || privacy.GetCustomUserProfile());

    // Now that the SDK is initialised, the same button asks for an ad, and the request, the
    // permission and the user actions are all recorded from this one tap.
    Tap("OtherPanel/ad_Btn");
    ASSERT_EQ(sdk->requests.size(), 1u);
    EXPECT_EQ(sdk->requests[0].adSpaceId, kAdId);
    EXPECT_EQ(sdk->requests[0].rewardName, "one");
    EXPECT_EQ(sdk->requests[0].rewardCount, 9);
    EXPECT_EQ(sdk->permissionRequests, 1);
    ASSERT_EQ(sdk->actions.size(), 3u);
    // The three actions differ by their number: amounts 0, 1000 and 2000, win status 0, 1 and 0.
    for (int32_t number = 0; number < 3; ++number) {
        const engine::UserAction& action = sdk->actions[number];
        EXPECT_EQ(action.actionType, number);
        EXPECT_EQ(action.amount, number * 1000);
        EXPECT_EQ(action.winStatus, number % 2);
        EXPECT_GT(action.actionTime, 1'600'000'000'000) << "milliseconds since 1970";
    }
    FramesUntil([this] {
        return TextOf("OtherPanel/debug_Txt").find("上报失败 code: 12 message: offline") != std::string::npos;
    });
}

TEST_F(HeldAdvertTest, ASecondRequestBeforeTheFirstLoadsDisposesOfItAndOnlyTheLatestIsShown) {
    // Initialising beforehand makes both taps below ask for an ad; otherwise the first would be
    // spent on the initialisation.
    ADManager::Instance()->Init_SDK();
    Tap("OtherPanel/ad_Btn");
    Tap("OtherPanel/ad_Btn");
    ASSERT_EQ(sdk->ads.size(), 2u);
    EXPECT_TRUE(sdk->ads[0]->disposed);
    EXPECT_FALSE(sdk->ads[1]->disposed);
    sdk->ads[1]->FinishLoading();
    // Showing does not follow within the load callback, so frames are run until it has happened.
    FramesUntil([this] { return sdk->ads[1]->shows == 1; });
    EXPECT_EQ(sdk->ads[0]->shows, 0);
    EXPECT_NE(sdk->ads[1]->play, nullptr);

    // A skip reported before the completion does not cancel the reward: the count still goes from
    // 5 to 4.
    sdk->ads[1]->play->OnSkippedVideo(sdk->ads[1]);
    sdk->ads[1]->play->OnVideoComplete(sdk->ads[1]);
    FramesUntil([this] { return Profile().ADAmount() == 4; });
    EXPECT_EQ(TextOf("OtherPanel/ad_amount_Txt"), "次数:4");
}

}  // namespace
