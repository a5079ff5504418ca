#include <gtest/gtest.h>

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
#include "unit/scene/CombatGame.h"

namespace {

TEST(MomentQueueTest, ListenersHearEveryMomentAndAWaitingLevelIsRaisedNotRepeated) {
    MomentQueue queue;
    std::vector<std::string> heard;
    queue.Listen([&heard](const MomentQueue::Moment& moment) { heard.push_back(moment.detail); });
    queue.Push({"level", "升级", "lv2", 1});
    queue.Push({"boss", "首领击败", "黑风妖王", 3});
    queue.Push({"level", "升级", "lv3", 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"lv2", "黑风妖王", "lv3"}));
    std::vector<std::string> shown;
    while (auto moment = queue.Pop()) shown.push_back(moment->detail);
    EXPECT_EQ(shown, (std::vector<std::string>{"lv3", "黑风妖王"}));
}

TEST(MomentOverlayTest, AMomentStandsWholeThenFadesOutWithinItsTime) {
    const std::pair<float, float> cases[] = {
        {0.0f, 1.0f},
        {1.0f, 1.0f},
        {MomentOverlay::MOMENT_SECONDS - MomentOverlay::FADE_SECONDS, 1.0f},
        {MomentOverlay::MOMENT_SECONDS - MomentOverlay::FADE_SECONDS / 2, 0.5f},
        {MomentOverlay::MOMENT_SECONDS, 0.0f},
    };
    for (const auto& [age, opacity] : cases) EXPECT_NEAR(MomentOverlay::Opacity(age), opacity, 1e-5) << age;
    EXPECT_LE(MomentOverlay::MOMENT_SECONDS, 2.0f);
}

class MomentTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        scene->Tick(0.01f);
        Object("BattleArea/stage_guide")
            .GetComponent<MomentWatch>()
            ->Queue()
            .Listen(
                [this](const MomentQueue::Moment& moment) { heard.push_back(moment.banner + " " + moment.detail); });
    }

    // Whether anything in the tree would stop a pointer.
    static bool TakesPointer(const engine::GameObject& object) {
        if (object.GetComponent<engine::Image>() || object.GetComponent<engine::Button>() ||
            object.GetComponent<engine::InputField>() || object.GetComponent<engine::ScrollRect>())
            return true;
        for (const auto& child : object.children())
            if (TakesPointer(*child)) return true;
        return false;
    }

    std::vector<std::string> heard;
};

TEST_F(MomentTest, ALevelGainedShowsItsMomentOnTheStageWhichLeavesWithinItsTime) {
    Profile().Role_AddEp(Role().ep);
    scene->Tick(0.01f);
    EXPECT_EQ(heard, std::vector<std::string>{"升级 等级 lv2"});
    EXPECT_TRUE(Active("BattleArea/moment_root"));
    EXPECT_EQ(TextOf("BattleArea/moment_root/moment_banner_Txt"), "升级");
    EXPECT_FALSE(TakesPointer(Object("BattleArea/moment_root"))) << "a moment never takes the pointer";
    EXPECT_TRUE(Messages().empty()) << "nor sends a floating message";
    for (int frame = 0; frame < 120; ++frame) scene->Tick(1.0f / 60);
    EXPECT_FALSE(Active("BattleArea/moment_root"));
}

struct MilestoneCase {
    const char* milestone;
    std::function<void(UserConfig&, RoleConfig&)> reach;
    std::vector<std::string> heard;
};

TEST_F(MomentTest, EachMilestoneQueuesItsOwnMoment) {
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
        Role().grade = 1;
        Role().stateConfig.type = StateType::练气初期;
        Info().endless_index = 0;
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        heard.clear();
        c.reach(Profile(), Role());
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        EXPECT_EQ(heard, c.heard) << c.milestone;
    }
}

}  // namespace
