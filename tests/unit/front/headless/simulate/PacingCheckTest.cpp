/*
 * Tests the judges in PacingCheck, which read a ProgressLog and return a list of faults in words,
 * empty when the pacing is right. Small helpers turn hand-written states, purchases or stays on a
 * map into such a log, with times given in game hours and converted to seconds on the way in. A
 * test then passes its targets, a name for the run and the log to one judge, and checks how many
 * faults come back or their exact words. Many cases sit just inside or just outside a limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Application.h"
#include "front/headless/simulate/Milestone.h"
#include "front/headless/simulate/PacingCheck.h"
#include "unit/front/headless/simulate/AttackLog.h"
#include "game/manager/JsonManager.h"

namespace {

// One look at a game: what the judges read.
struct State {
    // The tests fill these fields by position, so their order matters: {10.6, 100, 0, 6} is hour
    // 10.6, level 100, realm 0 and 6 bosses. A field added in the middle would shift the values of
    // the cases below.
    double hours = 0;
    int32_t level = 1;
    // Cast to StateType when the log is built, so it has to be the number of a value in that enum.
    int32_t realm = 0;
    // Bosses already beaten; must not exceed the number in the challenge table, as it is
    // subtracted from that.
    int32_t bosses = 0;
    int32_t floor = 0;
    int64_t gold = 0;
    int64_t diamond = 0;
    int32_t attack = 0;
    // What is left today, not what was used: going from 50 to 10 means 40 were used.
    int32_t refinings = 0;
};

// A log of a game that passed through the states given, spending nothing.
ProgressLog LogOf(const std::vector<State>& states) {
    const size_t total = JsonManager::Instance().ChallengeConfigs().size();
    ProgressLog log;
    for (const State& state : states) {
        // A fresh profile with configs of its own for each state, so a later state cannot change
        // what an earlier one showed.
        UserInfo info;
        info.roleconfig = std::make_shared<RoleConfig>();
        info.roleconfig->grade = state.level;
        info.roleconfig->stateConfig.type = static_cast<StateType>(state.realm);
        info.sectconfig = std::make_shared<SectConfig>();
        info.sectconfig->grade = 1;
        info.sectconfig->refineamount = state.refinings;
        // The profile lists the bosses still to beat, so 3 beaten out of 40 leaves a list of 37.
        info.challenge_List.resize(total - static_cast<size_t>(state.bosses));
        info.endless_index = state.floor;
        info.gold = state.gold;
        info.diamond = state.diamond;
        log.Observe(state.hours * 3600, info, state.attack);
        // The zeros report nothing collected within the decision, so income has to show as a rise
        // in the balance from one state to the next.
        log.Spent(info, 0, 0);
    }
    return log;
}

// A look at a game that also shows the refinings left today, or the attack and the tower floor.
State Refining(double hours, int32_t level, int32_t refinings) {
    // Hours and level go in by position and the other fields keep their defaults.
    State state{hours, level};
    state.refinings = refinings;
    return state;
}

State Striking(double hours, int32_t level, int32_t attack, int32_t floor = 0) {
    State state{hours, level};
    state.attack = attack;
    state.floor = floor;
    return state;
}

// The base limits, which a test copies and extends. Some judges stay silent until their own limit
// is set, and those limits are left out here so that each test switches on what it needs.
PacingTargets Targets() {
    PacingTargets targets;
    targets.hours = 720;
    // Level 50 has to fall between 2 and 4 game hours.
    targets.windows = {{Milestone::Parse("level 50"), 2, 4}};
    targets.mostBossesInAnHour = 5;
    targets.mostFloorsInAnHour = 20;
    targets.mostHoursOfIncomeHeld = 24;
    targets.longestQuietShare = 0.25;
    targets.idleLevel = 100;
    targets.idleSlowdown = 3;
    return targets;
}

// A judge's case over two game days: what the player did, and the faults the judge must name.
struct DayCase {
    std::string what;
    std::vector<State> states;
    std::vector<std::string> faults;
};

class PacingCheckTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before the reset, so that tables read afterwards come from these assets.
        engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR);
        JsonManager::Reset();
    }
};

// The window is 2 to 4 hours, with the lower edge included. A run that never reaches level 50 is
// at fault if it ends at 3 h, inside the window, but not at 1 h, before the window opens.
TEST_F(PacingCheckTest, AMilestoneMustFallInsideItsWindow) {
    struct Case {
        double reached;  // when level 50 falls; 0 for never
        double played;
        size_t faults;
        const char* says;
    } cases[] = {
        {3, 10, 0, ""},
        {2, 10, 0, ""},
        {5, 10, 1, "level 50 at 5.0 h, outside its window"},
        {1.5, 10, 1, "level 50 at 1.5 h, outside its window"},
        {0, 10, 1, "level 50 never reached in 10.0 h"},
        {0, 3, 1, "the run ends inside it"},
        {0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<State> states = {{0, 1}};
        if (c.reached > 0) states.push_back({c.reached, 50});
        const auto faults = PacingCheck::Windows(Targets(), "seed 1", LogOf(states), c.played);
        ASSERT_EQ(faults.size(), c.faults) << c.reached << " in " << c.played;
        // With no fault expected the list is empty and has no first entry to read.
        if (c.faults) {
            EXPECT_NE(faults[0].find(c.says), std::string::npos) << faults[0];
        }
    }
}

TEST_F(PacingCheckTest, BossesFallOneByOne) {
    std::vector<State> fiveInAnHour = {{0, 100}};
    // Bosses fall at 10.1 to 10.5 h, five within the hour and so exactly the limit; the sixth at
    // 10.6 h breaks it.
    for (int i = 1; i <= 5; ++i) fiveInAnHour.push_back({10 + i * 0.1, 100, 0, i});
    EXPECT_TRUE(PacingCheck::Bosses(Targets(), "seed 1", LogOf(fiveInAnHour), 20).empty());
    std::vector<State> six = fiveInAnHour;
    six.push_back({10.6, 100, 0, 6});
    const auto faults = PacingCheck::Bosses(Targets(), "seed 1", LogOf(six), 20);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("6 bosses fall within an hour"), std::string::npos) << faults[0];
}

TEST_F(PacingCheckTest, TheCapComesAfterTheLastBoss) {
    // Three bosses at once stay under the hourly limit of 5, so the single fault comes from
    // standing at level 300 with bosses still unbeaten.
    const auto faults = PacingCheck::Bosses(Targets(), "seed 1", LogOf({{0, 1}, {100, 300, 0, 3}}), 200);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("with 3 of 40 bosses beaten"), std::string::npos) << faults[0];
}

TEST_F(PacingCheckTest, TheTowerClimbsSteadilyAfterItsFirstHour) {
    // Thirty floors in the first hour of climbing are the first rush; thirty-one in a later hour
    // (floors 2 to 32) are not.
    const ProgressLog rush = LogOf({{0, 50}, {5, 50, 0, 0, 1}, {5.5, 50, 0, 0, 30}, {8, 50, 0, 0, 40}});
    EXPECT_TRUE(PacingCheck::Tower(Targets(), "seed 1", rush).empty());
    // Floor 2 is itself reached at 8 h, so it counts along with 3 to 32, which makes 31 floors in
    // half an hour against 20 allowed.
    const ProgressLog wall = LogOf({{0, 50}, {5, 50, 0, 0, 1}, {8, 50, 0, 0, 2}, {8.5, 50, 0, 0, 32}});
    const auto faults = PacingCheck::Tower(Targets(), "seed 1", wall);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("31 tower floors"), std::string::npos) << faults[0];
}

TEST_F(PacingCheckTest, MapGatesOpenWithTheirRealm) {
    // Level 150 comes at 10 h but realm 13 only at 20 h. The last argument of Gates is the lag
    // allowed in hours: ten hours late is a fault at 0 and passes at 24.
    const ProgressLog late = LogOf({{0, 1}, {10, 150}, {20, 150, 13}});
    EXPECT_EQ(PacingCheck::Gates("seed 1", late, 0).size(), 1u);
    EXPECT_TRUE(PacingCheck::Gates("seed 1", late, 24).empty());
    EXPECT_TRUE(PacingCheck::Gates("seed 1", LogOf({{0, 1}, {9, 140, 13}, {10, 150, 13}}), 0).empty());
}

TEST_F(PacingCheckTest, GoldMustNotPileUpPastADayOfIncome) {
    // Income stops at day 2 while the gold stays held.
    std::vector<State> states;
    for (int hour = 0; hour <= 72; ++hour)
        states.push_back({double(hour), 10, 0, 0, 0, hour <= 48 ? hour * 100'000 : 4'800'000});
    const auto faults = PacingCheck::Hoard(Targets(), "seed 1", LogOf(states));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("gold held 4800000"), std::string::npos) << faults[0];
    // Less than the dearest purchase is no pile, with no income or with some.
    std::vector<State> spent;
    for (int hour = 0; hour <= 72; ++hour) spent.push_back({double(hour), 10, 0, 0, 0, 100, 100});
    EXPECT_TRUE(PacingCheck::Hoard(Targets(), "seed 1", LogOf(spent)).empty());
}

// Diamonds a decision collects (the sign-in, a boss's prize) and spends before it ends never
// show in the balance between decisions, but they are income all the same: 500 held against
// 1,000 collected a day is no pile, against nothing collected it is.
TEST_F(PacingCheckTest, WhatADecisionCollectsCountsAsIncome) {
    // Builds the same three days each time, with 500 diamonds held at every hour; only the amount
    // collected within each decision differs between the two calls.
    const auto held = [](int64_t collectedEachDecision) {
        ProgressLog log;
        for (int hour = 0; hour <= 72; ++hour) {
            UserInfo info;
            info.roleconfig = std::make_shared<RoleConfig>();
            info.sectconfig = std::make_shared<SectConfig>();
            info.sectconfig->grade = 1;
            info.challenge_List.resize(JsonManager::Instance().ChallengeConfigs().size());
            info.diamond = 500;
            log.Observe(hour * 3600.0, info, 0);
            log.Spent(info, 0, collectedEachDecision);
        }
        return PacingCheck::Hoard(Targets(), "seed 1", log);
    };
    // Integer division gives 41 + 1 = 42 an hour, or 1,008 a day, just over the 1,000 meant. The
    // 500 held are then about half a day's income.
    EXPECT_TRUE(held(1'000 / 24 + 1).empty());
    const auto faults = held(0);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("diamonds held 500"), std::string::npos) << faults[0];
}

TEST_F(PacingCheckTest, NoLongQuietStretches) {
    const ProgressLog lively = LogOf({{0, 1}, {1, 10}, {1.2, 20}, {1.5, 30}, {1.9, 40}});
    // The quiet allowed is a quarter of the run. For 2 h that is half an hour, and the steps from
    // 1 h on are at most 0.4 h apart.
    EXPECT_TRUE(PacingCheck::Quiet(Targets(), "seed 1", lively, 2).empty());
    // The same log in a 4 h run allows one hour, but nothing happens from 1.9 h to the end, which
    // is 2.1 h.
    const auto faults = PacingCheck::Quiet(Targets(), "seed 1", lively, 4);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("no milestone from"), std::string::npos) << faults[0];
}

// A log of purchases, each made at the game hours given and raising the attack as given.
ProgressLog BoughtAt(const std::vector<std::tuple<double, std::string, double>>& purchases) {
    ProgressLog log;
    // Each purchase is a call of its own with a list of one; a factor of 1 leaves the attack as it
    // was.
    for (const auto& [hours, kind, factor] : purchases) log.Bought(hours * 3600, {{kind, factor}});
    return log;
}

TEST_F(PacingCheckTest, EveryKindOfPurchaseIsTheBestBuyForAWhile) {
    // By whole game hours, 被动 is bought in hours 0, 0, 1 and 宗门 in hour 2, so they count 2 hours
    // and 1 hour as the best buy.
    const ProgressLog log = BoughtAt({{0.1, "被动", 1}, {0.9, "被动", 1}, {1.5, "被动", 1}, {2.5, "宗门", 1}});
    EXPECT_TRUE(PacingCheck::Purchases(Targets(), "seed 1", log, {"被动", "宗门"}).empty());
    // Kinds never bought share one fault and are named in the order they were asked for.
    EXPECT_EQ(PacingCheck::Purchases(Targets(), "seed 1", log, {"被动", "宗门", "洞府", "法宝"}),
              std::vector<std::string>{"seed 1: never worth buying: 洞府, 法宝"});
    PacingTargets targets = Targets();
    targets.leastHoursBuyingEachKind = 2;
    // Two purchases within one game hour are one hour of being the best buy.
    EXPECT_EQ(PacingCheck::Purchases(targets, "seed 1", log, {"被动", "宗门"}),
              std::vector<std::string>{"seed 1: the best buy in fewer than 2 game hours: 宗门 1 h"});
}

TEST_F(PacingCheckTest, NoSinglePurchaseMultipliesTheAttackPastItsLimit) {
    PacingTargets targets = Targets();
    // A thirtyfold raise draws no fault here, since the base targets carry no limit for it.
    EXPECT_TRUE(PacingCheck::PurchaseRaises(targets, "seed 1", BoughtAt({{1, "商店:精灵", 30}})).empty())
        << "judged only when the targets name a limit";
    targets.mostAttackGrowthInOnePurchase = 1.5;
    struct Case {
        std::string what;
        ProgressLog log;
        size_t faults;
    };
    // A raise of exactly 1.5 is still allowed. The thirtyfold one at 0.05 h is three minutes into
    // the game and excused, while 1.8 at 3 h is not.
    const std::vector<Case> cases = {
        {"small steps", BoughtAt({{1, "被动", 1.1}, {2, "商店:武器", 1.5}}), 0},
        {"a jackpot in the first minutes", BoughtAt({{0.05, "商店:精灵", 30}}), 0},
        {"a jackpot later", BoughtAt({{1, "被动", 1.1}, {3, "商店:精灵", 1.8}}), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PacingCheck::PurchaseRaises(targets, "seed 1", c.log).size(), c.faults) << c.what;
    EXPECT_EQ(PacingCheck::PurchaseRaises(targets, "seed 1", cases[2].log),
              std::vector<std::string>{"seed 1: one 商店:精灵 at 3.0 h multiplies the attack by 1.80 (at most 1.50)"});
}

TEST_F(PacingCheckTest, TheRealmRisesWithinEveryDayNotOnlyAtTheRestart) {
    PacingTargets targets = Targets();
    targets.realmRisesWithinEveryDay = true;
    // Day 2 runs from hour 24 to 48. A rise at 30 h counts for it; one at 24.2 h, twelve minutes
    // in, falls in the restart's hour and does not.
    const std::vector<DayCase> cases = {
        {"every day", {{0, 1, 0}, {5, 20, 1}, {30, 40, 2}}, {}},
        {"only at the restart",
         {{0, 1, 0}, {5, 20, 1}, {24.2, 40, 2}},
         {"seed 1: the realm stays at 1 through day 2 but for the restart's hour"}},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(PacingCheck::RealmDays(targets, "seed 1", LogOf(c.states), 48), c.faults) << c.what;
    // The failing log from above, judged with the base targets.
    EXPECT_TRUE(PacingCheck::RealmDays(Targets(), "seed 1", LogOf(cases[1].states), 48).empty())
        << "judged only when the targets ask";
}

TEST_F(PacingCheckTest, TheDailyRefiningsAreUsedEveryDayOnceTheSectIsOpen) {
    PacingTargets targets = Targets();
    targets.leastRefiningsUsedEachDay = 25;
    // Use is the fall within a day: 50 to 10 is 40 used, and the return to 50 at hour 24 starts a
    // new count. On day 2 of the last case 50 to 40 is only 10, under the 25 asked. Day 1 at level
    // 1 is excused, as the sect is not open yet.
    const std::vector<DayCase> cases = {
        {"used", {Refining(0, 20, 50), Refining(2, 20, 10), Refining(24, 30, 50), Refining(30, 30, 0)}, {}},
        {"before the sect opens", {Refining(0, 1, 50), Refining(24, 30, 50), Refining(30, 30, 0)}, {}},
        {"left",
         {Refining(0, 20, 50), Refining(2, 20, 10), Refining(24, 30, 50), Refining(30, 30, 40)},
         {"seed 1: only 10 refinings used on day 2 (at least 25)"}},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(PacingCheck::Refinings(targets, "seed 1", LogOf(c.states), 48), c.faults) << c.what;
}

TEST_F(PacingCheckTest, AfterItsLevelSomethingImprovesEveryDay) {
    PacingTargets targets = Targets();
    targets.dailyGainFromLevel = 300;
    // Level 300 falls at 10 h, so day 2, hours 24 to 48, is the first full day judged. Either sign
    // of progress is enough: the attack going from 100 to 120, or one tower floor at 30 h.
    const std::vector<DayCase> cases = {
        {"the attack grows", {{0, 1}, Striking(10, 300, 100), Striking(25, 300, 100), Striking(47, 300, 120)}, {}},
        {"a tower floor", {{0, 1}, Striking(10, 300, 100), Striking(30, 300, 100, 1), Striking(47, 300, 100, 1)}, {}},
        {"nothing",
         {{0, 1}, Striking(10, 300, 100), Striking(25, 300, 100), Striking(47, 300, 100)},
         {"seed 1: nothing improves on day 2, after level 300 at 10.0 h"}},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(PacingCheck::LateDays(targets, "seed 1", LogOf(c.states), 48), c.faults) << c.what;
}

TEST_F(PacingCheckTest, IdlePlayIsAtLeastThreeTimesSlower) {
    const ProgressLog spend = LogOf({{0, 1}, {10, 100}});
    // Spending reaches level 100 at 10 h, so at three times slower idle play may not get there
    // before 30 h; 20 h is too soon.
    EXPECT_EQ(PacingCheck::Idle(Targets(), "seed 1", spend, LogOf({{0, 1}, {20, 100}}), 30).size(), 1u);
    // Idle play that stands at level 90 when the 30 h run ends has not reached the level at all,
    // which also passes.
    EXPECT_TRUE(PacingCheck::Idle(Targets(), "seed 1", spend, LogOf({{0, 1}, {29, 90}}), 30).empty());
}

TEST_F(PacingCheckTest, TheCasualPlayerReachesItsLevelInTime) {
    PacingTargets targets = Targets();
    targets.casualLevel = 50;
    targets.casualHours = 168;
    struct Case {
        std::string what;
        std::vector<State> states;
        double played;
        size_t faults;
    };
    // The deadline is 168 h. Reaching level 50 at 170 h counts as a miss, like not reaching it,
    // but a run that ends at 60 h cannot be judged yet.
    const std::vector<Case> cases = {
        {"in time", {{0, 1}, {100, 50}}, 168, 0},
        {"late", {{0, 1}, {100, 40}, {170, 50}}, 168, 1},
        {"never in a week", {{0, 1}, {160, 44}}, 168, 1},
        {"the run ends before the week", {{0, 1}, {50, 30}}, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PacingCheck::Casual(targets, "seed 1", LogOf(c.states), c.played).size(), c.faults) << c.what;
}

TEST_F(PacingCheckTest, WithoutRestartsTheLevelKeepsRising) {
    // Level 60 holds from 2 h to 12 h, ten of the run's twelve hours, and the one level gained at
    // the end does not excuse it. In the passing log below the longest wait is 4 h.
    const ProgressLog stuck = LogOf({{0, 1}, {2, 60}, {9, 60}, {12, 61}});
    const auto faults = PacingCheck::Steady("seed 1", stuck, 12);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("the level stays at 60"), std::string::npos) << faults[0];
    EXPECT_TRUE(PacingCheck::Steady("seed 1", LogOf({{0, 1}, {2, 60}, {6, 70}, {10, 80}, {12, 90}}), 12).empty());
}

// A log of a player who fought on each place for the hours given, one after the other.
ProgressLog FoughtOn(const std::vector<std::pair<std::string, double>>& places) {
    ProgressLog log;
    double seconds = 0;
    for (const auto& [place, hours] : places) {
        log.FightsOn(seconds, place);
        // Each stay starts where the one before it ended, so there are no gaps between places.
        seconds += hours * 3600;
    }
    // The empty name ends the last stay; without it that place would have a start but no end to
    // measure.
    log.FightsOn(seconds, "");
    return log;
}

TEST_F(PacingCheckTest, EveryMapIsTheBestPlaceForAWhileInTheOrderOfTheTable) {
    std::vector<std::pair<std::string, double>> everyMap;
    // Taken from the table, so the cases follow its names and order. Each map gets 2.5 h, above
    // the 2 h asked below.
    for (const MapConfig& map : JsonManager::Instance().MapConfigs()) everyMap.push_back({map.name.value_or(""), 2.5});
    // The cases below use the first three entries, so a shorter table has to stop the test here.
    ASSERT_GE(everyMap.size(), 3u);
    struct Case {
        std::string what;
        std::vector<std::pair<std::string, double>> places;
        std::vector<std::string> faults;
    };
    auto brief = everyMap;
    // Half an hour is the "30 min" in the fault expected below.
    brief[1].second = 0.5;
    auto skipped = everyMap;
    skipped.erase(skipped.begin() + 2);
    auto backwards = everyMap;
    // Both maps keep their 2.5 h, so the order is the one thing wrong and a single fault is
    // expected.
    std::swap(backwards[0], backwards[1]);
    auto withTower = everyMap;
    // The tower is not a map of the table, so a stay there neither breaks the order nor draws a
    // fault of its own.
    withTower.insert(withTower.begin() + 1, {ProgressLog::TOWER, 3});
    const std::vector<Case> cases = {
        {"each in turn", everyMap, {}},
        {"the tower between maps", withTower, {}},
        {"one too briefly", brief, {everyMap[1].first + " is the best map for 30 min, under 2.0 h"}},
        {"one never", skipped, {everyMap[2].first + " is the best map for 0 min, under 2.0 h"}},
        {"out of order", backwards, {"the player goes to " + everyMap[0].first + " after " + everyMap[1].first}},
    };
    PacingTargets targets = Targets();
    targets.leastHoursOnEachMap = 2;
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        // The judge puts the run's name in front of each fault, so the cases can leave it out.
        for (const std::string& fault : c.faults) expected.push_back("seed 1: " + fault);
        EXPECT_EQ(PacingCheck::Maps(targets, "seed 1", FoughtOn(c.places)), expected) << c.what;
    }
}

TEST_F(PacingCheckTest, EachWorldsFirstMapIsWorthItsGateWithinItsHours) {
    PacingTargets targets = Targets();
    targets.firstMapOfAWorldWithinHours = 24;
    std::string first;
    for (const MapConfig& map : JsonManager::Instance().MapConfigs())
        if (map.type == MapType::灵界 && first.empty()) first = map.name.value_or("");
    ASSERT_FALSE(first.empty());
    struct Case {
        std::string what;
        double foughtAt;  // 0 for never
        double played;
        size_t faults;
    };
    // The gate opens at 72 h, when both realm and level are there, so the map is due by 96 h. A
    // fight at 80 h is in time and one at 120 h is two days after the gate. A run that ends at 90
    // h stops before the deadline and is not at fault.
    const std::vector<Case> cases = {
        {"within a day of the gate", 80, 200, 0},
        {"two days late", 120, 200, 1},
        {"never, in a long run", 0, 200, 1},
        {"not yet, the run ends first", 0, 90, 0},
    };
    for (const Case& c : cases) {
        // The realm the gate asks for at 70 h, its level at 72 h.
        ProgressLog log = LogOf({{0, 1, 0}, {70, 140, 13}, {72, 150, 13}});
        // Zero leaves the map out of the log, which stands for a player who never fights there.
        if (c.foughtAt > 0) log.FightsOn(c.foughtAt * 3600, first);
        const auto faults = PacingCheck::WorldGates(targets, "seed 1", log, c.played);
        EXPECT_EQ(faults.size(), c.faults) << c.what;
        if (c.what == "two days late") {
            EXPECT_EQ(faults,
                      std::vector<std::string>{"seed 1: " + first +
                                               " opens at 3.0 d and is first the best at 5.0 d (within 24.0 h)"});
        }
    }
    EXPECT_TRUE(PacingCheck::WorldGates(Targets(), "seed 1", LogOf({{0, 1, 0}, {72, 150, 13}}), 200).empty())
        << "judged only when the targets name the hours";
}

TEST_F(PacingCheckTest, TheAttackMayNotMoreThanDoubleInHalfAnHour) {
    PacingTargets targets = Targets();
    targets.mostAttackGrowthInHalfAnHour = 2;
    // The attack doubles in each half hour, which is exactly the limit and still allowed.
    EXPECT_TRUE(PacingCheck::Jumps(targets, "seed 1", AttackLog({{0.5, 100}, {1.0, 200}, {1.5, 400}})).empty());
    // The rise is measured over half an hour and not between neighbouring looks: 100 at 0.5 h to
    // 250 at 1.0 h is 2.50 times.
    const auto faults = PacingCheck::Jumps(targets, "seed 1", AttackLog({{0.5, 100}, {0.75, 100}, {1.0, 250}}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("grows 2.50 times in the half hour to 1.0 h"), std::string::npos) << faults[0];
}

TEST_F(PacingCheckTest, MilestonesAreNamedAsTheTableAndTheTargetsName) {
    const Milestone shop = Milestone::Parse("shop 武器 10");
    EXPECT_EQ(shop.kind, ProgressLog::Kind::Shop);
    EXPECT_EQ(shop.shop, "武器");
    EXPECT_EQ(shop.value, 10);
    EXPECT_EQ(Milestone::Parse("floor 150").kind, ProgressLog::Kind::Floor);
    // In turn: nothing at all, no number, a number in words, an unknown kind, and words left over
    // after the number.
    for (const char* wrong : {"", "level", "level ten", "height 10", "level 10 more"})
        EXPECT_THROW(Milestone::Parse(wrong), std::invalid_argument) << wrong;
    // Each name the table gives has to parse, and give the same name back.
    for (const Milestone& row : Milestone::TableRows()) EXPECT_EQ(Milestone::Parse(row.name).name, row.name);
}

TEST_F(PacingCheckTest, TheShippedTargetsLoad) {
    const PacingTargets targets = PacingTargets::Load(std::filesystem::path(XIUXIAN_ASSETS_DIR) / "pacing.json");
    EXPECT_EQ(targets.seeds.size(), 3u);
    EXPECT_FALSE(targets.windows.empty());
    // The planned run has to last until the last listed window closes, since a run that ends
    // inside a window is a fault by itself.
    EXPECT_GE(targets.hours, targets.windows.back().toHours);
}

}  // namespace
