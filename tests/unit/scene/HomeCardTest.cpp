#include <gtest/gtest.h>

#include <string>

#include "game/manager/UIManager.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/HomeCard.h"
#include "game/panel/panel1/LevelPanel.h"
#include "unit/scene/CombatGame.h"

namespace {

class HomeCardTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
    }

    HomeCard& Card() { return *Object("HomeCard").GetComponent<HomeCard>(); }
};

// Until the first panel opens the panel area holds the character's card, read from the profile;
// the first panel takes its place for good.
TEST_F(HomeCardTest, TheCardShowsTheCharacterUntilTheFirstPanelOpens) {
    ASSERT_TRUE(Active("HomeCard"));
    EXPECT_EQ(TextOf("HomeCard/name_Txt"), Role().name.value_or(""));
    EXPECT_EQ(TextOf("HomeCard/grade_Txt"), "等级:lv1");
    EXPECT_EQ(TextOf("HomeCard/aggressivity_Txt"), "伤害:" + std::to_string(Profile().Aggressivity()));
    EXPECT_EQ(TextOf("HomeCard/place_Txt"), "历练:尚未选择地图");

    Role().ep = 80;
    Role().nowep = 20;
    Card().Refresh();
    EXPECT_FLOAT_EQ(GaugeOf("HomeCard/ep_scrollbar"), 0.25f);
    EXPECT_EQ(TextOf("HomeCard/ep_Txt"), "经验:20/80");

    Tap("DownPanel/role_Btn");
    EXPECT_FALSE(Active("HomeCard"));
    Tap("DownPanel/map_Btn");
    EXPECT_FALSE(Active("HomeCard"));
}

// Where the hero fights and what a kill pays follow the battle panel on show.
TEST_F(HomeCardTest, TheFightLineNamesTheMapOrTheTowerAndWhatItPays) {
    Profile().ChallengeMap(MapConfig{"map_t", "试炼之地", 1, 3, 7, 2, 2, 10, 10, MapType::人界, {"木人"}});
    Card().Refresh();
    EXPECT_EQ(TextOf("HomeCard/place_Txt"), "历练:试炼之地");
    EXPECT_EQ(TextOf("HomeCard/pay_Txt"), "每次击杀:经验+3~7  金币+2");

    Info().endless_index = 12;
    UIManager::Instance()->Show_EndlessPanel().Challenge_Endless();
    Card().Refresh();
    EXPECT_EQ(TextOf("HomeCard/place_Txt"), "历练:镇妖塔 第12层");
    EXPECT_EQ(TextOf("HomeCard/pay_Txt"), "每层:钻石+100");
}

// The next unlock is the first gate the character has not passed, by level and, for the higher
// worlds, by realm too.
TEST_F(HomeCardTest, TheNextUnlockIsTheFirstGateNotYetPassed) {
    struct Case {
        int32_t grade;
        StateType realm;
        const char* unlock;
    };
    const Case cases[] = {
        {1, StateType::无, "下一解锁:宗门 (lv10)"},
        {10, StateType::无, "下一解锁:镇妖塔 (lv50)"},
        {99, StateType::无, "下一解锁:首领挑战 (lv100)"},
        {150, StateType::筑基初期, "下一解锁:灵界地图 (lv150·化神初期)"},
        {149, StateType::化神初期, "下一解锁:灵界地图 (lv150·化神初期)"},
        {150, StateType::化神初期, "下一解锁:仙界地图 (lv200·大乘初期)"},
        {200, StateType::大乘初期, "已解锁全部玩法"},
    };
    for (const Case& c : cases) {
        Role().grade = c.grade;
        Role().stateConfig.type = c.realm;
        Card().Refresh();
        EXPECT_EQ(TextOf("HomeCard/unlock_Txt"), c.unlock) << "lv" << c.grade << " " << DisplayName(c.realm);
    }
}

}  // namespace
