/*
 * Checks how the game marks special moments, from the queue that holds them to their short showing
 * on the stage. MomentWatch notices changes in the profile as the scene ticks and pushes moments
 * into its MomentQueue; listeners hear each push at once, while the overlay takes its turn later.
 * The scene tests therefore change the profile, tick once, and then compare what was heard with
 * what is visible. The first tests exercise the queue, the overlay's timing and the welcome text
 * without a scene, and the last one follows the greeting after a long absence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/ScrollRect.h"
#include "game/guide/MomentOverlay.h"
#include "game/guide/MomentQueue.h"
#include "game/guide/MomentWatch.h"
#include "game/guide/WelcomeBack.h"
#include "game/manager/JsonManager.h"
#include "scene/Theme.h"
#include "unit/scene/CombatGame.h"

namespace {

// Hearing and showing are separate: the listener gets all three pushes, but the second level
// moment takes over the one still waiting, so lv2 is never popped and lv3 comes out ahead of the
// boss.
TEST(MomentQueueTest, ListenersHearEveryMomentAndAWaitingLevelIsRaisedNotRepeated) {
    MomentQueue queue;
    std::vector<std::string> heard;
    queue.Listen([&heard](const MomentQueue::Moment& moment) { heard.push_back(moment.detail); });
    queue.Push({"level", "升级", "lv2", 0});
    queue.Push({"boss", "首领击败", "黑风妖王", 1});
    queue.Push({"level", "升级", "lv3", 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"lv2", "黑风妖王", "lv3"}));
    // Pop gives an empty result once nothing waits, which ends the loop.
    std::vector<std::string> shown;
    while (auto moment = queue.Pop()) shown.push_back(moment->detail);
    EXPECT_EQ(shown, (std::vector<std::string>{"lv3", "黑风妖王"}));
}

TEST(MomentOverlayTest, AMomentBloomsStandsAndFadesWithinItsTimeAskingFramesOnlyWhileItMoves) {
    // The age at which fading starts, derived from the overlay's own constants so that the cases
    // follow when the durations are tuned.
    constexpr float kFadeFrom = MomentOverlay::MOMENT_SECONDS - MomentOverlay::FADE_SECONDS;
    struct Case {
        float age, opacity, bloom, nextChange;
    };
    // NextChange is 0 while the moment blooms or fades, since every frame looks different. While
    // it stands still it is the time left until the fade, as in the row for age 1.0, which has to
    // lie between the end of the bloom and the start of the fade.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 0.0f},
        {MomentOverlay::BLOOM_SECONDS / 2, 1.0f, 0.5f, 0.0f},
        {1.0f, 1.0f, 1.0f, kFadeFrom - 1.0f},
        {kFadeFrom, 1.0f, 1.0f, 0.0f},
        {kFadeFrom + MomentOverlay::FADE_SECONDS / 2, 0.5f, 1.0f, 0.0f},
        {MomentOverlay::MOMENT_SECONDS, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MomentOverlay::Opacity(c.age), c.opacity, 1e-5) << c.age;
        EXPECT_NEAR(MomentOverlay::Bloom(c.age), c.bloom, 1e-5) << c.age;
        EXPECT_NEAR(MomentOverlay::NextChange(c.age), c.nextChange, 1e-5) << c.age;
    }
    // The scene tests below run 120 frames of 1/60 s and expect the moment to be gone, which holds
    // only while this limit does.
    EXPECT_LE(MomentOverlay::MOMENT_SECONDS, 2.0f);
}

TEST(WelcomeBackTest, TimeAwaySaysHowLongInDaysHoursAndMinutesOnceTheRewardPays) {
    // Ten minutes is still too short and eleven is enough. A negative time, as after a clock set
    // back, gives no greeting either.
    EXPECT_FALSE(WelcomeBack::After(10));
    EXPECT_FALSE(WelcomeBack::After(-30));
    // 19023 minutes are 13 days (18720) with 303 left over, which is 5 hours and 3 minutes. For 11
    // minutes the empty day and hour parts are left out.
    const std::pair<int64_t, std::string> cases[] = {{11, "离开了11分钟"}, {19023, "离开了13天5小时3分钟"}};
    for (const auto& [minutes, away] : cases) {
        const auto moment = WelcomeBack::After(minutes);
        // Stops here when there is no greeting, because the next lines dereference it.
        ASSERT_TRUE(moment) << minutes;
        EXPECT_EQ(moment->detail, away);
        EXPECT_EQ(moment->note, "离线奖励已在「其他」等候");
    }
}

// Whether anything in the tree would stop a pointer.
bool TakesPointer(const engine::GameObject& object) {
    // The search goes through the object and everything below it and ends at the first hit. It
    // does not ask whether an object is active, so a hidden child with one of these components
    // counts too.
    if (object.GetComponent<engine::Image>() || object.GetComponent<engine::Button>() ||
        object.GetComponent<engine::InputField>() || object.GetComponent<engine::ScrollRect>())
        return true;
    for (const auto& child : object.children())
        if (TakesPointer(*child)) return true;
    return false;
}

class MomentTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        // One tick passes before the listener is attached, so moments raised by the start itself
        // do not end up in heard.
        scene->Tick(0.01f);
        Object("BattleArea/stage_guide")
            .GetComponent<MomentWatch>()
            ->Queue()
            .Listen(
                [this](const MomentQueue::Moment& moment) { heard.push_back(moment.banner + " " + moment.detail); });
    }

    // The moments pushed since the fixture began listening, in order, each as its banner, a space
    // and its detail. It fills on the push, even when the stage does not show the moment yet.
    std::vector<std::string> heard;
};

// Whether two rectangles share any area.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: one from x 0 to
    // 10 and one starting at x 10 are clear of each other.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A rect is placed relative to its parent, so objects from different branches can be compared only
// after adding up the offsets to the root. A child at x 20 in a parent at x 100 stands at 120; the
// size stays as it is.
engine::Rect OnCanvas(const engine::GameObject& object) {
    engine::Rect rect = object.rect;
    for (const engine::GameObject* up = object.parent(); up; up = up->parent()) {
        rect.x += up->rect.x;
        rect.y += up->rect.y;
    }
    return rect;
}

TEST_F(MomentTest, TheStageMomentStandsClearOfTheHeroTheCurrencyBarAndTheRisingMessages) {
    const engine::Rect moment = OnCanvas(Object("BattleArea/moment_root"));
    EXPECT_FALSE(Overlap(moment, OnCanvas(Object("BattleArea/hero_figure")))) << "the hero";
    EXPECT_FALSE(Overlap(moment, OnCanvas(Object("UpPanel")))) << "the currency bar";
    // Messages rise up the canvas's middle on plates as wide as their text: a long one of twelve
    // characters stays clear.
    const float halfMessage = 6 * Theme::kMessageText.fontSize + Theme::kMessagePlate.padding;
    // Messages are centred, so half a plate reaches right of the middle: six characters, each
    // counted as wide as the font size, and the padding of one side. The moment has to begin at or
    // beyond that edge.
    EXPECT_GE(moment.x, Theme::kCanvasWidth / 2 + halfMessage);
}

TEST_F(MomentTest, ALevelGainedShowsItsMomentOnTheStageWhichLeavesWithinItsTime) {
    // Gives as much experience as the whole bar holds, which brings a new character from level 1
    // to 2 and no further.
    Profile().Role_AddEp(static_cast<int32_t>(Role().ep));
    scene->Tick(0.01f);
    EXPECT_EQ(heard, std::vector<std::string>{"升级 等级 lv2"});
    EXPECT_TRUE(Active("BattleArea/moment_root"));
    EXPECT_EQ(TextOf("BattleArea/moment_root/moment_banner_Txt"), "升级");
    EXPECT_FALSE(TakesPointer(Object("BattleArea/moment_root"))) << "a moment never takes the pointer";
    EXPECT_TRUE(Messages().empty()) << "nor sends a floating message";
    // Two seconds of frames, the longest a moment may last.
    for (int frame = 0; frame < 120; ++frame) scene->Tick(1.0f / 60);
    EXPECT_FALSE(Active("BattleArea/moment_root"));
}

TEST_F(MomentTest, AMomentWaitsForTheRisingDamageNumberToGoBeforeItShows) {
    Tap("DownPanel/map_Btn");
    Tap("MapPanel/MapPrefab[0]/t_Btn");
    engine::GameObject& damage = Object("BattleArea/LevelPanel/damage_Txt");
    // The damage number is switched on by hand, so the test controls how long it stands and need
    // not wait for a strike.
    damage.SetActive(true);
    Profile().Role_AddEp(static_cast<int32_t>(Role().ep));
    scene->Tick(0.01f);
    // The moment is already in the queue although the stage holds it back, so it is delayed and
    // not lost.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(Active("BattleArea/moment_root"));
    damage.SetActive(false);
    scene->Tick(0.01f);
    EXPECT_TRUE(Active("BattleArea/moment_root"));
}

// A name for failure output, a change that reaches the milestone, and the moments it should raise
// in order.
struct MilestoneCase {
    const char* milestone;
    std::function<void(UserConfig&, RoleConfig&)> reach;
    std::vector<std::string> heard;
};

TEST_F(MomentTest, EachMilestoneQueuesItsOwnMoment) {
    // The jump to level 50 passes the gates at 10 and 50 together and must announce both after a
    // single level moment. Floors 9 and 10 show that the tower marks the tenth floor but not the
    // one before it.
    const MilestoneCase cases[] = {
        {"the sect's level",
         [](UserConfig&, RoleConfig& role) { role.grade = 10; },
         {"升级 等级 lv10", "新的去处 宗门已开启"}},
        {"a jump past two gates",
         [](UserConfig&, RoleConfig& role) { role.grade = 50; },
         {"升级 等级 lv50", "新的去处 宗门已开启", "新的去处 镇妖塔已开启"}},
        {"a realm",
         [](UserConfig&, RoleConfig& role) { role.stateConfig.type = StateType::练气中期; },
         {"突破 境界 练气中期"}},
        {"a tenth floor",
         [](UserConfig& profile, RoleConfig&) { profile.GetUserInfo().endless_index = 10; },
         {"镇妖塔 登上第10层"}},
        {"a ninth floor", [](UserConfig& profile, RoleConfig&) { profile.GetUserInfo().endless_index = 9; }, {}},
    };
    for (const MilestoneCase& c : cases) {
        // Each case starts again from the same low state. The tick lets the watch take that state
        // in, and clearing heard afterwards drops whatever the way back raised.
        Role().grade = 1;
        Role().stateConfig.type = StateType::练气初期;
        Info().endless_index = 0;
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        heard.clear();
        c.reach(Profile(), Role());
        // The milestones are written straight into the fields, which calls nothing on the profile.
        // An update of zero gold follows, which goes through the profile but leaves the balance
        // alone.
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        EXPECT_EQ(heard, c.heard) << c.milestone;
    }
}

// What a tap does to the profile and the moment expected from it. A null glyph means that no
// moment may appear; otherwise the worth has to lie between the two bounds, both included.
struct DrawCase {
    const char* draw;
    std::function<void(UserConfig&)> give;
    const char* glyph;
    float leastWorth, mostWorth;
    int32_t paidBeforeTheTap = 0;  // diamonds the tower pays between taps, before the draw
};

TEST_F(MomentTest, EachShopDrawShowsItsItemWithAWorthByGradeAndPriceAndAGiftShowsNone) {
    const JsonManager& tables = JsonManager::Instance();
    // Finds the first table entry of a grade. The result of the search is dereferenced unchecked,
    // so the grade must occur in the table.
    const auto first = [](const auto& items, auto grade) {
        return *std::find_if(items.begin(), items.end(), [grade](const auto& item) { return item->type == grade; });
    };
    const std::shared_ptr<EquipmentConfig> worstWeapon = tables.EquipmentConfigs().front();
    // Confirms that the first weapon in the table really is of the lowest grade, which the low
    // worth expected below depends on.
    ASSERT_EQ(worstWeapon->quality, EquipmentQuality::拙劣);
    // A draw is a payment and an item within one tap. The gift case leaves the payment out, and
    // that alone must keep the moment from appearing.
    const DrawCase cases[] = {
        {"the worst weapon for 80",
         [&](UserConfig& profile) {
             profile.Diamond_Update(-80);
             profile.Equipment_UpdateAmount(worstWeapon);
         },
         "剑", 0.0f, 0.25f},
        {"the best spirit for 200",
         [&](UserConfig& profile) {
             profile.Diamond_Update(-200);
             profile.Spirit_UpdateAmount(first(tables.SpiritConfigs(), SpiritType::SSS));
         },
         "宠", 1.0f, 1.0f},
        {"a middling technique for 80",
         [&](UserConfig& profile) {
             profile.Diamond_Update(-80);
             profile.Skill_UpdateAmount(first(tables.SkillConfigs(), SkillType::五阶));
         },
         "功", 0.3f, 0.5f},
        {"a weapon given without a draw", [&](UserConfig& profile) { profile.Equipment_UpdateAmount(worstWeapon); },
         nullptr, 0, 0},
        {"the worst weapon for 80 after the tower paid 500",
         [&](UserConfig& profile) {
             profile.Diamond_Update(-80);
             profile.Equipment_UpdateAmount(worstWeapon);
         },
         "剑", 0.0f, 0.25f, 500},
    };
    // The fixture's listener keeps only text, so a second one stores whole moments to get at the
    // drawn item and its worth.
    std::vector<MomentQueue::Moment> moments;
    Object("BattleArea/stage_guide").GetComponent<MomentWatch>()->Queue().Listen([&moments](const auto& moment) {
        moments.push_back(moment);
    });
    for (const DrawCase& c : cases) {
        Info().diamond = 1000;
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        // The payment gets a tick of its own before the tap. Taken together with the draw, +500
        // and -80 would look like a gain of 420 and hide the price of 80.
        Profile().Diamond_Update(c.paidBeforeTheTap);
        scene->Tick(0.01f);
        // Drops anything raised while the balance was being set up, so the count below belongs to
        // the tap alone.
        moments.clear();
        engine::Button shopButton;  // the bag changes only by a tap: a draw is a button's work
        shopButton.AddListener([&] { c.give(Profile()); });
        shopButton.Click();
        scene->Tick(0.01f);
        // A case without a glyph ends here, because the checks further down read moments[0].
        if (!c.glyph) {
            EXPECT_TRUE(moments.empty()) << c.draw;
            continue;
        }
        ASSERT_EQ(moments.size(), 1u) << c.draw;
        ASSERT_TRUE(moments[0].drawn) << c.draw;
        EXPECT_EQ(moments[0].drawn->glyph, c.glyph) << c.draw;
        EXPECT_GE(moments[0].worth, c.leastWorth) << c.draw;
        EXPECT_LE(moments[0].worth, c.mostWorth) << c.draw;
    }
}

TEST_F(MomentTest, ADrawFromTheShopShowsTheItemOnItsCardAndSendsOnlyTheShopsMessage) {
    // Sets a balance that covers the purchase and lets a tick pass, so the change is not mixed up
    // with the draw that follows.
    Info().diamond = 1000;
    Profile().GoldUpdate(0);
    scene->Tick(0.01f);
    Tap("DownPanel/shop_Btn");
    Tap("ShopPanel/ShopPrefab[0]/buy_Btn");
    // Read before the tick, so these are the shop's own messages. The later reading must be empty,
    // which shows that the moment adds none.
    const std::vector<std::string> messages = Messages();
    scene->Tick(0.01f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Active("BattleArea/moment_root/moment_card"));
    EXPECT_FALSE(Active("BattleArea/moment_root/moment_banner"));
    // The shop's message is the item's name followed by +1, so this ties the card to the item that
    // was actually bought, whichever it was.
    EXPECT_EQ(TextOf("moment_card/card_name_Txt") + "+1", messages[0]);
    EXPECT_EQ(TextOf("moment_card/card_seal_Txt"), "剑");
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(TakesPointer(Object("BattleArea/moment_root")));
}

// Builds on CombatGame directly, because the set-up of MomentTest already taps the start button
// and the greeting depends on what is set before that tap.
class WelcomeTest : public CombatGame {};

TEST_F(WelcomeTest, AStartAfterLongAwayGreetsThePlayerOnTheHomeCardForAMoment) {
    // The absence has to be in place before the start button is tapped, as the greeting appears
    // with the start.
    Info().offline_minutes = 19023;
    EXPECT_FALSE(Active("HomeCard/welcome_root")) << "not under the start screen";
    Tap("StartPanel/start_Btn");
    scene->Tick(0.01f);
    EXPECT_TRUE(Active("HomeCard/welcome_root"));
    EXPECT_EQ(TextOf("welcome_root/welcome_Txt"), "欢迎回来");
    EXPECT_EQ(TextOf("welcome_root/away_Txt"), "离开了13天5小时3分钟");
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(TakesPointer(Object("HomeCard/welcome_root")));
    for (int frame = 0; frame < 120; ++frame) scene->Tick(1.0f / 60);
    EXPECT_FALSE(Active("HomeCard/welcome_root"));
    // The greeting only reads the minutes. Using them up here would take away the reward the
    // player has yet to collect.
    EXPECT_EQ(Info().offline_minutes, 19023) << "the reward still waits";
}

}  // namespace
