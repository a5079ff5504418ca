/*
 * Pins the growth arithmetic of the game's config records: experience and levels, attack sums,
 * upgrade prices, random rolls, constructor arguments and the gold that takes a cave to its cap.
 * The tests fill the fields a rule reads, call the rule and compare the changed fields or the
 * result with worked numbers. Many rules change the record in place, so the order of calls on one
 * object matters. The tests that draw repeatedly seed engine::Random first to make their runs
 * repeatable.
 */
#include <gtest/gtest.h>

#include <climits>

#include <set>

#include "engine/Random.h"
#include "game/config/CaveConfig.h"
#include "game/config/EnemyConfig.h"
#include "game/config/EquipmentConfig.h"
#include "game/config/MagicConfig.h"
#include "game/config/MapConfig.h"
#include "game/config/RoleConfig.h"
#include "game/config/SectConfig.h"
#include "game/config/ShopConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/SpiritConfig.h"

TEST(ExperienceTest, OneAmountClimbsSeveralLevelsWithTheRequirementOfEachNewLevel) {
    RoleConfig role;
    role.grade = 2;
    role.ep = 100;
    role.maxgrade = 300;
    // 250 - 100 leaves 150 at level 3, which asks 23·1 + 100 = 123; 150 - 123 leaves 27 at level
    // 4, which asks 23·4 + 100 = 192, so the climb stops there.
    role.AddEp(250);
    EXPECT_EQ(role.grade, 4);
    EXPECT_EQ(role.nowep, 27);
    EXPECT_EQ(role.ep, 192);
}

TEST(ExperienceTest, RequirementOnReachingALevelFollowsTheLadder) {
    // From level 1 the table's requirement is spent; each level reached then asks 23·(L−2)²+100.
    const struct {
        int32_t reached;
        int64_t next;
    } ladder[] = {{2, 100}, {3, 123}, {4, 192}, {5, 307}, {10, 1572}, {50, 53092}, {100, 220992}};
    for (const auto& step : ladder) {
        RoleConfig role;
        // Starting one level below with a requirement of 1 and adding 1 gains exactly one level
        // with nothing left over. For level 10 the next requirement is 23·8² + 100 = 1572.
        role.grade = step.reached - 1;
        role.ep = 1;
        role.maxgrade = 300;
        role.AddEp(1);
        EXPECT_EQ(role.grade, step.reached);
        EXPECT_EQ(role.ep, step.next) << "reaching level " << step.reached;
    }
}

TEST(ExperienceTest, AtTheLevelCapNothingIsAdded) {
    RoleConfig role;
    role.grade = 300;
    role.maxgrade = 300;
    role.nowep = 40;
    role.ep = 100;
    // The amount would cover the requirement many times over, yet it is dropped and not stored:
    // nowep stays at 40.
    role.AddEp(1000000);
    EXPECT_EQ(role.nowep, 40);
    EXPECT_EQ(role.grade, 300);
}

TEST(ExperienceTest, ReachingTheCapKeepsTheLeftoverEvenAboveTheRequirement) {
    RoleConfig role;
    role.grade = 9;
    role.maxgrade = 10;
    role.ep = 100;
    // 5000 - 100 leaves 4900 at level 10, where the cap ends the climb although only 1572 is
    // asked. The second call finds the role at its cap and adds nothing.
    role.AddEp(5000);
    EXPECT_EQ(role.grade, 10);
    EXPECT_EQ(role.nowep, 4900);
    EXPECT_EQ(role.ep, 23 * 8 * 8 + 100);
    role.AddEp(5000);
    EXPECT_EQ(role.nowep, 4900);
}

TEST(ExperienceTest, ANegativeAmountLowersExperienceAndNeverTheLevel) {
    RoleConfig role;
    role.grade = 5;
    role.maxgrade = 300;
    role.nowep = 10;
    role.ep = 307;
    // 10 - 50 gives -40: experience is not held at zero, and no level is taken back to make up for
    // it.
    role.AddEp(-50);
    EXPECT_EQ(role.grade, 5);
    EXPECT_EQ(role.nowep, -40);
}

TEST(ExperienceTest, ExperienceIsSixtyFourBit) {
    RoleConfig role;
    role.grade = 1;
    role.maxgrade = 2;
    // Both amounts are beyond 2147483647. Cut to 32 bits, 5000000000 would be 705032704 and
    // 4000000000 would be -294967296, so a narrower field or parameter would show here.
    role.ep = 5000000000LL;
    role.AddEp(4000000000LL);
    EXPECT_EQ(role.grade, 1);
    EXPECT_EQ(role.nowep, 4000000000LL);
}

TEST(ExperienceTest, SpiritsClimbByTheSameRuleOnTheirOwnCap) {
    SpiritConfig spirit;
    spirit.grade = 2;
    spirit.ep = 100;
    spirit.maxgrade = 3;
    // 250 - 100 leaves 150 at level 3, the cap, so the 150 stays although it exceeds the new
    // requirement of 123.
    spirit.AddEp(250);
    EXPECT_EQ(spirit.grade, 3);
    EXPECT_EQ(spirit.nowep, 150);
    EXPECT_EQ(spirit.ep, 123);
}

// The product is cut and not rounded, so a shortfall far below one point costs a whole point;
// computing in another precision can change the result.
TEST(CharacterAttackTest, ConstitutionFactorIsSinglePrecision) {
    RoleConfig role;
    role.baseaggressivity = 200;
    role.grade = 1;
    role.stateConfig.aggressivity = 20;
    role.soulConfig.aggressivity = 5;
    role.constitutionConfig.value = 4;
    // base 225 times 1.04f is 233.99998 in single precision: 233, not 234.
    EXPECT_EQ(role.GetAggressivity(), 233);
}

// 2000000000 · 1.5 is 3000000000, beyond a 32-bit integer. Converting such a float directly is
// undefined in C++, so the value has to be held at the bound before the conversion.
TEST(CharacterAttackTest, AnAttackBeyondThirtyTwoBitsHoldsAtTheBound) {
    RoleConfig role;
    role.baseaggressivity = 2'000'000'000;
    role.grade = 1;
    role.constitutionConfig.value = 50;
    EXPECT_EQ(role.GetAggressivity(), INT32_MAX);
    role.baseaggressivity = -2'000'000'000;
    EXPECT_EQ(role.GetAggressivity(), INT32_MIN);
}

TEST(CharacterAttackTest, SumsLevelsPassiveSoulAndRealm) {
    // Levels count from one, 20 · (11 - 1) = 200, while passive levels count from zero, 10 · 3 =
    // 30. The sum 327 · 1.5 = 490.5 is cut to 490.
    RoleConfig role;
    role.baseaggressivity = 12;
    role.temp = 20;
    role.grade = 11;
    role.passivetemp = 10;
    role.passivegrade = 3;
    role.soulConfig.aggressivity = 60;
    role.stateConfig.aggressivity = 25;
    role.constitutionConfig.value = 50;
    // (12 + 200 + 30 + 60 + 25) · 1.5
    EXPECT_EQ(role.GetAggressivity(), 490);
}

TEST(ItemAttackTest, EachRecordAddsItsLevels) {
    // The level adds 3 · (4 - 1) = 9 and strengthening adds 7 · 2 = 14, as strengthening starts
    // from zero.
    EquipmentConfig weapon;
    weapon.baseaggressivity = 25;
    weapon.temp = 3;
    weapon.grade = 4;
    weapon.strengthgrade = 2;
    weapon.strengthtemp = 7;
    EXPECT_EQ(weapon.GetAggressivity(), 25 + 9 + 14);

    // The skill adds 5 · (3 - 1) = 10 for its level and a further 8000 for this quality.
    SkillConfig skill;
    skill.baseaggressivity = 30;
    skill.temp = 5;
    skill.skilled = 3;
    skill.quality = SkillQuality::九星;
    EXPECT_EQ(skill.GetAggressivity(), 30 + 10 + 8000);

    // 40 + 6 · (5 - 1) = 64; the spirit below follows the same pattern with 15 + 4 · (10 - 1) =
    // 51.
    MagicConfig magic;
    magic.baseaggressivity = 40;
    magic.grow = 6;
    magic.grade = 5;
    EXPECT_EQ(magic.GetAggressivity(), 64);

    SpiritConfig spirit;
    spirit.baseaggressivity = 15;
    spirit.qualification = 4;
    spirit.grade = 10;
    EXPECT_EQ(spirit.GetAggressivity(), 51);
}

TEST(LevelUpTest, EachPriceFormulaAtLevelOne) {
    MagicConfig magic;
    magic.grade = 1;
    magic.UpGrade();
    EXPECT_EQ(magic.grade, 2);
    EXPECT_EQ(magic.gold, 110);

    // The new price is 21 · 1² + 100 = 121, from the level before the upgrade.
    SectConfig sect;
    sect.grade = 1;
    sect.UpGrade();
    EXPECT_EQ(sect.grade, 2);
    EXPECT_EQ(sect.gold, 121);

    ShopConfig shop;
    shop.grade = 1;
    // The shop holds more than the new requirement of 123, yet its experience is set to 0 and
    // nothing is carried over.
    shop.nowep = 130;
    shop.UpGrade();
    EXPECT_EQ(shop.grade, 2);
    EXPECT_EQ(shop.maxep, 123);
    EXPECT_EQ(shop.nowep, 0);

    CaveConfig cave;
    cave.grade = 1;
    cave.Open();
    EXPECT_EQ(cave.grade, 2);
    EXPECT_EQ(cave.gold, 101);

    RoleConfig role;
    role.UpPassive();
    EXPECT_EQ(role.passivegrade, 1);
    EXPECT_EQ(role.passivegold, 100);
}

// The new price is the square of the old level plus 100: 3² + 100 = 109 and 4² + 100 = 116. Using
// the raised level would give 116 and 125.
TEST(LevelUpTest, PricesUseTheLevelBeforeTheRule) {
    RoleConfig role;
    role.passivegrade = 3;
    role.UpPassive();
    EXPECT_EQ(role.passivegold, 109);

    CaveConfig cave;
    cave.grade = 4;
    cave.Open();
    EXPECT_EQ(cave.gold, 116);

    SectConfig sect;
    sect.grade = 3;
    sect.temp = 5;
    EXPECT_EQ(sect.GetValue(), 15);
}

// The two upgrades of the weapon together take one copy, 2 to 1, and so do the two of the skill, 3
// to 2. If both calls of a pair spent one, the weapon would end with 0 and the skill with 1.
TEST(LevelUpTest, UpgradesSpendACopy) {
    EquipmentConfig weapon;
    weapon.grade = 1;
    weapon.amount = 2;
    weapon.UpGrade();
    weapon.Strength();
    EXPECT_EQ(weapon.grade, 2);
    EXPECT_EQ(weapon.amount, 1);
    EXPECT_EQ(weapon.strengthgrade, 1);

    SkillConfig skill;
    skill.skilled = 1;
    skill.amount = 3;
    skill.UpGrade();
    skill.UpStar();
    EXPECT_EQ(skill.skilled, 2);
    EXPECT_EQ(skill.amount, 2);
    EXPECT_EQ(skill.quality, SkillQuality::二星);
}

TEST(LevelUpTest, CaveYieldGrowsWithItsLevel) {
    // Yield is 300 + 80 · (level - 1): 460 at level 3, and 220 at level 0, one step below the
    // base.
    CaveConfig cave{3, 0, 300, 80, 150};
    EXPECT_EQ(cave.GetAcc(), 460);
    cave.grade = 0;
    EXPECT_EQ(cave.GetAcc(), 220);
}

TEST(LevelUpTest, ThirtyTwoBitFieldsWrap) {
    SectConfig sect;
    sect.grade = 20000;
    sect.UpGrade();
    // The full price is 8400000100, which wraps to -189934492. The expected value is computed
    // unsigned because signed overflow is undefined in C++.
    EXPECT_EQ(sect.gold, static_cast<int32_t>(static_cast<uint32_t>(20000u * 20000u * 21u + 100u)));
}

TEST(TowerEnemyTest, TempEnemyAddsFiftyThousandPerBlockAndReturnsTheChangedCopy) {
    EnemyConfig enemy{"石傀", 2600, 300};
    // 2600 + 2 · 50000 = 102600. The call changes the enemy itself as well as the returned copy,
    // so calling it twice on one record would add the blocks twice.
    const EnemyConfig tougher = enemy.TempEnemy(2);
    EXPECT_EQ(enemy.hp, 102600);
    EXPECT_EQ(tougher.hp, 102600);
    EXPECT_EQ(tougher.name, "石傀");
    EXPECT_EQ(tougher.ep, 300);
    EXPECT_EQ((EnemyConfig{"x", 5, 1}.TempEnemy(0).hp), 5);
}

TEST(RandomRuleTest, EqualBoundsGiveTheLowerBound) {
    engine::Random::Seed(7);
    SpiritConfig spirit;
    spirit.minqualification = 5;
    spirit.maxqualification = 5;
    MagicConfig magic;
    // The upper bound of Wash is excluded, so 5 to 6 leaves only 5; the aptitude above includes
    // both bounds and needs them equal for the same effect.
    magic.minrange = 5;
    magic.maxrange = 6;
    MapConfig map;
    map.enemynames = {"灰毛狼"};
    for (int i = 0; i < 20; ++i) {
        spirit.UpdateQualification();
        magic.Wash();
        EXPECT_EQ(spirit.qualification, 5);
        EXPECT_EQ(magic.grow, 5);
        EXPECT_EQ(map.GetEnemyName(), "灰毛狼");
    }
}

TEST(RandomRuleTest, AptitudeIncludesBothBoundsAndWashExcludesTheUpper) {
    engine::Random::Seed(11);
    SpiritConfig spirit;
    spirit.minqualification = 3;
    spirit.maxqualification = 4;
    MagicConfig magic;
    magic.minrange = 10;
    magic.maxrange = 12;
    std::set<int32_t> aptitudes;
    std::set<int32_t> grows;
    // With 200 draws, missing one of two values is practically ruled out. Comparing whole sets
    // also catches a value outside the range.
    for (int i = 0; i < 200; ++i) {
        spirit.UpdateQualification();
        magic.Wash();
        aptitudes.insert(spirit.qualification);
        grows.insert(magic.grow);
    }
    EXPECT_EQ(aptitudes, (std::set<int32_t>{3, 4}));
    EXPECT_EQ(grows, (std::set<int32_t>{10, 11}));
}

// An empty name list must be answered before a name is picked, since there is no valid index into
// it.
TEST(RandomRuleTest, AMapWithoutNamesGivesNoName) { EXPECT_EQ(MapConfig().GetEnemyName(), std::nullopt); }

TEST(ConstructorTest, ArgumentsFillTheirFieldsInTheListedOrder) {
    // Many arguments are plain integers, so the compiler would accept two of them swapped; the
    // differing numbers here make a swap show up in the fields checked.
    const MagicConfig magic("m", "葫芦", "介绍", 1, 7, 40, 100, 30, 6, 2, 5, EquipmentQuality::优秀);
    EXPECT_EQ(magic.grow, 7);
    EXPECT_EQ(magic.baseaggressivity, 40);
    EXPECT_EQ(magic.gold, 100);
    EXPECT_EQ(magic.unlockgrade, 6);
    EXPECT_EQ(magic.maxrange, 5);
    EXPECT_FALSE(magic.isequip);

    const RoleConfig role{{"r", "叶玄", ""}, 1, 2, -5, 50, 20, 10, -7, 0, 500, 100, 300, 0, 12};
    EXPECT_EQ(role.nowep, -5);
    EXPECT_EQ(role.accumulation, -7);
    EXPECT_EQ(role.ep, 50);
    EXPECT_EQ(role.maxgrade, 300);
    EXPECT_EQ(role.baseaggressivity, 12);

    const SpiritConfig spirit("s", "狐", "", 1, 15, -1, 100, 3, 1, 5, 60, 15, 50, SpiritType::D);
    EXPECT_EQ(spirit.nowep, -1);
    EXPECT_EQ(spirit.qualification, 3);
    EXPECT_EQ(spirit.maxqualification, 5);
    EXPECT_EQ(spirit.maxgrade, 60);
    EXPECT_EQ(spirit.baseaggressivity, 15);
    EXPECT_EQ(spirit.type, SpiritType::D);

    const StateConfig realm("s3", StateType::练气后期, 8500, 110, 450);
    EXPECT_EQ(realm.type, StateType::练气后期);
    EXPECT_EQ(realm.range, 8500);
    EXPECT_EQ(realm.time, 450);
}

// The gold from a cave's level to its cap is each later level's price, (level - 1)² + 100, after
// the price of the next level; summed without walking the levels, so a save's cap of 2³¹ - 1 is
// answered at once, the sum held at the largest 64-bit number.
TEST(CaveTest, TheGoldToTheTopIsThePricesOfEveryLevelLeft) {
    // The first two rows are at or past their cap and cost 0. From 1 to 2 only the stored price of
    // 250 counts; from 4 to 6 level 5 adds 4² + 100 = 116, giving 366. The row from -3 checks the
    // sum across negative levels.
    const struct {
        int32_t grade, maxgrade, gold;
    } caves[] = {{1, 1, 50}, {3, 2, 50}, {1, 2, 250}, {4, 6, 250}, {1, 30, 100}, {-3, 4, 7}, {10, 200, 9000}};
    for (const auto& c : caves) {
        CaveConfig cave;
        cave.grade = c.grade;
        cave.maxgrade = c.maxgrade;
        cave.gold = c.gold;
        int64_t walked = c.grade >= c.maxgrade ? 0 : c.gold;
        // This plain walk is the yardstick for the direct sum. The stored gold already pays for
        // leaving the current level, so it starts one level higher, and it stops before the cap,
        // where nothing more is bought.
        for (int64_t level = c.grade + 1; level < c.maxgrade; ++level) walked += (level - 1) * (level - 1) + 100;
        EXPECT_EQ(cave.GoldToTop(), walked) << c.grade << " to " << c.maxgrade;
    }
    CaveConfig far;
    far.grade = 1;
    far.maxgrade = INT32_MAX;
    far.gold = 100;
    // The true sum is about 3.3 · 10²⁷, far beyond 64 bits, so it has to be held at the maximum
    // and not wrap.
    EXPECT_EQ(far.GoldToTop(), INT64_MAX);
}
