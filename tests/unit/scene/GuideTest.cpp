/*
 * Plays the game through taps and timed ticks to check its guidance on the map panel and the
 * battle stage: advice after failed strikes, verdicts and marks on map rows, captions of locked
 * ways, boss verdicts and the tower line. The tests set level, realm or attack directly. A plain
 * write to the role announces nothing, so where labels must follow it, a zero gold update and a
 * short tick come before they are read. Strikes fall by ticked time, so the length of each tick
 * decides how many have been fought at a check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "game/config/MapConfig.h"
#include "game/guide/FightAdvice.h"
#include "game/guide/MapGuide.h"
#include "game/manager/JsonManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/prefab/MapPrefab.h"
#include "scene/Theme.h"
#include "unit/scene/CombatGame.h"

namespace {

class GuideTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/map_Btn");
        scene->Tick(0);
    }

    // A map whose enemies all have `hp` life.
    static MapConfig Arena(int32_t hp) {
        // Both life values are hp, so the roll alone decides whether a strike kills.
        return MapConfig{"map_t", "试炼之地", 1, 11, 11, 7, 7, hp, hp, MapType::人界, {"木人"}};
    }

    // Fights one strike on the map battle with the next roll `roll`, the new enemy 2 s after it,
    // and stands 2 s more to the next strike's eve.
    void StrikeWith(int32_t roll) {
        NextRollIs(roll);
        scene->Tick(2.0f);
        scene->Tick(0.01f);
    }

    bool AdviceShown() { return Active("BattleArea/advice_plate"); }
    engine::Color FillOf(const std::string& selector) { return Object(selector).GetComponent<engine::Image>()->color; }
};

TEST_F(GuideTest, TheStageAdvisesAfterThreeFailedStrikesInARowAndAKillTakesItDown) {
    SetAttack(100);
    Profile().ChallengeMap(Arena(105));  // half the strikes kill
    scene->Tick(2.0f);
    for (int strike = 1; strike <= 3; ++strike) {
        // Roll 0 gives the lowest damage, 100 against 105 life, so each of these strikes fails.
        StrikeWith(0);
        // The advice is expected on the threshold strike alone, so the loop's bound of 3 has to
        // move with the constant.
        EXPECT_EQ(AdviceShown(), strike == FightAdvice::FAILS_BEFORE_ADVICE) << "after failed strike " << strike;
        scene->Tick(2.0f);
    }
    EXPECT_NE(TextOf("BattleArea/advice_Txt").find("敌人过强:你的伤害100~109,敌人生命105"), std::string::npos);
    // Roll 9 gives 109 damage, enough for 105 life.
    StrikeWith(9);
    EXPECT_FALSE(AdviceShown()) << "a kill takes the advice down";
    EXPECT_TRUE(Messages().empty()) << "the advice is no floating message";
}

TEST_F(GuideTest, AHopelessMapIsAdvisedAgainstAtItsFirstFailedStrikeNamingTheMapToFightOn) {
    SetAttack(16);
    Profile().ChallengeMap(JsonManager::Instance().MapConfigs().at(2));
    // The first strike falls about 4 s into a battle; the extra 0.01 s steps past it without
    // reaching a second one.
    scene->Tick(4.01f);
    EXPECT_TRUE(AdviceShown()) << "in the strike's own frame";
    const MapConfig& best = JsonManager::Instance().MapConfigs().at(0);
    EXPECT_NE(TextOf("BattleArea/advice_Txt").find("推荐的" + best.name.value_or("")), std::string::npos)
        << TextOf("BattleArea/advice_Txt");
    EXPECT_TRUE(Messages().empty()) << "the advice is no floating message";
    Profile().ChallengeMap(JsonManager::Instance().MapConfigs().at(0));
    // Far too short for a strike, so it is the change of map that clears the advice, not a kill.
    scene->Tick(0.01f);
    EXPECT_FALSE(AdviceShown()) << "a new map starts without it";
}

TEST_F(GuideTest, TheMapRowsFollowTheProfileOnlyWhenItChanges) {
    // Attack equal to the greatest life on the map makes even the lowest damage a kill, hence the
    // 100% below.
    SetAttack(JsonManager::Instance().MapConfigs().at(2).maxhp);  // every enemy of 黑风岭 falls
    // A gold update of zero makes the profile report a change, which the row waits for before it
    // is drawn from the new attack.
    Profile().GoldUpdate(0);
    scene->Tick(0.01f);
    const std::string row = "MapPanel/content1/MapPrefab[2]/verdict_Txt";
    // Searching from position 0 and expecting 0 is a prefix test; the rest of the verdict is left
    // free.
    EXPECT_EQ(TextOf(row).rfind("击杀率100%", 0), 0u) << TextOf(row);
    Role().baseaggressivity = 10;  // no operation of the profile tells of it
    scene->Tick(0.01f);
    EXPECT_EQ(TextOf(row).rfind("击杀率100%", 0), 0u) << "no look is computed again without a change";
    Profile().GoldUpdate(0);
    scene->Tick(0.01f);
    EXPECT_EQ(TextOf(row).rfind("敌人过强", 0), 0u) << TextOf(row);
}

TEST_F(GuideTest, TheIdleIncomeDrawsNoMapRowAndADamageChangeDrawsThemAll) {
    SetAttack(JsonManager::Instance().MapConfigs().at(2).maxhp);
    Profile().GoldUpdate(0);
    scene->Tick(0.01f);
    // Marks no drawing of the guide would write, to see which rows it draws again.
    engine::Text& verdict = *Object("MapPanel/content1/MapPrefab[2]/verdict_Txt").GetComponent<engine::Text>();
    engine::Text& range = *Object("MapPanel/content1/MapPrefab[0]/range_Txt").GetComponent<engine::Text>();
    // Both references are held across the ticks, so the rows have to be rewritten in place and not
    // rebuilt.
    verdict.text = "unchanged";
    range.text = "unchanged";
    for (int tick = 0; tick < 3; ++tick) {
        Profile().Gold_Update();  // the idle income's gold
        scene->Tick(1.0f);
    }
    EXPECT_EQ(verdict.text, "unchanged") << "no row is drawn again for gold alone";
    SetAttack(1);
    Profile().GoldUpdate(0);
    scene->Tick(0.01f);
    EXPECT_EQ(verdict.text.rfind("敌人过强", 0), 0u) << verdict.text;
    EXPECT_EQ(range.text, "unchanged") << "a table's lines are drawn once";
}

TEST_F(GuideTest, TheMapBeingFoughtIsMarkedAndTheRecommendedMapSealed) {
    SetAttack(200);
    Tap("MapPanel/content1/MapPrefab[1]/t_Btn");
    scene->Tick(0.01f);
    EXPECT_EQ(TextOf("MapPanel/content1/MapPrefab[1]/t_Btn"), MapGuide::IN_USE);
    EXPECT_EQ(FillOf("MapPanel/content1/MapPrefab[1]/t_Btn"), Theme::kCurrentTabLook.fill);
    EXPECT_EQ(TextOf("MapPanel/content1/MapPrefab[0]/t_Btn"), "历练");
    // The 200 repeats the attack set above. The two must stay equal, or the expected map is worked
    // out for another damage.
    const auto best = MapGuide::Recommended(Role(), 200, UIManager::Instance()->levelPanel->INTERVAL_TIME);
    ASSERT_TRUE(best);
    size_t sealed = 0;
    for (const auto& entry : Object("MapPanel/content1").children())
        if (entry->Find("recommend_seal")->activeSelf()) {
            ++sealed;
            EXPECT_EQ(entry->GetComponent<MapPrefab>()->GetMapConfig().id, best);
        }
    // The check inside the loop is skipped when no row is sealed, so the count has to be asserted
    // too.
    EXPECT_EQ(sealed, 1u);
    Tap("MapPanel/content1/MapPrefab[0]/t_Btn");
    scene->Tick(0.01f);
    EXPECT_EQ(TextOf("MapPanel/content1/MapPrefab[1]/t_Btn"), "历练");
    EXPECT_EQ(FillOf("MapPanel/content1/MapPrefab[1]/t_Btn"), Theme::kJade);
}

struct GateCase {
    int32_t grade;
    StateType realm;
    const char* button;
    const char* caption;  // as the button reads
    const char* refusal;  // what a tap says, or "" when it opens
};

TEST_F(GuideTest, ALockedWayIsDrawnMutedNamingItsGateAndStillAnswersAsBefore) {
    // The rows stand at the edges of the gates. Level 1 in 练气初期 fails both the realm and the level
    // of the spirit world and is told of the realm; level 149 in 化神初期 is one level short and is
    // told of the level.
    const GateCase cases[] = {
        {1, StateType::练气初期, "spirit_Btn", "灵界\n化神初期 150级", "角色要达到化神境"},
        {149, StateType::化神初期, "spirit_Btn", "灵界\n化神初期 150级", "角色要达到150级"},
        {150, StateType::化神初期, "spirit_Btn", "灵界", ""},
        {200, StateType::元婴初期, "fairyland_Btn", "仙界\n大乘初期 200级", "角色境界不足"},
        {200, StateType::大乘初期, "fairyland_Btn", "仙界", ""},
        {49, StateType::练气初期, "yao_Btn", "镇妖塔 · 50级解锁", "50级解锁"},
        {99, StateType::练气初期, "challenge_Btn", "首领挑战 · 100级解锁", "100级解锁"},
        {100, StateType::练气初期, "challenge_Btn", "首领挑战", ""},
    };
    for (const GateCase& c : cases) {
        Role().grade = c.grade;
        Role().stateConfig.type = c.realm;
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        const std::string button = std::string("MapPanel/") + c.button;
        EXPECT_EQ(TextOf(button), c.caption) << c.grade << " " << button;
        // An empty refusal starts with its terminating zero, so the muted fill is expected exactly
        // where a tap is refused.
        EXPECT_EQ(FillOf(button) == Theme::kMutedLook.fill, *c.refusal != 0) << c.grade << " " << button;
        Tap(button);
        const auto messages = Messages();
        if (*c.refusal)
            EXPECT_EQ(messages, std::vector<std::string>{c.refusal}) << c.grade << " " << button;
        else
            EXPECT_TRUE(messages.empty()) << c.grade << " " << button;
        // A way that opened may have left the human maps; these two taps bring them back before
        // the next case.
        Tap("DownPanel/map_Btn");
        Tap("MapPanel/human_Btn");
    }
}

TEST_F(GuideTest, ABossRowSaysItsRewardAndWhetherTheDamageBeatsIt) {
    // Level 100 opens the boss challenge, which the tap below needs.
    Role().grade = 100;
    Tap("MapPanel/challenge_Btn");
    const ChallengeConfig& boss = *Profile().ChallengeList().front();
    // One point below the boss's life and exactly at it: the first lacks 1, the second already
    // wins.
    for (const int32_t attack : {boss.enemy.hp - 1, boss.enemy.hp}) {
        SetAttack(attack);
        Profile().GoldUpdate(0);
        scene->Tick(0.01f);
        EXPECT_EQ(TextOf("ChallengePanel/ChallengePrefab/reward_Txt"),
                  "奖励:金币" + std::to_string(boss.gold) + " 钻石" + std::to_string(boss.dimoand));
        const std::string verdict = TextOf("ChallengePanel/ChallengePrefab/verdict_Txt");
        if (attack >= boss.enemy.hp)
            EXPECT_EQ(verdict, "你的伤害" + std::to_string(attack) + ",可以取胜");
        else
            EXPECT_EQ(verdict, "你的伤害" + std::to_string(attack) + ",还差1");
    }
}

TEST_F(GuideTest, TheTowerSaysTheFloorsOddsItsPayAndTheNextFloorsLife) {
    Role().grade = 50;
    // With no attack the first floor cannot be passed, which gives the 0% in the line and later
    // the advice.
    SetAttack(0);
    Tap("MapPanel/yao_Btn");
    scene->Tick(0.01f);
    // The line is written at once; it shows once the jump to level 50 is no longer celebrated.
    EXPECT_NE(Active("BattleArea/tower_plate"), Active("BattleArea/moment_root"));
    const auto& floors = JsonManager::Instance().EndlessConfigs();
    EXPECT_EQ(TextOf("BattleArea/tower_Txt"), "本层击杀率0% · 每层经验" + std::to_string(floors.at(0).ep) +
                                                  " 钻石100 · 下一层生命" + std::to_string(floors.at(1).hp));
    // Long enough for the first strike to fail; a hopeless fight is advised against without
    // waiting for three failures.
    scene->Tick(4.0f);
    EXPECT_TRUE(Active("BattleArea/advice_plate")) << "a floor no strike can pass is advised against";
    EXPECT_FALSE(Active("BattleArea/tower_plate")) << "the advice stands in the tower line's place";
}

// The jump to level 50 shows its moments, then a floor falls and its report stands: in every frame
// the tower line shows exactly while neither covers the stage's foot.
TEST_F(GuideTest, TheTowerLineStandsDownWhileAReportOrAMomentCoversTheStagesFoot) {
    Role().grade = 50;
    // Attack equal to the first floor's life lets that floor fall even at the lowest damage, so a
    // report comes up within the 120 frames, 12 s in all.
    SetAttack(JsonManager::Instance().EndlessConfigs().at(0).hp);
    Tap("MapPanel/yao_Btn");
    int lined = 0, celebrated = 0, reported = 0;
    for (int frame = 0; frame < 120; ++frame) {
        scene->Tick(0.1f);
        const bool moment = Active("BattleArea/moment_root");
        // A report counts as standing while its text is filled; the plate's active flag is not
        // asked.
        const bool report = !TextOf("BattleArea/EndlessPanel/report_plate/fight_Txt").empty();
        const bool line = Active("BattleArea/tower_plate");
        EXPECT_EQ(line, !moment && !report) << "frame " << frame;
        lined += line;
        celebrated += moment;
        reported += report;
    }
    // Each state has to occur at least once, otherwise the equality above could hold in all frames
    // without the line ever having had to give way.
    EXPECT_GT(lined, 0);
    EXPECT_GT(celebrated, 0);
    EXPECT_GT(reported, 0);
}

}  // namespace
