/*
 * Checks how an enemy's name becomes a drawn figure, from the text of the name to the parts on
 * screen. A table of marks turns the name into a kind, the kind and a variant number choose a
 * palette, and the kind's shapes become the parts of the figure. The first tests use the tables
 * alone, with small ones written in place where a rule or a fault must be isolated. The last ones
 * start real fights and look at the figure in the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <ostream>

#include "game/config/ChallengeConfig.h"
#include "game/config/MapConfig.h"
#include "game/manager/JsonManager.h"
#include "scene/EnemyFigure.h"
#include "scene/EnemyKindCheck.h"
#include "scene/EnemyKinds.h"
#include "scene/EnemyShapes.h"
#include "unit/scene/CombatGame.h"

namespace {

struct KindCase {
    const char* name;
    const char* kind;  // empty: no mark matches
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

class ShippedKindTest : public testing::TestWithParam<KindCase> {};

// Names whose telling word lies behind a misleading one, or behind the tower's prefix.
TEST_P(ShippedKindTest, ANameTakesTheKindOfItsFirstMarkAfterItsPrefix) {
    // Match reports a name without a mark as empty and leaves the fallback to KindOf. In 镇妖塔·鬼车
    // the part before the separator is skipped and 鬼车 decides, which gives a bird.
    EXPECT_EQ(EnemyKinds::Shipped().Match(GetParam().name), GetParam().kind) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShippedKindTest,
    testing::Values(KindCase{"噬灵藤", "plant"}, KindCase{"天兵", "soldier"}, KindCase{"灰毛狼", "beast"},
                    KindCase{"镇妖塔·赤练蛇母", "serpent"}, KindCase{"镇妖塔·鬼面蛛后", "insect"},
                    KindCase{"镇妖塔·鬼车", "bird"}, KindCase{"镇妖塔·混沌", "beast"}, KindCase{"混沌魔神", "demon"},
                    KindCase{"天渊魔龙", "dragon"}, KindCase{"天魔教主", "elder"}, KindCase{"寒冰傀儡", "golem"},
                    KindCase{"守池灵兽", "beast"}, KindCase{"雷灵", "spirit"}, KindCase{"怨灵", "ghost"},
                    KindCase{"瑶池仙鲤", "aquatic"}, KindCase{"黑风妖王", "beast"}, KindCase{"无名之物", ""}));

TEST(EnemyKindsTest, ANameOfNoKindIsDrawnAsTheFallbackAndVariantsRepeat) {
    // A table small enough to follow by hand: one mark, two colour variants for the beast and one
    // for the ghost, which is also the fallback.
    const EnemyKinds kinds = EnemyKinds::Parse(R"({"separator": "·", "fallback": "ghost", "towerBand": 5,
        "marks": [["狼", "beast"]],
        "kinds": {"beast": [["#010203", "#040506", "#070809"], ["#0a0b0c", "#0d0e0f", "#101112"]],
                  "ghost": [["#ffffff", "#eeeeee", "#000000"]]}})");
    EXPECT_EQ(kinds.KindOf("无名之物"), "ghost");
    EXPECT_EQ(kinds.KindOf("塔·赤眼狼"), "beast");
    EXPECT_EQ(kinds.Match("狼·无名"), "") << "only the part after the separator tells";
    EXPECT_EQ(kinds.TowerBand(), 5);
    // The beast has two variants, so number 2 comes round to number 0, as 2 % 2 = 0.
    EXPECT_EQ(kinds.PaletteOf("beast", 2).body, kinds.PaletteOf("beast", 0).body);
    EXPECT_NE(kinds.PaletteOf("beast", 1).body, kinds.PaletteOf("beast", 0).body);
    // The eyes take the third colour of a variant, here #101112.
    EXPECT_EQ(kinds.PaletteOf("beast", 1).eyes, engine::Color::FromBytes(0x10, 0x11, 0x12));
}

// A table that must be refused, with the part of the message that tells its fault from the others.
// PrintTo shows that part as the name of the case.
struct FaultyTable {
    const char* json;
    const char* fault;  // a part of the message
    friend void PrintTo(const FaultyTable& c, std::ostream* out) { *out << c.fault; }
};

class KindTableFaultTest : public testing::TestWithParam<FaultyTable> {};

TEST_P(KindTableFaultTest, AFaultyTableIsRefusedWithItsFaultNamed) {
    try {
        EnemyKinds::Parse(GetParam().json);
        // Reached when the table is accepted. The failure is recorded without an exception, so the
        // handler below does not hide it, and an exception of another type would fail the test as
        // well.
        ADD_FAILURE() << "accepted " << GetParam().json;
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("stage/EnemyKinds"));
        EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().fault));
    }
}

// The tables differ in what they break: a mark or fallback that names no listed kind, a colour in
// the wrong form, a kind without variants. The last one lacks both towerBand and kinds, and the
// message has to name towerBand.
INSTANTIATE_TEST_SUITE_P(
    Tables, KindTableFaultTest,
    testing::Values(FaultyTable{R"({"separator": "", "fallback": "beast", "towerBand": 1, "marks": [["狼", "wolf"]],
                       "kinds": {"beast": [["#000000", "#000000", "#000000"]]}})",
                                "names no kind of the table: wolf"},
                    FaultyTable{R"({"separator": "", "fallback": "bird", "towerBand": 1, "marks": [],
                       "kinds": {"beast": [["#000000", "#000000", "#000000"]]}})",
                                "the fallback names no kind"},
                    FaultyTable{R"({"separator": "", "fallback": "beast", "towerBand": 1, "marks": [],
                       "kinds": {"beast": [["#000000", "red", "#000000"]]}})",
                                "not #rrggbb"},
                    FaultyTable{R"({"separator": "", "fallback": "beast", "towerBand": 1, "marks": [],
                       "kinds": {"beast": []}})",
                                "no colour variant"},
                    FaultyTable{R"({"separator": "", "fallback": "beast", "marks": []})", "towerBand"}));

TEST(EnemyKindCheckTest, TheShippedTablesHaveAFigureForEveryEnemy) {
    EXPECT_THAT(EnemyKindCheck::Run(JsonManager::Instance(), EnemyKinds::Shipped()), testing::IsEmpty());
    // The shapes are kept apart from the table of kinds, so a kind added to the table needs a
    // figure there too.
    for (const std::string& kind : EnemyKinds::Shipped().Kinds())
        EXPECT_THAT(EnemyShapes::Of(kind), testing::Not(testing::IsEmpty())) << kind;
}

TEST(EnemyKindCheckTest, AnEnemyOfNoKindAndAKindWithoutAFigureAreNamed) {
    // One mark covers the wolves and leaves other enemies without a kind, while the unicorn has a
    // mark and colours but no shapes. Both sorts of fault therefore come out of a single run.
    const EnemyKinds kinds = EnemyKinds::Parse(R"({"separator": "·", "fallback": "beast", "towerBand": 1,
        "marks": [["狼", "beast"], ["麒麟", "unicorn"]],
        "kinds": {"beast": [["#000000", "#000000", "#000000"]], "unicorn": [["#000000", "#000000", "#000000"]]}})");
    std::vector<std::string> faults;
    for (const auto& fault : EnemyKindCheck::Run(JsonManager::Instance(), kinds)) faults.push_back(fault.ToString());
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr("the kind unicorn has no figure")));
    // The next three checks look for one unmatched enemy in each of the three tables, so a table
    // skipped by the run would be noticed.
    EXPECT_THAT(faults, testing::Contains(testing::AllOf(testing::HasSubstr("json/Map"),
                                                         testing::HasSubstr("matches the name 野兔精"))));
    EXPECT_THAT(faults, testing::Contains(testing::AllOf(testing::HasSubstr("json/Endless"),
                                                         testing::HasSubstr("matches the name 镇妖塔·石傀"))));
    EXPECT_THAT(faults, testing::Contains(testing::AllOf(testing::HasSubstr("json/Challenge"),
                                                         testing::HasSubstr("matches the name 黑风妖王"))));
    // 灰毛狼 carries the mark 狼, so it must not appear among the faults.
    EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("灰毛狼"))));
}

class EnemyFigureTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
    }
    EnemyFigure& Figure(const std::string& selector) { return *Object(selector).GetComponent<EnemyFigure>(); }
    engine::Color FirstPartColour(const std::string& selector) {
        // The selector gives the first part of the figure, so which palette colour to expect
        // depends on what the kind draws first: the body for the plant, the accent for the
        // soldier.
        return Object(selector + "/enemy_part").GetComponent<engine::Polygon>()->color;
    }
};

TEST_F(EnemyFigureTest, AMapsEnemyIsDrawnAsItsKindInTheColoursOfItsWorld) {
    // A map made for the test with a single enemy, so the foe that appears is certain.
    Profile().ChallengeMap(MapConfig{"map_t", "试炼之地", 1, 1, 1, 1, 1, 1000, 1000, MapType::人界, {"噬灵藤"}});
    scene->Tick(0.1f);
    EXPECT_EQ(Figure("LevelPanel/enemy_figure").Kind(), "plant");
    EXPECT_EQ(Count("LevelPanel/enemy_figure/enemy_part"), EnemyShapes::Of("plant").size());
    const engine::Color human = FirstPartColour("LevelPanel/enemy_figure");
    EXPECT_EQ(human, EnemyKinds::Shipped().PaletteOf("plant", 0).body);
    // A second map is started over the first, in another world, so the same figure object has to
    // change both its parts and its variant, from 0 to 1.
    Profile().ChallengeMap(MapConfig{"map_t", "云顶", 1, 1, 1, 1, 1, 1000, 1000, MapType::灵界, {"天兵"}});
    scene->Tick(0.1f);
    EXPECT_EQ(Figure("LevelPanel/enemy_figure").Kind(), "soldier");
    EXPECT_EQ(Count("LevelPanel/enemy_figure/enemy_part"), EnemyShapes::Of("soldier").size())
        << "the old figure's parts are gone";
    EXPECT_EQ(FirstPartColour("LevelPanel/enemy_figure"), EnemyKinds::Shipped().PaletteOf("soldier", 1).accent)
        << "the soldier's spear, in the spirit world's variant";
}

TEST_F(EnemyFigureTest, ABossStandsLargerThanAFoeWithAnAuraBehindIt) {
    SetAttack(1000);
    Role().grade = 100;
    auto boss = std::make_shared<ChallengeConfig>(ChallengeConfig{"boss_t", 1000, 50, EnemyConfig{"万毒蛛后", 500, 0}});
    boss->isunlock = true;
    // The lists are replaced before the challenge panel is opened, so that the entry tapped below
    // belongs to this boss.
    Info().challenge_List = {boss};
    Info().all_challenge_List = {};
    Tap("DownPanel/map_Btn");
    Tap("MapPanel/challenge_Btn");
    Tap("ChallengePanel/ChallengePrefab/challenge_Btn");
    scene->Tick(0.1f);
    EXPECT_EQ(Figure("BattleArea/boss_root/enemy_figure").Kind(), "insect");
    EXPECT_TRUE(Active("BattleArea/boss_root/enemy_figure/enemy_aura"));
    // The map battle's figure serves as the measure of an ordinary foe, though no map fight is
    // started here.
    EXPECT_GT(Object("BattleArea/boss_root/enemy_figure").rect.h, Object("LevelPanel/enemy_figure").rect.h);
}

}  // namespace
