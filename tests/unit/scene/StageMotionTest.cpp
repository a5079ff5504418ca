/*
 * Drives the whole game scene through a fight and reads positions, colours and active flags back
 * by object path to check how the stage moves. The fixture opens the map after the boot, and
 * StrikeOnce then starts a fight and halts on the frame of its first strike, storing where both
 * figures stood and the enemy's colour before it. Tests let game time run on from there and
 * compare with those stored values, so StrikeOnce must come before any use of them. Two tests
 * replay the same fight with other frame lengths, since the motion may depend on elapsed time
 * alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/Polygon.h"
#include "game/config/EnemyConfig.h"
#include "game/config/MapConfig.h"
#include "game/panel/panel1/LevelPanel.h"
#include "scene/EnemyFigure.h"
#include "scene/StageMotion.h"
#include "unit/scene/CombatGame.h"

namespace {

class StageMotionTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/map_Btn");
    }
    // A fight whose first strike kills (or not), run up to the frame of that strike.
    void StrikeOnce(bool kills) {
        // With an attack of 1000 the first strike kills; with 1 the enemy stands and the strike is
        // turned aside.
        SetAttack(kills ? 1000 : 1);
        Profile().ChallengeMap(MapConfig{"map_t", "试炼之地", 1, 1, 1, 5, 5, 500, 500, MapType::人界, {"灰毛狼"}});
        Pass(1);  // the first enemy has walked in
        // Both rest positions are taken once the walk-in is over and before any strike moves a
        // figure, so later comparisons see only the strike's motion.
        heroRest = Object("LevelPanel/hero_figure").rect.x;
        enemyRest = Object("LevelPanel/enemy_figure").rect.x;
        Pass(3.0f);
        // The colour is read one tick before the strike, because the flash would already have
        // changed it afterwards.
        colourRest = Part();
        scene->Tick(0.02f);
        ASSERT_TRUE(Profile().GetUserInfo().roleconfig);
    }
    void Pass(float seconds, float frame = 1.0f / 60) {
        // Half a frame of slack rounds to the nearest whole number of frames, so float error in
        // the sum cannot add or drop a tick: 0.05 s at 1/60 gives 3 ticks, and 0.4 s at 0.1 gives
        // 4.
        for (float gone = 0; gone + frame / 2 < seconds; gone += frame) scene->Tick(frame);
    }
    // The enemy's first part's colour.
    engine::Color Part() { return Object("LevelPanel/enemy_figure/enemy_part").GetComponent<engine::Polygon>()->color; }
    float EnemyX() { return Object("LevelPanel/enemy_figure").rect.x; }
    float HeroX() { return Object("LevelPanel/hero_figure").rect.x; }
    float PartY() { return Object("LevelPanel/enemy_figure/enemy_part[4]").rect.y; }

    float heroRest = 0, enemyRest = 0;
    engine::Color colourRest;  // the enemy's first part's before the strike
};

struct KillMoment {
    float seconds;       // after the strike
    bool whitened;       // the hit's flash
    float opacityBelow;  // the enemy's opacity is under this
    float opacityAbove;  // ... and over this
    bool tokensFlying;   // the coin and the experience
    // gtest finds this by argument-dependent lookup when it prints the parameter; 0.05f comes out
    // as At50ms.
    friend void PrintTo(const KillMoment& c, std::ostream* out) {
        *out << "At" << static_cast<int>(c.seconds * 1000) << "ms";
    }
};

class KillMotionTest : public StageMotionTest, public testing::WithParamInterface<KillMoment> {};

TEST_P(KillMotionTest, AKillFlashesTheEnemyThenFadesAndScattersItWhileItsGainsFly) {
    StrikeOnce(true);
    Pass(GetParam().seconds);
    // The flash counts as on while red is more than 0.05 above its value before the strike, so the
    // small margin hides rounding.
    EXPECT_EQ(Part().r > colourRest.r + 0.05f, GetParam().whitened) << GetParam().seconds;
    EXPECT_LT(Part().a, GetParam().opacityBelow);
    EXPECT_GT(Part().a, GetParam().opacityAbove);
    EXPECT_EQ(Active("LevelPanel/reward_coin"), GetParam().tokensFlying);
    EXPECT_EQ(Active("LevelPanel/reward_orb"), GetParam().tokensFlying);
}

INSTANTIATE_TEST_SUITE_P(Moments, KillMotionTest,
                         testing::Values(KillMoment{0.05f, true, 1.01f, 0.99f, true},
                                         KillMoment{0.3f, false, 1.01f, 0.9f, true},
                                         KillMoment{0.7f, false, 0.6f, 0.2f, false},
                                         KillMoment{1.5f, false, 0.01f, -0.01f, false}));

TEST_F(StageMotionTest, TheHeroLungesAtAStrikeAndTheKilledEnemyShakesAndFliesApart) {
    StrikeOnce(true);
    const float partRest = PartY();
    Pass(0.1f);
    EXPECT_GT(HeroX(), heroRest + StageMotion::kLungeReach / 2);
    EXPECT_NE(EnemyX(), enemyRest) << "it shakes";
    // A whole lunge on top of the 0.1 s already passed is sure to outlast it.
    Pass(StageMotion::kLungeSeconds);
    // Equality is exact on purpose: the lunge must end on the very x it left, or small errors
    // would add up over a fight.
    EXPECT_EQ(HeroX(), heroRest);
    Pass(0.5f);
    EXPECT_NE(PartY(), partRest) << "its parts fly apart";
}

TEST_F(StageMotionTest, TheCoinFliesUpToTheBalanceItPays) {
    StrikeOnce(true);
    Pass(0.1f);
    const float early = Object("LevelPanel/reward_coin").rect.y;
    // Together with the 0.1 s above this stops about 0.1 s short of the flight's end, while the
    // coin is still under way.
    Pass(StageMotion::kFlightSeconds - 0.2f);
    const engine::GameObject& coin = Object("LevelPanel/reward_coin");
    EXPECT_LT(coin.rect.y, early);
    EXPECT_LT(coin.rect.y, 0) << "above the stage, in the balances' bar";
}

TEST_F(StageMotionTest, AStrikeTurnedAsideMeetsAWardAndThrowsTheHeroBack) {
    StrikeOnce(false);
    Pass(0.05f);
    ASSERT_TRUE(Active("LevelPanel/ward"));
    const float early = Object("LevelPanel/ward").GetComponent<engine::Polygon>()->color.a;
    // The frame at which the hero is furthest back is not known here, so the smallest x over 20
    // frames, a third of a second, is kept.
    float hindmost = HeroX();
    for (int frame = 0; frame < 20; ++frame) {
        Pass(1.0f / 60);
        hindmost = std::min(hindmost, HeroX());
    }
    EXPECT_LT(hindmost, heroRest) << "thrown back past where it stood";
    EXPECT_LT(Object("LevelPanel/ward").GetComponent<engine::Polygon>()->color.a, early) << "the ward fades";
    EXPECT_EQ(Part(), colourRest) << "no flash, no fading: the enemy stands";
    Pass(StageMotion::kWardSeconds);
    EXPECT_FALSE(Active("LevelPanel/ward"));
    EXPECT_FALSE(Active("LevelPanel/reward_coin"));
}

TEST_F(StageMotionTest, TheNextEnemyWalksInWhenItsRoundBegins) {
    StrikeOnce(true);
    Pass(2.0f);  // the next round has begun
    EXPECT_GT(EnemyX(), enemyRest) << "it comes from the right";
    EXPECT_GT(Part().a, 0.99f);
    // The walk began before this point, so one full walk time more must bring the enemy exactly to
    // its rest position.
    Pass(StageMotion::kWalkSeconds);
    EXPECT_EQ(EnemyX(), enemyRest);
}

// The plate given an enemy in the middle of a round, away from any strike: one of another name
// walks in from the next frame on, one of the same name stands where it is.
struct EnemyArrival {
    const char* name;
    bool walks;
    friend void PrintTo(const EnemyArrival& c, std::ostream* out) { *out << (c.walks ? "AnotherName" : "SameName"); }
};

class EnemyArrivalTest : public StageMotionTest, public testing::WithParamInterface<EnemyArrival> {};

TEST_P(EnemyArrivalTest, AnEnemyOfAnotherNameWalksInTheFrameAfterItComes) {
    StrikeOnce(false);
    Pass(2.0f + StageMotion::kWalkSeconds + 0.1f);  // the next round has come and its enemy stands
    ASSERT_EQ(EnemyX(), enemyRest);
    // Setting the enemy straight on the panel bypasses the round, so a walk can only come from the
    // change of name.
    Object("LevelPanel").GetComponent<LevelPanel>()->SetEnemyConfig(EnemyConfig{GetParam().name, 5, 5});
    // A single tick is enough to tell the cases apart: a walking enemy is still right of its rest
    // position, a standing one is exactly on it.
    scene->Tick(1.0f / 60);
    EXPECT_EQ(EnemyX() > enemyRest, GetParam().walks);
    Pass(StageMotion::kWalkSeconds);
    EXPECT_EQ(EnemyX(), enemyRest);
}

INSTANTIATE_TEST_SUITE_P(Names, EnemyArrivalTest,
                         testing::Values(EnemyArrival{"灰毛狼", false}, EnemyArrival{"赤眼妖狐", true}));

TEST_F(StageMotionTest, TheHeroBreathesBetweenStrikesWithinItsBreath) {
    StrikeOnce(false);
    Pass(1);
    std::set<float> heights;
    for (int frame = 0; frame < 200; ++frame) {
        Pass(StageMotion::kBreathSeconds / 200);
        heights.insert(Object("LevelPanel/hero_figure").rect.y);
    }
    EXPECT_GT(heights.size(), 2u);
    // The lowest and highest points may differ by twice kBreath, once for each side of the middle;
    // more than two distinct heights rule out a mere jump between two poses.
    EXPECT_LE(*heights.rbegin() - *heights.begin(), 2 * StageMotion::kBreath);
}

TEST_F(StageMotionTest, TheBreathStandsAsGameTimeHasItWhereverTheFramesFall) {
    // Frames of a sixtieth and of a seventh of a second reach the same moments: at each of them the
    // hero stands where the breath has it, though the motion poses it only at the breath's steps.
    StrikeOnce(false);
    Pass(1);
    std::vector<float> fine, coarse;
    for (int moment = 0; moment < 40; ++moment) {
        // A seventh of a second in frames of 1/420 takes 60 ticks, where the second run below
        // covers it in one.
        Pass(1.0f / 7, 1.0f / 420);
        fine.push_back(Object("LevelPanel/hero_figure").rect.y);
    }
    // The restart brings back a fresh game, so the taps that SetUp made have to be repeated before
    // the second fight.
    Restart();
    Tap("StartPanel/start_Btn");
    Tap("DownPanel/map_Btn");
    StrikeOnce(false);
    Pass(1);
    for (int moment = 0; moment < 40; ++moment) {
        scene->Tick(1.0f / 7);
        coarse.push_back(Object("LevelPanel/hero_figure").rect.y);
    }
    EXPECT_EQ(fine, coarse);
    EXPECT_GT(std::set<float>(fine.begin(), fine.end()).size(), 2u) << "it breathes";
}

// Walks through one breath in steps of 10 ms. From each time up to the step it is told of, the
// pose must stay the same, and 4 ms past that step it must differ; a caller can therefore skip
// posing until then without missing a change.
TEST(StageMotionBreath, EachStepOfTheBreathIsAskedForAtOrJustBeforeIt) {
    for (float time = 0; time < StageMotion::kBreathSeconds; time += 0.01f) {
        const float step = StageMotion::NextBreathStep(time);
        EXPECT_GE(step, time);
        EXPECT_LT(step - time, StageMotion::kBreathSeconds / 4) << time;
        for (float between = time; between < step; between += 0.001f)
            EXPECT_EQ(StageMotion::Breath(between), StageMotion::Breath(time)) << time << " to " << between;
        EXPECT_NE(StageMotion::Breath(step + 0.004f), StageMotion::Breath(time)) << "a step at " << step;
    }
}

TEST_F(StageMotionTest, MotionFollowsGameTimeWhateverTheFrames) {
    StrikeOnce(true);
    Pass(0.4f, 1.0f / 60);
    const float fine = PartY();
    const engine::Color fineColour = Part();
    Restart();
    Tap("StartPanel/start_Btn");
    Tap("DownPanel/map_Btn");
    StrikeOnce(true);
    // The same 0.4 s takes 4 ticks here and 24 in the first run. The sums differ by float
    // rounding, hence the tolerances below.
    Pass(0.4f, 0.1f);
    EXPECT_NEAR(PartY(), fine, 0.01f);
    EXPECT_NEAR(Part().a, fineColour.a, 0.001f);
}

}  // namespace
