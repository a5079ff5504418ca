/*
 * Takes a reward-video SDK that plays its videos on a scene overlay through loading, showing,
 * playing out, closing early and its refusals. The fixture builds the overlay by hand and moves it
 * on with scene ticks on the test's thread, while load callbacks come on the SDK's own thread.
 * Recorder turns callbacks into words in the order they arrive, and AwaitCount joins the two
 * sides: a test waits for a number of callbacks before it compares the list.
 */
#include "engine/advert/StandInRewardVideoSdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/advert/StandInRewardVideoAd.h"
#include "engine/advert/StandInVideoScreen.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Every callback, as a word, with the thread it came on.
class Recorder : public engine::RewardVideoLoadListener,
                 public engine::RewardVideoPlayListener,
                 public engine::UserActionListener {
public:
    // The load listener's error, whose message may be absent; "(none)" keeps an absent message
    // apart from an empty one.
    void OnError(int code, std::optional<std::string> message) override {
        Add("error " + std::to_string(code) + " " + message.value_or("(none)"));
    }
    void OnRewardVideoCached(std::shared_ptr<engine::RewardVideoAd>) override { Add("cached"); }
    void OnRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd>) override { Add("loaded"); }
    void OnAdShow(std::shared_ptr<engine::RewardVideoAd>) override { Add("shown"); }
    void OnAdClose(std::shared_ptr<engine::RewardVideoAd>) override { Add("closed"); }
    void OnVideoComplete(std::shared_ptr<engine::RewardVideoAd>) override { Add("complete"); }
    void OnVideoError(std::shared_ptr<engine::RewardVideoAd>) override { Add("video error"); }
    // The amount and name are those given when the ad was created, so a full view of the fixture's
    // ad reads "verified 1 9 one 0": true, 9, "one", code 0.
    void OnRewardVerify(std::shared_ptr<engine::RewardVideoAd>, bool verified, int amount, std::string name, int code,
                        std::string) override {
        Add("verified " + std::to_string(verified) + " " + std::to_string(amount) + " " + name + " " +
            std::to_string(code));
    }
    void OnSkippedVideo(std::shared_ptr<engine::RewardVideoAd>) override { Add("skipped"); }
    void OnAdVideoBarClick(std::shared_ptr<engine::RewardVideoAd>) override { Add("clicked"); }
    void OnSuccess() override { Add("reported"); }
    // The report listener's error, a separate overload because its message is a plain string. The
    // other prefix keeps the two apart in the list.
    void OnError(int code, std::string message) override {
        Add("report error " + std::to_string(code) + " " + message);
    }

    // Waits until `count` callbacks have come; a run that never gets them fails instead of hanging.
    std::vector<std::string> AwaitCount(size_t count) {
        // The wait gives up the mutex, so Add can run meanwhile. After ten seconds the copy holds
        // whatever did come, and the caller's comparison then shows what is missing.
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return events_.size() >= count; });
        return events_;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    void Add(std::string event) {
        {
            // The event and its thread go in under one lock, so equal indices in the two lists
            // belong to the same callback. The notice goes out after the lock is released, so a
            // woken waiter can take it at once.
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(event));
            threads_.push_back(std::this_thread::get_id());
        }
        arrived_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> events_;
    std::vector<std::thread::id> threads_;
};

class StandInRewardVideoSdkTest : public testing::Test {
protected:
    void SetUp() override {
        auto overlay = std::make_unique<engine::GameObject>("StandInVideoScreen");
        // The pointer stays good after the overlay moves into the scene below, as only the owning
        // unique_ptr moves and the object stays where it is.
        screen = &overlay->AddComponent<engine::StandInVideoScreen>();
        engine::GameObject& countdown = overlay->CreateChild("countdown_Txt");
        screen->countdown_Txt = &countdown.AddComponent<engine::Text>();
        engine::GameObject& close = overlay->CreateChild("close_Btn");
        screen->close_Btn = &close.AddComponent<engine::Button>();
        // Hidden at first, so the tests can read from activeSelf whether a video is on the screen.
        overlay->SetActive(false);
        overlayObject = &scene.root().AddChild(std::move(overlay));
        sdk = std::make_unique<engine::StandInRewardVideoSdk>(screen, kSeconds);
        sdk->Init(Config(), nullptr);
    }

    // Complete and valid. The refusal test clears one field at a time and searches the error for
    // these very values, so a change here must be made there too.
    static engine::AdSdkConfig Config() {
        engine::AdSdkConfig config;
        config.mediaId = 1234567;
        config.mediaKey = "K3yV4lu3";
        config.clientId = "cl13ntV4lu3";
        return config;
    }

    // A loaded ad of a known ad space, its callbacks going to `recorder`.
    std::shared_ptr<engine::RewardVideoAd> LoadedAd() {
        // The ad space, then the reward's name and amount, which come back when the reward is
        // verified.
        auto ad = sdk->CreateRewardVideoAd({7654321, "one", 9});
        ad->SetLoadListener(recorder);
        ad->SetShowListener(recorder);
        ad->LoadAd();
        // A load gives two callbacks, "loaded" and "cached". Waiting for both makes the ad ready
        // to show and fixes the start of the list that later expectations spell out.
        recorder->AwaitCount(2);
        return ad;
    }

    // Plays in frames of 1/60 s. Rounding in the float sum can add or drop a frame, so callers
    // stay a whole second clear of the video's end.
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += 1.0f / 60) scene.Tick(1.0f / 60);
    }

    static constexpr float kSeconds = 3;
    // Declared before the SDK and so destroyed after it: the SDK was given a pointer to the
    // screen, which the scene owns.
    engine::Scene scene;
    engine::GameObject* overlayObject = nullptr;
    engine::StandInVideoScreen* screen = nullptr;
    std::unique_ptr<engine::StandInRewardVideoSdk> sdk;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(StandInRewardVideoSdkTest, AVideoLoadsOnTheSdksThreadAndPlayedToItsEndCompletesOnce) {
    auto ad = LoadedAd();
    EXPECT_THAT(recorder->AwaitCount(2), ElementsAre("loaded", "cached"));
    // Both load callbacks have arrived by now, so the list of threads is complete for them.
    for (const std::thread::id thread : recorder->threads()) {
        EXPECT_NE(thread, std::this_thread::get_id());
        EXPECT_EQ(thread, sdk->threadId());
    }

    ad->ShowAd();
    EXPECT_TRUE(overlayObject->activeSelf());
    EXPECT_THAT(screen->countdown_Txt->text, HasSubstr("3"));
    Play(kSeconds + 1);
    EXPECT_THAT(recorder->AwaitCount(5), ElementsAre("loaded", "cached", "shown", "complete", "verified 1 9 one 0"));
    EXPECT_TRUE(overlayObject->activeSelf()) << "the player closes it";
    // Another three seconds after the end must bring no second completion; one would stand before
    // "closed" in the last comparison.
    Play(kSeconds);
    screen->close_Btn->Click();
    EXPECT_FALSE(overlayObject->activeSelf());
    EXPECT_THAT(recorder->AwaitCount(6),
                ElementsAre("loaded", "cached", "shown", "complete", "verified 1 9 one 0", "closed"));
}

TEST_F(StandInRewardVideoSdkTest, ClosingBeforeTheEndIsASkipAndNeverCompletes) {
    auto ad = LoadedAd();
    ad->ShowAd();
    // Two of the three seconds, so the close comes before the reward is earned. Playing on past
    // the video's length afterwards must not complete it.
    Play(kSeconds - 1);
    screen->close_Btn->Click();
    EXPECT_FALSE(overlayObject->activeSelf());
    Play(kSeconds);
    EXPECT_THAT(recorder->AwaitCount(5), ElementsAre("loaded", "cached", "shown", "skipped", "closed"));
}

TEST_F(StandInRewardVideoSdkTest, AnUnknownAdSpaceFailsToLoadWithoutAMessage) {
    // Ad space 0 is not one the SDK knows. The error has a code but no message, which a listener
    // must be ready for.
    auto ad = sdk->CreateRewardVideoAd({0, "one", 9});
    ad->SetLoadListener(recorder);
    ad->LoadAd();
    EXPECT_THAT(recorder->AwaitCount(1),
                ElementsAre("error " + std::to_string(engine::StandInRewardVideoAd::kUnknownAdSpace) + " (none)"));
}

TEST_F(StandInRewardVideoSdkTest, AnAdShownBeforeItLoadedReportsAVideoError) {
    auto ad = sdk->CreateRewardVideoAd({7654321, "one", 9});
    ad->SetShowListener(recorder);
    ad->ShowAd();
    EXPECT_THAT(recorder->AwaitCount(1), ElementsAre("video error"));
    EXPECT_FALSE(overlayObject->activeSelf());
}

TEST_F(StandInRewardVideoSdkTest, ADisposedAdCallsBackNoMoreEvenWithItsLoadAlreadyQueued) {
    // A report whose answer waits keeps the SDK's thread busy while the ad is loaded and disposed.
    std::promise<void> release;
    // Holds the SDK's thread inside OnSuccess until the test releases it, so that everything asked
    // meanwhile stays queued.
    struct Waiting : engine::UserActionListener {
        std::shared_future<void> released;
        std::shared_ptr<Recorder> recorder;
        void OnSuccess() override {
            released.wait();
            recorder->OnSuccess();
        }
        void OnError(int, std::string) override {}
    };
    auto waiting = std::make_shared<Waiting>();
    waiting->released = release.get_future().share();
    waiting->recorder = recorder;
    sdk->ReportUserActions({{0, 1, 0, 0}}, waiting);
    auto ad = sdk->CreateRewardVideoAd({7654321, "one", 9});
    ad->SetLoadListener(recorder);
    ad->LoadAd();
    // Runs while the SDK's thread is still held, so Dispose must not wait for that thread or the
    // test would never reach the release.
    ad->Dispose();
    release.set_value();
    // Acts as a marker behind the load in the queue. Had the disposed ad still called back,
    // "loaded" would stand between the two "reported" entries.
    sdk->ReportUserActions({{1, 1, 0, 0}}, recorder);  // after the load, on the same thread
    EXPECT_THAT(recorder->AwaitCount(2), ElementsAre("reported", "reported"));
}

TEST_F(StandInRewardVideoSdkTest, AConfigurationWithoutItsIdsOrKeyIsRefusedWithoutShowingAValue) {
    const struct {
        const char* missing;
        void (*clear)(engine::AdSdkConfig&);
    } cases[] = {
        {"media id", [](engine::AdSdkConfig& c) { c.mediaId = 0; }},
        {"media key", [](engine::AdSdkConfig& c) { c.mediaKey.clear(); }},
        {"client id", [](engine::AdSdkConfig& c) { c.clientId.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // A new SDK for each case, as the fixture's own is already initialised.
        engine::StandInRewardVideoSdk fresh(screen, kSeconds);
        engine::AdSdkConfig config = Config();
        c.clear(config);
        try {
            fresh.Init(config, nullptr);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.missing));
            // Two of the three values are still set in each case, and the message must name the
            // missing field without quoting them.
            for (const char* value : {"1234567", "K3yV4lu3", "cl13ntV4lu3"})
                EXPECT_THAT(error.what(), Not(HasSubstr(value)));
        }
        EXPECT_FALSE(fresh.IsInitialised());
    }
}

TEST_F(StandInRewardVideoSdkTest, AReportWithAnActionWithoutTimeIsAnError) {
    struct Errors : engine::UserActionListener {
        // A promise takes one value only, so this listener is good for a single answer.
        std::promise<int> code;
        void OnSuccess() override { code.set_value(0); }
        void OnError(int error, std::string) override { code.set_value(error); }
    };
    auto errors = std::make_shared<Errors>();
    auto code = errors->code.get_future();
    // The second field is the action's time: 5 in the first action, 0 in the second. One action
    // without it fails the whole report.
    sdk->ReportUserActions({{0, 5, 0, 0}, {1, 0, 1000, 1}}, errors);
    // Asserted before get(), which would otherwise block for good if no answer came.
    ASSERT_EQ(code.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(code.get(), engine::StandInRewardVideoSdk::kActionWithoutTime);
}

}  // namespace
