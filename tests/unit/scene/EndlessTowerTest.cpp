/*
 * Plays the endless tower by moving the game clock and reads the outcome from the panel, the
 * profile and the floating messages. An attempt strikes once, just after four seconds, shows its
 * report until six, and then begins again from zero on the floor the profile holds. The tests fix
 * the damage by setting the attack and seeding the next roll right before the tick that strikes.
 * They write the floor straight into the profile before opening the tower, which loads its entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <ostream>

#include "game/manager/JsonManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "unit/scene/CombatGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EndlessTowerTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/map_Btn");
        Role().grade = 50;
        // Starting from zero lets a test read what a fight paid directly from this field.
        Role().nowep = 0;
        Role().ep = 1'000'000'000;
    }

    EndlessPanel& Tower() { return *UIManager::Instance()->endlessPanel; }
    // The tower button, as the player opens the tower.
    void OpenTower() { Tap("MapPanel/yao_Btn"); }
    std::string Report() { return TextOf("EndlessPanel/fight_Txt"); }
    static const EnemyConfig& Entry(size_t index) { return JsonManager::Instance().EndlessConfigs().at(index); }
};

TEST_F(EndlessTowerTest, ANewGameStartsOnFloorZeroAgainstTheFirstEntry) {
    OpenTower();
    EXPECT_EQ(TextOf("EndlessPanel/level_Txt"), "第0层");
    EXPECT_EQ(TextOf("EndlessPanel/enemy_name_Txt"), Entry(0).name.value_or(""));
    EXPECT_EQ(TextOf("EndlessPanel/enemy_hp_Txt"), "生命:" + std::to_string(Entry(0).hp));
    EXPECT_EQ(GaugeOf("EndlessPanel/hp_scrollbar"), 1.0f);
}

// A saved floor, the table entry it must meet and the hit points added to that entry. PrintTo
// names the floor when a case is reported.
struct FloorCase {
    int32_t floor;
    size_t entry;
    int32_t extraHp;
    friend void PrintTo(const FloorCase& c, std::ostream* out) { *out << "Floor" << c.floor; }
};

class TowerFloorTest : public EndlessTowerTest, public testing::WithParamInterface<FloorCase> {};

TEST_P(TowerFloorTest, AFloorMeetsItsEntryOfTheFiftyCycleWithFiftyThousandMorePerCycle) {
    const auto [floor, entry, extraHp] = GetParam();
    // Taken before the tower opens, so that the last check can tell whether the bonus leaked into
    // the table.
    const int32_t tableHp = Entry(entry).hp;
    Info().endless_index = floor;
    // The second opening would show a bonus added on top of the first one. Floor 149 gives entry
    // 149 % 50 = 49 and 149 / 50 = 2 full cycles, so 100000 more hit points both times.
    for (int attempt = 0; attempt < 2; ++attempt) {
        OpenTower();
        EXPECT_EQ(TextOf("EndlessPanel/level_Txt"), "第" + std::to_string(floor) + "层");
        EXPECT_EQ(Tower().GetEnemyConfig().name, Entry(entry).name);
        EXPECT_EQ(Tower().GetEnemyConfig().ep, Entry(entry).ep);
        EXPECT_EQ(Tower().GetEnemyConfig().hp, tableHp + extraHp) << "attempt " << attempt;
        EXPECT_EQ(TextOf("EndlessPanel/enemy_hp_Txt"), "生命:" + std::to_string(tableHp + extraHp));
    }
    EXPECT_EQ(Entry(entry).hp, tableHp) << "the table keeps its own hit points";
}

// The floors sit on both sides of the cycle's edges: 49 is the last without a bonus, and 50
// returns to entry 0 with the first.
INSTANTIATE_TEST_SUITE_P(Floors, TowerFloorTest,
                         testing::Values(FloorCase{7, 7, 0}, FloorCase{49, 49, 0}, FloorCase{50, 0, 50000},
                                         FloorCase{99, 49, 50000}, FloorCase{149, 49, 100000},
                                         FloorCase{150, 0, 150000}));

TEST_F(EndlessTowerTest, AKillPaysTheEntrysExperienceAndAHundredDiamondsAndClimbsAFloor) {
    SetAttack(2'000'000'000);
    Info().endless_index = 7;
    OpenTower();
    const std::string enemy = Entry(7).name.value_or("");
    const int32_t ep = Entry(7).ep;
    // Exactly four seconds are not enough for the strike; the small tick after the seeding crosses
    // the limit.
    scene->Tick(4.0f);
    EXPECT_EQ(Report(), "");
    // Seeded after the long tick, so that nothing drawn during it can use up the roll. The damage
    // is attack plus roll, 2000000000 + 3, which still fits 32 bits.
    NextRollIs(3);
    scene->Tick(0.01f);
    EXPECT_EQ(Report(), "<color=yellow>战报:</color>\n" + Role().name.value_or("") + "造成伤害2000000003,击杀了" +
                            enemy + "\n挑战成功\n<color=green>收获:</color>\n经验+" + std::to_string(ep) +
                            "\n钻石+100");
    EXPECT_EQ(TextOf("EndlessPanel/enemy_hp_Txt"), "生命:0");
    EXPECT_EQ(GaugeOf("EndlessPanel/hp_scrollbar"), 0.0f);
    EXPECT_EQ(Profile().Diamond(), 100);
    EXPECT_EQ(Role().nowep, ep);
    // The profile has already climbed, while the label below keeps the fought floor until the next
    // attempt loads.
    EXPECT_EQ(Profile().Endless_Index(), 8);
    EXPECT_THAT(Messages(), ElementsAre("钻石+100"));
    EXPECT_EQ(TextOf("EndlessPanel/level_Txt"), "第7层") << "the next floor comes with the next attempt";
    scene->Tick(2.0f);
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(TextOf("EndlessPanel/level_Txt"), "第8层");
    EXPECT_EQ(TextOf("EndlessPanel/enemy_name_Txt"), Entry(8).name.value_or(""));
    EXPECT_EQ(Tower().Timer(), 0.0f);
}

TEST_F(EndlessTowerTest, AnyThirtyTwoBitFloorFromASaveMeetsAnEntryOfTheCycle) {
    const struct {
        int32_t floor;
        // A negative remainder is brought back into the cycle: -1 gives 49, and INT32_MIN leaves
        // -48, which plus 50 is 2. INT32_MAX leaves 47.
        size_t entry;
    } floors[] = {{-1, 49}, {-50, 0}, {-51, 49}, {INT32_MIN, 2}, {INT32_MAX, 47}};
    for (const auto& [floor, entry] : floors) {
        SCOPED_TRACE(floor);
        Info().endless_index = floor;
        OpenTower();
        EXPECT_EQ(Tower().GetEnemyConfig().name, Entry(entry).name);
    }
}

TEST_F(EndlessTowerTest, AWinOnTheHighestFloorWrapsAndTheTowerGoesOn) {
    SetAttack(2'000'000'000);
    Info().endless_index = INT32_MAX;
    OpenTower();
    NextRollIs(3);
    scene->Tick(4.01f);
    // One floor above the largest 32-bit value is the smallest one, which meets entry 2 as in the
    // test before.
    EXPECT_EQ(Profile().Endless_Index(), INT32_MIN);
    scene->Tick(2.0f);
    EXPECT_EQ(TextOf("EndlessPanel/level_Txt"), "第" + std::to_string(INT32_MIN) + "层");
    EXPECT_EQ(TextOf("EndlessPanel/enemy_name_Txt"), Entry(2).name.value_or(""));
}

TEST_F(EndlessTowerTest, AFailureRetriesTheSameFloorEverySixSecondsAndEarnsNothing) {
    Info().endless_index = 3;
    SetAttack(0);
    const int32_t hp = Entry(3).hp;
    // The damage will be 0 + 9, so the enemy needs more than nine hit points for the attempt to
    // fail.
    ASSERT_GT(hp, 9);
    OpenTower();
    for (int attempt = 0; attempt < 3; ++attempt) {
        scene->Tick(4.0f);
        EXPECT_EQ(Report(), "");
        NextRollIs(9);
        scene->Tick(0.01f);
        EXPECT_EQ(Report(), "<color=yellow>战报:</color>\n" + Role().name.value_or("") + "造成伤害9,伤害少于" +
                                Entry(3).name.value_or("") + "的生命值\n挑战失败");
        EXPECT_EQ(TextOf("EndlessPanel/enemy_hp_Txt"), "生命:" + std::to_string(hp - 9) + "/" + std::to_string(hp));
        EXPECT_FLOAT_EQ(GaugeOf("EndlessPanel/hp_scrollbar"), static_cast<float>(hp - 9) / hp);
        // The attempt is now 5.99 seconds old and the report still shows; the next 0.02 takes it
        // past six and clears it.
        scene->Tick(1.98f);
        EXPECT_NE(Report(), "");
        scene->Tick(0.02f);
        EXPECT_EQ(Report(), "") << "attempt " << attempt;
        // The hundredth of a second beyond six is dropped, so the timings of the next round hold
        // unchanged.
        EXPECT_EQ(Tower().Timer(), 0.0f) << "each attempt starts from nothing";
        EXPECT_EQ(TextOf("EndlessPanel/level_Txt"), "第3层");
        EXPECT_EQ(TextOf("EndlessPanel/enemy_hp_Txt"), "生命:" + std::to_string(hp));
    }
    EXPECT_EQ(Profile().Endless_Index(), 3);
    EXPECT_EQ(Profile().Diamond(), 0);
    EXPECT_EQ(Role().nowep, 0);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(EndlessTowerTest, OpeningTheTowerAgainRestartsTheAttemptWithTheFourSecondWait) {
    SetAttack(0);
    OpenTower();
    scene->Tick(3.5f);
    OpenTower();
    EXPECT_EQ(Tower().Timer(), 0.0f);
    // Seven seconds after the first opening but 3.5 after the second, so a timer that had kept
    // running would already have struck.
    scene->Tick(3.5f);
    EXPECT_EQ(Report(), "");
    scene->Tick(0.51f);
    EXPECT_NE(Report(), "");
}

}  // namespace
