/*
 * Checks what the battle stage draws while the player idles, fights on a map, climbs the tower or
 * challenges a boss. The fixture starts the game and opens the map; each test then begins a fight,
 * advances the scene by chosen times and reads which objects are active. Since all timing comes
 * from `Tick`, the order and size of the ticks decide the expected gauge, damage number and boss
 * picture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>
#include <ostream>

#include "engine/Polygon.h"
#include "game/config/ChallengeConfig.h"
#include "game/config/MapConfig.h"
#include "game/panel/panel1/BattleStage.h"
#include "game/panel/panel1/StrikeView.h"
#include "unit/scene/CombatGame.h"

namespace {

const char* const kLandscapes[] = {"landscape_human", "landscape_spirit", "landscape_fairy", "landscape_tower"};

class BattleStageTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/map_Btn");
    }

    // The landscapes on show, by name.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* name : kLandscapes)
            if (Active(std::string("BattleArea/") + name)) shown.push_back(name);
        return shown;
    }

    // Maps differ only in their world, so a difference in the landscape can come from nothing
    // else.
    static MapConfig MapOf(MapType world) {
        return MapConfig{"map_t", "试炼之地", 1, 1, 1, 1, 1, 1000, 1000, world, {"木人"}};
    }

    // The damage a strike's report names.
    int32_t ReportedDamage(const std::string& report) {
        std::smatch match;
        EXPECT_TRUE(std::regex_search(report, match, std::regex("造成伤害(\\d+)"))) << report;
        // Without a match the expectation above has already recorded the failure; -1 then lets the
        // test go on, where `std::stoi` on an empty match would throw.
        return match.empty() ? -1 : std::stoi(match[1]);
    }
};

TEST_F(BattleStageTest, IdleTheStageShowsTheHumanWorldAndTheHint) {
    scene->Tick(0.1f);
    EXPECT_THAT(Shown(), testing::ElementsAre("landscape_human"));
    EXPECT_TRUE(Active("BattleArea/battle_hint"));
    EXPECT_EQ(TextOf("BattleArea/battle_hint"), "选择地图，开始历练");
    for (const char* name : kLandscapes) {
        const engine::GameObject& land = Object(std::string("BattleArea/") + name);
        EXPECT_GE(land.children().size(), 4u) << name << ": a sky with ridges and mist";
        // The first child has to carry a polygon, so a landscape made of empty objects would not
        // pass on its number of children alone.
        EXPECT_NE(land.children().front()->GetComponent<engine::Polygon>(), nullptr) << name;
    }
}

struct WorldCase {
    MapType world;
    const char* landscape;
    friend void PrintTo(const WorldCase& c, std::ostream* out) {
        *out << "World" << static_cast<int>(c.world) << "_" << c.landscape;
    }
};

class StageWorldTest : public BattleStageTest, public testing::WithParamInterface<WorldCase> {};

TEST_P(StageWorldTest, AMapBattleShowsItsWorldsLandscapeAndHidesTheHint) {
    Profile().ChallengeMap(MapOf(GetParam().world));
    scene->Tick(0.1f);
    EXPECT_THAT(Shown(), testing::ElementsAre(GetParam().landscape));
    EXPECT_FALSE(Active("BattleArea/battle_hint"));
    EXPECT_TRUE(Active("LevelPanel/hero_figure"));
    EXPECT_TRUE(Active("LevelPanel/enemy_figure"));
    EXPECT_EQ(TextOf("LevelPanel/hero_name_Txt"), Role().name.value_or(""));
}

// 7 is none of the three worlds listed before it; such a value has to end in the fairy landscape
// rather than in no landscape.
INSTANTIATE_TEST_SUITE_P(Worlds, StageWorldTest,
                         testing::Values(WorldCase{MapType::人界, "landscape_human"},
                                         WorldCase{MapType::灵界, "landscape_spirit"},
                                         WorldCase{MapType::仙界, "landscape_fairy"},
                                         WorldCase{static_cast<MapType>(7), "landscape_fairy"}));

TEST_F(BattleStageTest, TheTowerShowsItsOwnLandscape) {
    Role().grade = 50;
    Tap("MapPanel/yao_Btn");
    scene->Tick(0.1f);
    EXPECT_THAT(Shown(), testing::ElementsAre("landscape_tower"));
    EXPECT_FALSE(Active("BattleArea/battle_hint"));
    EXPECT_TRUE(Active("EndlessPanel/enemy_figure"));
}

TEST_F(BattleStageTest, TheRhythmGaugeFillsInStepsOverTheStrikeIntervalAndEmptiesAtTheStrike) {
    Profile().ChallengeMap(MapOf(MapType::人界));
    struct Step {
        float seconds;  // game time to pass
        float gauge;    // the rhythm gauge after it
    };
    // Strikes are 4 seconds apart and the gauge moves in sixteenths, rounded down. The times add
    // up to 0.1, 1.0, 2.0, 3.9 and 4.3 seconds: 3.9 / 4 is 15.6 sixteenths, shown as 15/16 =
    // 0.9375, and 4.3 is 0.3 into the next round, 1.2 sixteenths, shown as 1/16 = 0.0625.
    const Step steps[] = {{0.1f, 0}, {0.9f, 0.25f}, {1.0f, 0.5f}, {1.9f, 0.9375f}, {0.4f, 0.0625f}};
    for (const Step& step : steps) {
        scene->Tick(step.seconds);
        EXPECT_FLOAT_EQ(GaugeOf("LevelPanel/rhythm_scrollbar"), step.gauge) << "after " << step.seconds << " s more";
    }
}

TEST_F(BattleStageTest, AStrikesDamageRisesFromTheEnemyAndFadesBeforeTheNextRound) {
    SetAttack(10);
    Profile().ChallengeMap(MapOf(MapType::人界));
    EXPECT_FALSE(Active("LevelPanel/damage_Txt"));
    EXPECT_FALSE(Active("LevelPanel/report_plate"));
    // Just over the 4 seconds of one round, so exactly one strike has fallen and its number is
    // fresh.
    scene->Tick(4.01f);
    ASSERT_TRUE(Active("LevelPanel/damage_Txt"));
    const std::string& report = TextOf("LevelPanel/fight_Txt");
    EXPECT_EQ(TextOf("LevelPanel/damage_Txt"), std::to_string(ReportedDamage(report)));
    EXPECT_TRUE(Active("LevelPanel/report_plate")) << "the report stands on its plate";
    engine::GameObject& number = Object("LevelPanel/damage_Txt");
    // The height is copied because `number` refers to the live object, whose position changes with
    // the following ticks.
    const float start = number.rect.y;
    scene->Tick(0.4f);
    EXPECT_LT(number.rect.y, start) << "it rises";
    EXPECT_LT(number.GetComponent<engine::Text>()->color.a, 1.0f) << "it fades";
    EXPECT_GT(number.GetComponent<engine::Text>()->color.a, 0.0f);
    // 0.4 seconds of the number's life are already gone, so a tick of its full length surely ends
    // it, while the report must outlast it.
    scene->Tick(StrikeView::kDamageSeconds);
    EXPECT_FALSE(Active("LevelPanel/damage_Txt"));
    EXPECT_TRUE(Active("LevelPanel/report_plate")) << "the report stands its whole time";
    scene->Tick(1.0f);
    EXPECT_EQ(TextOf("LevelPanel/fight_Txt"), "");
    EXPECT_FALSE(Active("LevelPanel/report_plate"));
    // The second strike is due at 8 seconds. The ticks add up to 7.41 seconds plus
    // `kDamageSeconds`, so shortening that constant below 0.59 would end this test before the
    // strike.
    scene->Tick(2.0f);
    ASSERT_TRUE(Active("LevelPanel/damage_Txt")) << "the next strike";
    EXPECT_EQ(number.rect.y, start) << "each number starts from the enemy";
}

// An attack value and the result text it must bring against the boss of 500 hit points built in
// the test.
struct BossCase {
    int32_t attack;
    const char* outcome;
    friend void PrintTo(const BossCase& c, std::ostream* out) { *out << "Attack" << c.attack; }
};

class StageBossTest : public BattleStageTest, public testing::WithParamInterface<BossCase> {};

TEST_P(StageBossTest, ABossFightIsShownOnTheStageWithItsOutcomeThenTheStageReturns) {
    SetAttack(GetParam().attack);
    Role().grade = 100;
    auto boss = std::make_shared<ChallengeConfig>(ChallengeConfig{"boss_t", 1000, 50, EnemyConfig{"妖王", 500, 0}});
    // The entry offers its challenge button only when the boss is unlocked, and the lists are
    // replaced before the panel opens so that it shows this boss alone.
    boss->isunlock = true;
    Info().challenge_List = {boss};
    Info().all_challenge_List = {};
    Tap("MapPanel/challenge_Btn");
    EXPECT_FALSE(Active("BattleArea/boss_root"));
    Tap("ChallengePanel/ChallengePrefab/challenge_Btn");
    EXPECT_TRUE(Active("BattleArea/boss_root"));
    EXPECT_EQ(TextOf("BattleArea/boss_name_Txt"), "妖王");
    EXPECT_EQ(TextOf("BattleArea/boss_result_Txt"), GetParam().outcome);
    // The two ticks bracket the end of the display: 0.1 seconds before it the boss is still shown,
    // 0.1 seconds after it the idle hint is back.
    scene->Tick(BattleStage::BOSS_FIGHT_SECONDS - 0.1f);
    EXPECT_TRUE(Active("BattleArea/boss_root"));
    scene->Tick(0.2f);
    EXPECT_FALSE(Active("BattleArea/boss_root"));
    EXPECT_TRUE(Active("BattleArea/battle_hint"));
}

// 499 and 500 lie on either side of the winning limit: attack equal to the boss's 500 hit points
// is enough.
INSTANTIATE_TEST_SUITE_P(Outcomes, StageBossTest,
                         testing::Values(BossCase{499, "挑战失败"}, BossCase{500, "挑战成功"}));

}  // namespace
