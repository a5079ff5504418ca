/*
 * Drives the map panel and the two battle panels of the battle area, level and tower, through
 * button taps, direct profile calls and scene ticks. A battle begins by tapping a map or by
 * handing ChallengeMap a map; the panel then gathers time, strikes once it has passed 4 s and
 * clears the report once it has passed 2 s more. Fixed maps, a set attack and a set roll take the
 * chance out of a strike, so reports, rewards and gauges can be compared exactly. The rest covers
 * level and realm gates and what happens to a battle that is hidden, replaced or restarted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "game/config/MapConfig.h"
#include "game/config/StateType.h"
#include "game/manager/JsonManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/prefab/MapPrefab.h"
#include "unit/scene/CombatGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// First line of each battle report. Reports are compared as raw text, so the colour tags belong to
// the expected string.
const std::string REPORT = "<color=yellow>战报:</color>\n";

class MapBattleTest : public CombatGame {
protected:
    // The base set-up has to come first, because the taps need a running scene. The start button
    // comes before the map button, so every test begins on the map panel.
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/map_Btn");
        // Empties the experience bar and makes it a million long, so the 11 points a win pays
        // cannot fill it. The strike test can then expect plain addition with no level gained in
        // between.
        Role().nowep = 0;
        Role().ep = 1'000'000;
    }

    LevelPanel& Level() { return *UIManager::Instance()->levelPanel; }
    EndlessPanel& Endless() { return *UIManager::Instance()->endlessPanel; }

    // A map whose every enemy is a 木妖 of `hp` hit points paying 11 experience and 7 gold.
    static MapConfig WoodMap(int32_t hp) {
        // Equal lower and upper bounds leave the random ranges a single possible value, and the
        // one-name list does the same for the enemy's name.
        MapConfig map;
        map.id = "test";
        map.name = "青木林";
        map.minhp = map.maxhp = hp;
        map.minep = map.maxep = 11;
        map.mingold = map.maxgold = 7;
        map.enemynames = {"木妖"};
        return map;
    }

    std::string Report() { return TextOf("LevelPanel/fight_Txt"); }
};

TEST_F(MapBattleTest, BothBattlePanelsStartHiddenInTheBattleArea) {
    EXPECT_FALSE(Active("LevelPanel"));
    EXPECT_FALSE(Active("EndlessPanel"));
    EXPECT_EQ(Object("LevelPanel").parent()->name(), "BattleArea");
    EXPECT_EQ(Object("EndlessPanel").parent()->name(), "BattleArea");
    // Addresses are compared: looking a panel up by type must give the same object as the
    // manager's own pointer, not a second panel.
    EXPECT_EQ(&UIManager::Instance()->GetPanel(PanelType::Level), &Level());
    EXPECT_EQ(&UIManager::Instance()->GetPanel(PanelType::Endless), &Endless());
}

TEST_F(MapBattleTest, TheMapPanelListsEveryMapUnderItsWorldInTableOrder) {
    // One list for each world, indexed by the numeric value of MapType. Filling them in table
    // order makes the comparison below check the order as well as the content.
    std::vector<std::string> expected[3];
    for (const MapConfig& map : JsonManager::Instance().MapConfigs())
        expected[static_cast<int>(map.type)].push_back(map.id.value_or("") + " " + map.name.value_or(""));
    // Without this, an empty table would match an empty panel and the comparison would prove
    // nothing.
    ASSERT_FALSE(expected[0].empty());
    for (int world = 0; world < 3; ++world) {
        // The worlds count from 0 and the list objects from 1, so world 0 is checked against
        // content1.
        const std::string list = "MapPanel/content" + std::to_string(world + 1);
        std::vector<std::string> shown;
        for (const auto& entry : Object(list).children()) {
            EXPECT_EQ(entry->name(), "MapPrefab");
            shown.push_back(entry->GetComponent<MapPrefab>()->GetMapConfig().id.value_or("") + " " +
                            entry->Find("name_Txt")->GetComponent<engine::Text>()->text);
        }
        EXPECT_EQ(shown, expected[world]) << list;
    }
    EXPECT_TRUE(Active("MapPanel/content1"));
    EXPECT_FALSE(Active("MapPanel/content2"));
    EXPECT_FALSE(Active("MapPanel/content3"));
}

TEST_F(MapBattleTest, TappingAMapStartsItsBattleWithAFreshEnemyFromItsRanges) {
    const MapConfig& first = JsonManager::Instance().MapConfigs().front();
    // The expected values come from the first table entry and the tapped button from content1, so
    // the two belong together only if that entry is a map of the human world.
    ASSERT_EQ(first.type, MapType::人界);
    Tap("MapPanel/content1/MapPrefab/t_Btn");
    EXPECT_TRUE(Active("LevelPanel"));
    EXPECT_FALSE(Active("EndlessPanel"));
    EXPECT_TRUE(Active("MapPanel")) << "the map panel stays the current panel";
    EXPECT_EQ(TextOf("LevelPanel/level_Txt"), first.name.value_or(""));
    // A table map has real ranges, so the enemy is checked against the bounds and the labels
    // against the enemy that was actually drawn.
    const EnemyConfig& enemy = Level().GetEnemyConfig();
    EXPECT_THAT(first.enemynames, testing::Contains(enemy.name));
    EXPECT_GE(enemy.hp, first.minhp);
    EXPECT_LE(enemy.hp, first.maxhp);
    EXPECT_EQ(TextOf("LevelPanel/enemy_name_Txt"), enemy.name.value_or(""));
    EXPECT_EQ(TextOf("LevelPanel/enemy_hp_Txt"), "生命:" + std::to_string(enemy.hp));
    EXPECT_EQ(GaugeOf("LevelPanel/hp_scrollbar"), 1.0f);
    EXPECT_EQ(Level().Timer(), 0.0f);
}

TEST_F(MapBattleTest, AStrikeComesOnlyAfterMoreThanFourSecondsAndItsReportGoesAfterMoreThanTwoMore) {
    // 1000 is far above the 105 hit points, so the strike kills whatever the roll adds.
    SetAttack(1000);
    Profile().ChallengeMap(WoodMap(105));
    scene->Tick(4.0f);
    EXPECT_EQ(Report(), "") << "exactly 4 s is not yet a strike";
    EXPECT_FALSE(Level().RoundEnded());
    scene->Tick(0.01f);
    EXPECT_THAT(Report(), testing::HasSubstr("击杀了木妖"));
    EXPECT_TRUE(Level().RoundEnded());
    // The strike takes 4 s off the timer and keeps the rest: 4.01 - 4 = 0.01.
    EXPECT_NEAR(Level().Timer(), 0.01f, 1e-6f);
    // 0.01 + 1.98 = 1.99 s since the timer wrapped, just short of the limit. The next 0.02 makes
    // 2.01, which clears the report and brings the new enemy.
    scene->Tick(1.98f);
    EXPECT_NE(Report(), "") << "the report stands for more than 2 s";
    EXPECT_EQ(TextOf("LevelPanel/enemy_hp_Txt"), "生命:0");
    scene->Tick(0.02f);
    EXPECT_EQ(Report(), "");
    EXPECT_FALSE(Level().RoundEnded());
    EXPECT_EQ(TextOf("LevelPanel/enemy_hp_Txt"), "生命:105") << "a new enemy stands";
    EXPECT_EQ(GaugeOf("LevelPanel/hp_scrollbar"), 1.0f);
    // Clearing the report does not restart the timer: 2.01 + 1.98 = 3.99 is still too early, and
    // another 0.02 makes 4.01 and strikes.
    scene->Tick(1.98f);
    EXPECT_EQ(Report(), "") << "the carried time makes the next strike 4 s after the last";
    scene->Tick(0.02f);
    EXPECT_NE(Report(), "");
}

TEST_F(MapBattleTest, AFourAndAHalfSecondFrameStrikesOnceAndCarriesHalfASecond) {
    // With no attack the damage is the roll alone, 9 at the most, so the enemy with 105 hit points
    // survives.
    SetAttack(0);
    Profile().ChallengeMap(WoodMap(105));
    scene->Tick(4.5f);
    EXPECT_THAT(Report(), testing::EndsWith("挑战失败"));
    EXPECT_FLOAT_EQ(Level().Timer(), 0.5f);
    // 0.5 + 1.5 is exactly 2.0, and both numbers are exact in binary, so this tests the limit
    // itself and not a rounding error.
    scene->Tick(1.5f);
    EXPECT_NE(Report(), "") << "2.0 s is not more than 2 s";
    scene->Tick(1.0f / 60);
    EXPECT_EQ(Report(), "");
}

// One roll and whether it should kill. GoogleTest finds PrintTo through the parameter's type and
// uses it to show the case as readable text.
struct StrikeCase {
    int32_t roll;
    bool kills;
    friend void PrintTo(const StrikeCase& c, std::ostream* out) { *out << "Roll" << c.roll; }
};

class MapStrikeTest : public MapBattleTest, public testing::WithParamInterface<StrikeCase> {};

// Attack 100 against 105 hit points: the roll of 0 to 9 decides, and equal damage kills.
TEST_P(MapStrikeTest, DamageAtLeastTheHitPointsKillsAndLessFails) {
    const auto [roll, kills] = GetParam();
    SetAttack(100);
    Profile().ChallengeMap(WoodMap(105));
    // Gold and experience are noted before the strike, so the checks hold whatever the game
    // started with.
    const int64_t gold = Profile().Gold();
    const int64_t ep = Role().nowep;
    const std::string name = Role().name.value_or("");
    const int32_t damage = 100 + roll;
    scene->Tick(4.0f);
    // The roll is set after the four quiet seconds and right before the frame that strikes, so
    // that it is the strike that uses it.
    NextRollIs(roll);
    scene->Tick(0.01f);
    if (kills) {
        EXPECT_EQ(Report(), REPORT + name + "造成伤害" + std::to_string(damage) +
                                ",击杀了木妖\n挑战成功\n<color=green>收获:</color>\n经验+11\n金币+7");
        EXPECT_EQ(TextOf("LevelPanel/enemy_hp_Txt"), "生命:0");
        EXPECT_EQ(GaugeOf("LevelPanel/hp_scrollbar"), 0.0f);
        EXPECT_EQ(Profile().Gold(), gold + 7);
        EXPECT_EQ(Role().nowep, ep + 11);
        // The currency bar must already show the reward in the frame that paid it.
        EXPECT_EQ(TextOf("UpPanel/gold_Txt"), "金币:" + std::to_string(gold + 7));
    } else {
        EXPECT_EQ(Report(), REPORT + name + "造成伤害" + std::to_string(damage) + ",伤害少于木妖的生命值\n挑战失败");
        // A surviving enemy shows what is left over its full hit points. With a roll of 4 the
        // damage is 104, so the label ends in 1/105 and the gauge stands at 1/105.
        EXPECT_EQ(TextOf("LevelPanel/enemy_hp_Txt"), "生命:" + std::to_string(105 - damage) + "/105");
        EXPECT_FLOAT_EQ(GaugeOf("LevelPanel/hp_scrollbar"), (105.0f - damage) / 105.0f);
        EXPECT_EQ(Profile().Gold(), gold);
        EXPECT_EQ(Role().nowep, ep);
    }
    EXPECT_THAT(Messages(), IsEmpty()) << "the map battle pays silently";
}

// 0 and 9 are the ends of the roll. 4 and 5 lie on either side of the limit: 104 is one short of
// 105 and fails, while 105 equals it and kills.
INSTANTIATE_TEST_SUITE_P(Boundary, MapStrikeTest,
                         testing::Values(StrikeCase{0, false}, StrikeCase{4, false}, StrikeCase{5, true},
                                         StrikeCase{9, true}));

// A level and realm to tap a realm button with, the messages expected and the list then on show.
// An empty message list means the tap was let through.
struct GateCase {
    const char* button;
    int32_t grade;
    StateType realm;
    std::vector<std::string> messages;
    const char* shownList;  // the realm list on show afterwards
    friend void PrintTo(const GateCase& c, std::ostream* out) {
        *out << c.button << "_Level" << c.grade << "_Realm" << static_cast<int>(c.realm);
    }
};

class MapGateTest : public MapBattleTest, public testing::WithParamInterface<GateCase> {};

TEST_P(MapGateTest, EachRealmButtonChecksTheRealmFirstThenTheLevel) {
    const GateCase& gate = GetParam();
    // The fields are changed after the map panel has opened, so the button has to read them at the
    // moment of the tap.
    Role().grade = gate.grade;
    Role().stateConfig.type = gate.realm;
    Tap(std::string("MapPanel/") + gate.button);
    EXPECT_EQ(Messages(), gate.messages);
    // All three lists are checked, so a newly opened list must also have hidden the one before it.
    for (const char* list : {"content1", "content2", "content3"})
        EXPECT_EQ(Active(std::string("MapPanel/") + list), std::string(list) == gate.shownList) << list;
}

// Each gate is tried one level short, with too low a realm, and with both just met. The case of
// level 1 with no realm fails both conditions of spirit_Btn and expects the realm message alone,
// which fixes the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Gates, MapGateTest,
    testing::Values(GateCase{"spirit_Btn", 149, StateType::化神初期, {"角色要达到150级"}, "content1"},
                    GateCase{"spirit_Btn", 150, StateType::元婴后期, {"角色要达到化神境"}, "content1"},
                    GateCase{"spirit_Btn", 1, StateType::无, {"角色要达到化神境"}, "content1"},
                    GateCase{"spirit_Btn", 150, StateType::化神初期, {}, "content2"},
                    GateCase{"fairyland_Btn", 199, StateType::大乘初期, {"角色等级达到200"}, "content1"},
                    GateCase{"fairyland_Btn", 200, StateType::合体后期, {"角色境界不足"}, "content1"},
                    GateCase{"fairyland_Btn", 200, StateType::大乘初期, {}, "content3"},
                    GateCase{"human_Btn", 1, StateType::无, {}, "content1"}));

TEST_F(MapBattleTest, TheHumanButtonBringsTheHumanListBackFromAnother) {
    Role().grade = 200;
    Role().stateConfig.type = StateType::大乘初期;
    // content1 is the list shown at the start, so another list has to be opened first for
    // human_Btn to have something to change.
    Tap("MapPanel/fairyland_Btn");
    Tap("MapPanel/human_Btn");
    EXPECT_TRUE(Active("MapPanel/content1"));
    EXPECT_FALSE(Active("MapPanel/content2"));
    EXPECT_FALSE(Active("MapPanel/content3"));
}

TEST_F(MapBattleTest, TheChallengesOpenAtLevelOneHundred) {
    Role().grade = 99;
    Tap("MapPanel/challenge_Btn");
    EXPECT_THAT(Messages(), ElementsAre("100级解锁"));
    EXPECT_TRUE(Active("MapPanel"));
    EXPECT_FALSE(Active("ChallengePanel"));
    Role().grade = 100;
    Tap("MapPanel/challenge_Btn");
    // The refusal at level 99 was already read above, so an empty list here relies on Messages()
    // handing over each message once.
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_FALSE(Active("MapPanel"));
    EXPECT_TRUE(Active("ChallengePanel"));
    EXPECT_EQ(UIManager::Instance()->CurrentPanel(), &UIManager::Instance()->GetPanel(PanelType::Challenge));
}

TEST_F(MapBattleTest, TheTowerOpensAtLevelFifty) {
    Role().grade = 49;
    Tap("MapPanel/yao_Btn");
    EXPECT_THAT(Messages(), ElementsAre("50级解锁"));
    EXPECT_FALSE(Active("EndlessPanel"));
    Role().grade = 50;
    Tap("MapPanel/yao_Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(Active("EndlessPanel"));
    EXPECT_FALSE(Active("LevelPanel"));
    EXPECT_EQ(TextOf("EndlessPanel/level_Txt"), "第0层");
}

TEST_F(MapBattleTest, AMapTappedWhileTheTowerIsShownReplacesItWithAFourSecondWait) {
    SetAttack(0);
    Role().grade = 50;
    Tap("MapPanel/yao_Btn");
    // Three seconds gathered by the tower would bring the map's strike after little more than one
    // second if the two panels shared a timer. The silent four seconds below rule that out.
    scene->Tick(3.0f);
    Tap("MapPanel/content1/MapPrefab/t_Btn");
    EXPECT_FALSE(Active("EndlessPanel"));
    EXPECT_TRUE(Active("LevelPanel"));
    EXPECT_FLOAT_EQ(Endless().Timer(), 3.0f) << "the tower is frozen, not reset";
    scene->Tick(4.0f);
    EXPECT_EQ(Report(), "");
    scene->Tick(0.01f);
    EXPECT_NE(Report(), "");
}

TEST_F(MapBattleTest, AHiddenBattleIsFrozenAndResumesWhereItStopped) {
    SetAttack(0);
    Profile().ChallengeMap(WoodMap(105));
    scene->Tick(3.0f);
    // Calling the manager directly goes around the level 50 check on yao_Btn, so this test need
    // not set a level.
    UIManager::Instance()->Show_EndlessPanel();
    scene->Tick(10.0f);
    UIManager::Instance()->Show_LevelPanel();
    EXPECT_FLOAT_EQ(Level().Timer(), 3.0f);
    EXPECT_EQ(Report(), "");
    // The 3.0 s from before plus 1.01 passes the 4 s limit. The 10 s spent hidden count for
    // nothing.
    scene->Tick(1.01f);
    EXPECT_NE(Report(), "");
}

TEST_F(MapBattleTest, ShowingTheShownBattlePanelAgainChangesNothingAndLeavesThePanelStackAlone) {
    // Noted before the battle starts, to show that battle panels stand beside the current panel
    // and do not become it.
    BasePanel* current = UIManager::Instance()->CurrentPanel();
    Profile().ChallengeMap(WoodMap(105));
    scene->Tick(1.0f);
    UIManager::Instance()->Show_LevelPanel();
    EXPECT_TRUE(Active("LevelPanel"));
    EXPECT_FALSE(Active("EndlessPanel"));
    EXPECT_FLOAT_EQ(Level().Timer(), 1.0f);
    EXPECT_EQ(UIManager::Instance()->CurrentPanel(), current);
    EXPECT_TRUE(Active("MapPanel"));
}

TEST_F(MapBattleTest, ChoosingAMapAgainRestartsWithANewEnemyAndNoTimeGathered) {
    SetAttack(0);
    Profile().ChallengeMap(WoodMap(105));
    // Strikes first, so the second ChallengeMap arrives while a report is standing and has to
    // clear the ended round as well as the 0.01 s left on the timer.
    scene->Tick(4.01f);
    ASSERT_TRUE(Level().RoundEnded());
    // A different hit point value tells the new map's enemy apart from one left over from the old
    // map.
    Profile().ChallengeMap(WoodMap(300));
    EXPECT_FALSE(Level().RoundEnded());
    EXPECT_EQ(Level().Timer(), 0.0f);
    EXPECT_EQ(TextOf("LevelPanel/enemy_hp_Txt"), "生命:300");
}

}  // namespace
