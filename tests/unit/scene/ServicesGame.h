#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Settings.h"
#include "unit/scene/CombatGame.h"

// A booted game with the service settings of a test account, the advert video 3 s long, the
// debug line on and the log captured; helpers that run frames until the other threads' work
// (the advert SDK's callbacks, an HTTP answer) has come through.
class ServicesGame : public CombatGame {
protected:
    static constexpr const char* kClientId = "c1ient0id0for0test";
    static constexpr const char* kNonce = "n0nc3";
    static constexpr const char* kMediaKey = "M3d1aK3yM3d1aK3yM3d1aK3yM3d1aK3yM3d1aK3yM3d1aK3yM3d1aK3yM3d1aK3y";
    static constexpr int64_t kMediaId = 5550123;
    static constexpr int64_t kAdId = 5550456;
    static constexpr int64_t kVideoSeconds = 3;

    void SetUp() override {
        engine::Debug::SetListener([this](int, std::string_view line) { logged.emplace_back(line); });
        engine::Settings::Set("client_id", kClientId);
        engine::Settings::Set("gift_nonce", kNonce);
        engine::Settings::Set("gift_service_url", "http://127.0.0.1:9/api/v1.0/cdk/game/submit-simple");
        engine::Settings::Set("advert_media_id", kMediaId);
        engine::Settings::Set("advert_media_name", "test game");
        engine::Settings::Set("advert_media_key", kMediaKey);
        engine::Settings::Set("advert_media_version", "1");
        engine::Settings::Set("advert_media_channel", "channel");
        engine::Settings::Set("advert_ad_id", kAdId);
        engine::Settings::Set("advert_video_seconds", kVideoSeconds);
        engine::Settings::Set("advert_debug_label", 1);
        EditSettings();
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
    }

    void TearDown() override {
        CombatGame::TearDown();
        engine::Settings::Clear();
        engine::Settings::Set("date_server_url", "http://127.0.0.1:9/");
        engine::Debug::SetListener(nullptr);
    }

    // A test changes the settings here, before the game boots.
    virtual void EditSettings() {}

    // Runs frames of `dt` seconds until `done` holds; fails the test when it never does.
    void FramesUntil(const std::function<bool()>& done, float dt = 0) {
        for (int frame = 0; frame < 20000 && !done(); ++frame) {
            scene->Tick(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
        ASSERT_TRUE(done()) << "the awaited work never came through";
    }

    // Runs frames of 1/60 s for this long in game time.
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += 1.0f / 60) scene->Tick(1.0f / 60);
    }

    std::vector<std::string> logged;
};
