/*
 * Boots the whole game through the BootedGame fixture and checks what the main scene shows and
 * does: currency bar, idle income, saving, named timer actions, message pool, navigation bar and
 * title screen. Time moves when a test calls scene->Tick, so each timing check states exactly how
 * many seconds have passed. Results are read back from the scene tree by object name, or from the
 * singletons that live with the scene. Balances written through UpPanel change the labels, while
 * idle income is checked in UserConfig and on the bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/config/UserConfig.h"
#include "game/manager/CorManager.h"
#include "game/manager/PoolManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/UpPanel.h"
#include "scene/Theme.h"
#include "support/BootedGame.h"
#include "support/ScreenSizeFaults.h"

namespace {

using MainScreensTest = BootedGame;

// A label of the currency bar.
engine::Text& Label(engine::Scene& scene, const char* name) {
    // Each lookup is dereferenced at once, so both objects and the Text component have to exist
    // under these names. The reference points into the scene and must not outlive it.
    return *scene.root().Find("UpPanel")->Find(name)->GetComponent<engine::Text>();
}

TEST_F(MainScreensTest, TheCurrencyBarShowsTheNewGamesBalancesOnceBooted) {
    EXPECT_EQ(Label(*scene, "gold_Txt").text, "金币:0");
    EXPECT_EQ(Label(*scene, "diamond_Txt").text, "钻石:0");
}

TEST_F(MainScreensTest, TheCurrencyBarWritesBalancesInFullWithTheirSign) {
    UpPanel& bar = *UpPanel::Instance();
    // 12345678901 does not fit in 32 bits, so this also checks that the amount stays 64 bits wide
    // on its way to the label, with no grouping or shortening.
    bar.Update_Gold(12345678901);
    bar.Update_Diamond(-42);
    EXPECT_EQ(Label(*scene, "gold_Txt").text, "金币:12345678901");
    EXPECT_EQ(Label(*scene, "diamond_Txt").text, "钻石:-42");
    // The smallest 64-bit value has no positive counterpart, so formatting that negated the number
    // before writing its digits would overflow here.
    bar.Update_Gold(INT64_MIN);
    EXPECT_EQ(Label(*scene, "gold_Txt").text, "金币:-9223372036854775808");
}

TEST_F(MainScreensTest, ExactlyTwoSecondsOfFramesDoNotTickTheIdleIncome) {
    // The limit has to be passed, not just reached: at 2.0 s nothing is paid and the timer still
    // holds the full 2.0, and the next 0.01 s brings the first gold.
    scene->Tick(2.0f);
    EXPECT_EQ(UserConfig::Instance().Gold(), 0);
    EXPECT_FLOAT_EQ(CorManager::Instance()->Timer(), 2.0f);
    scene->Tick(0.01f);
    EXPECT_EQ(UserConfig::Instance().Gold(), 1);
    EXPECT_EQ(Label(*scene, "gold_Txt").text, "金币:1");
}

TEST_F(MainScreensTest, ALongFrameTicksOnceAndCarriesTheRestOver) {
    // One frame pays at most once and takes 2 s off the timer: 4.5 - 2 leaves 2.5. That is still
    // over the limit, so the next short frame makes it 2.75, pays again and leaves 0.75.
    scene->Tick(4.5f);
    EXPECT_EQ(UserConfig::Instance().Gold(), 1);
    EXPECT_FLOAT_EQ(CorManager::Instance()->Timer(), 2.5f);
    scene->Tick(0.25f);
    EXPECT_EQ(UserConfig::Instance().Gold(), 2);
    EXPECT_FLOAT_EQ(CorManager::Instance()->Timer(), 0.75f);
}

TEST_F(MainScreensTest, EveryPauseAndEveryResumeWritesTheSaveFile) {
    // Booting must not have written a save already, or the checks below would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(SavePath()));
    for (const bool paused : {true, false, true}) {
        // Removing the file in each round ties its presence afterwards to this very Pause call,
        // and not to an earlier one.
        std::filesystem::remove(SavePath());
        engine::Application::Pause(paused);
        EXPECT_TRUE(std::filesystem::exists(SavePath())) << (paused ? "pause" : "resume");
    }
}

TEST_F(MainScreensTest, NamedActionsRepeatEveryMinuteUntilRemoved) {
    CorManager& timer = *CorManager::Instance();
    int runs = 0;
    // The action holds a reference to the local counter, so it may run only while runs is in
    // scope.
    timer.AddCor("refine", [&] { ++runs; });
    // A second action under a taken name is refused and the first one stays in place, as the count
    // below shows.
    EXPECT_THROW(timer.AddCor("refine", [] {}), std::invalid_argument);
    // 59 ticks of one second must not run the action and the 60th must. Unlike the idle income,
    // reaching the limit exactly is enough here.
    for (int second = 0; second < 59; ++second) scene->Tick(1);
    EXPECT_EQ(runs, 0);
    scene->Tick(1);
    EXPECT_EQ(runs, 1);
    for (int second = 0; second < 60; ++second) scene->Tick(1);
    EXPECT_EQ(runs, 2);
    timer.RemoveCor("refine");
    // Two more full periods pass, so an action that was still registered would bring the count to
    // 4.
    for (int second = 0; second < 120; ++second) scene->Tick(1);
    EXPECT_EQ(runs, 2);
    EXPECT_THROW(timer.RemoveCor("refine"), std::out_of_range);
}

// A burst's column: every message on screen keeps a gap to the one below it for its whole life,
// stands on a plate and starts above the panel area; the pool is drawn after everything else.
TEST_F(MainScreensTest, ABurstOfMessagesStacksPlatesThatNeverTouchAboveThePanels) {
    engine::GameObject& pool = PoolManager::Instance()->gameObject();
    EXPECT_EQ(scene->root().children().back().get(), &pool) << "messages are drawn over every screen";
    EXPECT_LE(pool.rect.y + pool.rect.h, Theme::kPanelAreaTop);
    // All eight messages are sent with no tick between them, the hardest case for spacing since
    // none has had time to rise.
    for (int i = 0; i < 8; ++i) PoolManager::Instance()->OutMsg("数量不足");
    float smallestGap = Theme::kCanvasHeight;
    // 400 frames of 1/60 s cover about 6.7 seconds, and the gap is measured in every one of them
    // because the messages move.
    for (int frame = 0; frame < 400; ++frame) {
        scene->Tick(1.0f / 60);
        std::vector<const engine::GameObject*> shown;
        for (const auto& message : pool.children())
            if (message->activeSelf()) shown.push_back(message.get());
        // Every pair is compared, not just neighbours in the list, so the check does not depend on
        // the children being in screen order.
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b) {
                // A smaller y is higher on the screen. The gap is the lower plate's top minus the
                // upper plate's bottom: plates at y 100 with height 30 and at y 140 are 10 apart,
                // and a negative result means they overlap.
                const engine::Rect& upper = shown[a]->rect.y < shown[b]->rect.y ? shown[a]->rect : shown[b]->rect;
                const engine::Rect& lower = shown[a]->rect.y < shown[b]->rect.y ? shown[b]->rect : shown[a]->rect;
                smallestGap = std::min(smallestGap, lower.y - (upper.y + upper.h));
            }
    }
    EXPECT_GT(smallestGap, 0) << "two plates of a burst touched";
    const auto& label = *pool.children().front()->GetComponent<engine::Text>();
    ASSERT_TRUE(label.plate.has_value());
    EXPECT_GE(label.fontSize, Theme::kTextSmall);
}

TEST_F(MainScreensTest, TheSceneSingletonsAreSetAndLetGoWithTheScene) {
    EXPECT_NE(UIManager::Instance(), nullptr);
    EXPECT_NE(PoolManager::Instance(), nullptr);
    EXPECT_NE(CorManager::Instance(), nullptr);
    EXPECT_NE(UpPanel::Instance(), nullptr);
    // The application is detached before the scene is released, so it is no longer set to a scene
    // that is going away. After that the four Instance() calls must give null instead of a
    // dangling pointer.
    engine::Application::SetScene(nullptr);
    scene.reset();
    EXPECT_EQ(UIManager::Instance(), nullptr);
    EXPECT_EQ(PoolManager::Instance(), nullptr);
    EXPECT_EQ(CorManager::Instance(), nullptr);
    EXPECT_EQ(UpPanel::Instance(), nullptr);
}

TEST_F(MainScreensTest, EveryTextIsReadableAndEveryButtonEasyToHit) {
    // Each fault comes back as a string, so a failure prints the whole list at once instead of
    // stopping at the first.
    std::vector<std::string> faults = ScreenSizeFaults(*scene);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

TEST_F(MainScreensTest, TheNavigationBarHoldsItsSevenButtonsInOrderAcrossTheBottom) {
    engine::GameObject& bar = *scene->root().Find("DownPanel");
    std::vector<std::string> names;
    // Holds the right edge of the last button seen. Each button must start at or beyond it, which
    // checks order and overlap together, and the initial 0 keeps the first one from starting left
    // of the bar.
    float right = 0;
    for (const auto& child : bar.children()) {
        // Children without a Button are passed over, so decoration in the bar affects neither the
        // names nor the running edge.
        if (!child->GetComponent<engine::Button>()) continue;
        names.push_back(child->name());
        EXPECT_GE(child->rect.x, right) << child->name();
        right = child->rect.x + child->rect.w;
        EXPECT_FALSE(child->GetComponent<engine::Text>()->text.empty()) << child->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"map_Btn", "spirit_Btn", "bag_Btn", "role_Btn", "shop_Btn", "sect_Btn",
                                               "other_Btn"}));
    // As the buttons run left to right, the last right edge bounds the whole row.
    EXPECT_LE(right, Theme::kCanvasWidth);
    EXPECT_EQ(bar.rect.y + bar.rect.h, Theme::kCanvasHeight);
}

// A balance that changes flashes for a moment, then takes its own colour again; one that stays
// the same does not flash, and the flash never changes the text.
TEST_F(MainScreensTest, AChangedBalanceFlashesBrieflyAndSettlesInItsOwnColour) {
    engine::Text& diamonds = Label(*scene, "diamond_Txt");
    // Lets a second pass first so that the colour read next is the resting one; the assertion
    // below stops the test if a flash is still on.
    scene->Tick(1.0f);
    const engine::Color own = diamonds.color;
    ASSERT_NE(own, Theme::kFlash);
    UpPanel::Instance()->Update_Diamond(42);
    scene->Tick(0.01f);
    EXPECT_EQ(diamonds.color, Theme::kFlash);
    EXPECT_EQ(diamonds.text, "钻石:42");
    // Half the flash time on top of the 0.01 s already spent is still inside the flash. The full
    // flash time added after that is certain to pass its end.
    scene->Tick(Theme::kFlashSeconds / 2);
    EXPECT_EQ(diamonds.color, Theme::kFlash) << "still within the flash";
    scene->Tick(Theme::kFlashSeconds);
    EXPECT_EQ(diamonds.color, own);
    UpPanel::Instance()->Update_Diamond(42);
    scene->Tick(0.01f);
    EXPECT_EQ(diamonds.color, own) << "the same value again is no change";
}

// The title screen covers the whole canvas with a ground of its own; a new game shows no card, a
// game started from its save file shows the character as saved above the start button.
TEST_F(MainScreensTest, TheTitleScreenHidesEverythingAndGreetsOnlyAReturningPlayer) {
    engine::GameObject& title = *scene->root().Find("StartPanel");
    EXPECT_EQ(title.rect, (engine::Rect{0, 0, Theme::kCanvasWidth, Theme::kCanvasHeight}));
    EXPECT_EQ(title.GetComponent<engine::Image>()->color.a, 1.0f) << "no other screen shows through";
    EXPECT_FALSE(title.Find("returning_root")->activeInHierarchy());

    // The fields are set directly and then saved, so what the card shows after Restart has to come
    // from the save file.
    RoleConfig& role = *UserConfig::Instance().Role();
    role.grade = 57;
    role.stateConfig.type = StateType::筑基中期;
    // The name is copied before the restart, so the comparison below does not depend on the role
    // object read here.
    const std::string name = role.name.value_or("");
    UserConfig::Instance().Save();
    Restart();
    // The panel is looked up in the scene as it stands after Restart, not through the earlier
    // title reference.
    engine::GameObject& again = *scene->root().Find("StartPanel");
    ASSERT_TRUE(again.Find("returning_root")->activeInHierarchy());
    EXPECT_EQ(again.Find("returning_name_Txt")->GetComponent<engine::Text>()->text, name);
    EXPECT_EQ(again.Find("returning_Txt")->GetComponent<engine::Text>()->text, "等级:lv57  境界:筑基中期");
    const engine::Rect& card = again.Find("returning_root")->rect;
    EXPECT_LE(card.y + card.h, again.Find("start_Btn")->rect.y) << "the card stands above 开始修行";
}

}  // namespace
