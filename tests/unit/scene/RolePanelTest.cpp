/*
 * Tests the character sheet: its labels, and the buttons that open the pill panels, try a
 * breakthrough, buy a passive level, raise the soul and re-draw the constitution. The tests write
 * the role record directly, show the sheet again where its labels must be redrawn, tap, and then
 * check messages, record, stock and labels together. Random results are fixed by NextRollIs, which
 * has to come before the tap that draws. Much of the checking is about order: which refusal wins
 * when several apply, and that a refusal or a table fault spends nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/ConstitutionType.h"
#include "game/config/SoulType.h"
#include "game/config/StateType.h"
#include "game/manager/JsonManager.h"
#include "game/panel/panel1/RolePanel.h"
#include "game/rules/Breakthrough.h"
#include "game/tool/ConstValue.h"
#include "support/CaseName.h"
#include "support/TableFolder.h"
#include "unit/scene/RoleGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RolePanelTest = RoleGame;

// Returns a copy of the first row with that type, for tables whose rows carry a type that
// DisplayName can name.
template <class Row, class Type>
Row TableRow(const std::vector<Row>& rows, Type type) {
    for (const Row& row : rows)
        if (row.type == type) return row;
    // A missing row ends the test with its name, where a default row would lead to a misleading
    // comparison further on.
    throw std::runtime_error("no row " + DisplayName(type));
}

TEST_F(RolePanelTest, TheLabelsShowTheProfilesOwnRoleRecord) {
    // A reference to the live record, not a copy, so that the writes below are what the sheet
    // shows.
    RoleConfig& role = Role();
    role.grade = 37;
    role.nowep = 12;
    role.ep = 999;
    role.stateConfig = Realm(StateType::筑基中期);
    role.passivegrade = 3;
    role.passivegold = 109;
    role.soulConfig = TableRow(JsonManager::Instance().SoulConfigs(), SoulType::灵境初期);
    role.constitutionConfig = TableRow(JsonManager::Instance().ConstitutionConfigs(), ConstitutionType::圣体);
    // Larger than 32 bits can hold, so a label that narrowed the number would show a different
    // one.
    role.accumulation = 12'345'678'901;
    // The sheet has been on screen since SetUp; showing it again redraws the labels from the
    // changed record.
    ShowRole();
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"name_Txt", role.name.value_or("")},
        {"grade_Txt", "等级:lv37"},
        {"aggressivity_Txt", "攻击:" + std::to_string(role.GetAggressivity())},
        {"ep_Txt", "经验:12/999"},
        {"state_Txt", "境界:筑基中期"},
        {"passive_Txt", "被动:lv3"},
        {"soul_Txt", "神魂:灵境初期"},
        {"con_Txt", "体质:圣体"},
        {"cul_Txt", "修为:12345678901/" + std::to_string(role.stateConfig.time)},
        {"passivegold_Txt", "金币:109"},
    };
    for (const auto& [label, text] : labels) EXPECT_EQ(TextOf("RolePanel/" + label), text) << label;
}

TEST_F(RolePanelTest, AtTheLevelCapTheExperienceIsDashedAndItsButtonDoesNothingAtAll) {
    // The pills are in stock, so the cap alone can be what stops the button. It stops it silently:
    // no message, no panel and no pill taken.
    Role().grade = Role().maxgrade;
    GivePills(ConstValue::ZHENYUAN_DAN, 3);
    ShowRole();
    EXPECT_EQ(TextOf("RolePanel/ep_Txt"), "经验:------");
    Tap("RolePanel/ep_Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(Active("RolePanel"));
    EXPECT_FALSE(Active("RoleEpPanel"));
    EXPECT_EQ(PillsLeft(ConstValue::ZHENYUAN_DAN), 3);
}

// The two buttons that open a pill panel: refused without the pill, else the panel opens on the
// role record with its zero preview and no pill is taken.
struct OpenCase {
    const char* name;
    std::string button, pill, panel, missingMsg, zeroPreview;
    // Lets GoogleTest print the case's name for the parameter.
    friend std::ostream& operator<<(std::ostream& out, const OpenCase& c) { return out << c.name; }
};

class RolePanelOpenTest : public RoleGame, public testing::WithParamInterface<OpenCase> {};

TEST_P(RolePanelOpenTest, WithoutThePillItRefusesAndWithItItOpensThePanelTakingNothing) {
    const OpenCase& c = GetParam();
    // The new game holds none of these pills, so the first tap takes the refusal path. The sheet
    // stays up, and the same button can be tried again once two pills are there.
    Tap("RolePanel/" + c.button);
    EXPECT_THAT(Messages(), ElementsAre(c.missingMsg));
    EXPECT_TRUE(Active("RolePanel"));
    GivePills(c.pill, 2);
    Tap("RolePanel/" + c.button);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_FALSE(Active("RolePanel"));
    EXPECT_TRUE(Active(c.panel));
    EXPECT_EQ(TextOf(c.panel + "/name_Txt"), Role().name.value_or(""));
    EXPECT_EQ(TextOf(c.panel + "/get_Txt"), c.zeroPreview);
    // Opening needs a pill in stock but does not spend it; that is left to the panel's use button.
    EXPECT_EQ(PillsLeft(c.pill), 2);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RolePanelOpenTest,
                         testing::Values(OpenCase{"Experience", "ep_Btn", ConstValue::ZHENYUAN_DAN, "RoleEpPanel",
                                                  "真元丹不足", "可获得经验:0"},
                                         OpenCase{"Cultivation", "cul_up_Btn", ConstValue::HUANGLONG_DAN,
                                                  "RoleCultivationPanel", "黄龙丹不足", "可获得修为:0"}),
                         CaseName{});

TEST_F(RolePanelTest, AtTheLastRealmTheCultivationButtonRefusesEvenWithPills) {
    // The pill is given so that the message can come from the realm alone, and the pill panel must
    // stay shut.
    Role().stateConfig = Realm(StateType::渡劫巅峰);
    GivePills(ConstValue::HUANGLONG_DAN, 1);
    Tap("RolePanel/cul_up_Btn");
    EXPECT_THAT(Messages(), ElementsAre("境界到达版本最高"));
    EXPECT_FALSE(Active("RoleCultivationPanel"));
}

// One press of the breakthrough button from a realm of the table, with the next draw fixed.
struct BreakthroughCase {
    const char* name;
    StateType realm;
    int64_t belowCost;  // cultivation held = the realm's cost - belowCost
    int32_t pills;
    // The number that the breakthrough's next roll is to return; it plays no part in a case that
    // is refused before the roll.
    int32_t draw;
    std::vector<std::string> messages;
    StateType realmAfter;
    bool spent;  // one pill and the realm's cost of cultivation are gone
    friend std::ostream& operator<<(std::ostream& out, const BreakthroughCase& c) { return out << c.name; }
};

class BreakthroughTest : public RoleGame, public testing::WithParamInterface<BreakthroughCase> {};

TEST_P(BreakthroughTest, ChecksInOrderThenSpendsAndDraws) {
    const BreakthroughCase& c = GetParam();
    RoleConfig& role = Role();
    role.stateConfig = Realm(c.realm);
    // The cost is read before the tap, because a success replaces stateConfig by the next realm's
    // record with its own cost.
    const int64_t cost = role.stateConfig.time;
    // A belowCost of 0 holds exactly the cost, 1 is one point short, and -40 holds 40 more than
    // needed.
    role.accumulation = cost - c.belowCost;
    if (c.pills > 0) GivePills(ConstValue::ZHUJI_DAN, c.pills);
    ShowRole();
    // The chance is the realm's range plus the bonus of 5. With a range of 9500 the draw 9504
    // therefore succeeds and 9505 is the first to fail.
    NextRollIs(c.draw, Breakthrough::DRAWS);
    Tap("RolePanel/state_Btn");
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(role.stateConfig.type, c.realmAfter);
    EXPECT_EQ(role.stateConfig.id, Realm(c.realmAfter).id) << "the whole realm record is the table's";
    // What was held minus the cost is -belowCost, so the case with -40 ends with 40 left. A
    // refused press leaves the amount as it was set.
    const int64_t left = c.spent ? -c.belowCost : cost - c.belowCost;
    EXPECT_EQ(role.accumulation, left);
    const int32_t pillsAfter = c.pills - (c.spent ? 1 : 0);
    // A stack that runs out leaves the list, so 0 is expected as no value; the case that starts
    // without pills ends the same way.
    EXPECT_EQ(PillsLeft(ConstValue::ZHUJI_DAN), pillsAfter > 0 ? std::optional(pillsAfter) : std::nullopt);
    EXPECT_EQ(TextOf("RolePanel/state_Txt"), "境界:" + DisplayName(c.realmAfter));
    // After a success the label's second number is the new realm's cost, so it is read from the
    // record and not from the cost kept above.
    EXPECT_EQ(TextOf("RolePanel/cul_Txt"),
              "修为:" + std::to_string(left) + "/" + std::to_string(role.stateConfig.time));
}

// 练气初期 has range 9500: draws below 9505 succeed.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakthroughTest,
    testing::Values(
        BreakthroughCase{
            "CultivationEqualToTheCostIsEnough", StateType::练气初期, 0, 1, 0, {"突破成功"}, StateType::练气中期, true},
        BreakthroughCase{
            "OnePointBelowTheCostIsNotEnough", StateType::练气初期, 1, 1, 0, {"修为不足"}, StateType::练气初期, false},
        BreakthroughCase{"AtTheLastRealmCultivationIsCheckedFirst",
                         StateType::渡劫巅峰,
                         1,
                         1,
                         0,
                         {"修为不足"},
                         StateType::渡劫巅峰,
                         false},
        BreakthroughCase{"TheLastRealmRefusesWithEnoughCultivation",
                         StateType::渡劫巅峰,
                         0,
                         1,
                         0,
                         {"修为已达到最高"},
                         StateType::渡劫巅峰,
                         false},
        BreakthroughCase{
            "NoFoundationPill", StateType::练气初期, 0, 0, 0, {"筑基丹数量为0"}, StateType::练气初期, false},
        BreakthroughCase{"AFailedAttemptStillSpendsThePillAndTheCultivation",
                         StateType::练气初期,
                         -40,
                         3,
                         9505,
                         {"突破失败"},
                         StateType::练气初期,
                         true},
        BreakthroughCase{"TheLastDrawBelowTheChanceSucceeds",
                         StateType::练气初期,
                         0,
                         2,
                         9504,
                         {"突破成功"},
                         StateType::练气中期,
                         true}),
    CaseName{});

// With range 0 the chance is 5 in 10000: the draws 0 to 4.
class BreakthroughDrawTest : public RoleGame, public testing::WithParamInterface<int32_t> {};

TEST_P(BreakthroughDrawTest, WithRangeZeroOnlyTheDrawsBelowFiveSucceed) {
    const int32_t draw = GetParam();
    Role().stateConfig = Realm(StateType::结丹初期);
    // The role holds its own copy of the realm, so this changes the chance for this character and
    // leaves the table as it is.
    Role().stateConfig.range = 0;
    Role().accumulation = Role().stateConfig.time;
    GivePills(ConstValue::ZHUJI_DAN, 1);
    NextRollIs(draw, Breakthrough::DRAWS);
    Tap("RolePanel/state_Btn");
    // With the range at 0 the bonus is the whole chance, so 4 is the last draw that succeeds and 5
    // the first that fails.
    const bool success = draw < Breakthrough::BONUS;
    EXPECT_THAT(Messages(), ElementsAre(success ? ConstValue::BREACH_SUCCESS_MSG : ConstValue::BREACH_FAIL_MSG));
    EXPECT_EQ(Role().stateConfig.type, success ? StateType::结丹中期 : StateType::结丹初期);
    // Exactly the cost was held and the one pill was the last, so both are gone after a failure as
    // after a success.
    EXPECT_EQ(Role().accumulation, 0);
    EXPECT_EQ(PillsLeft(ConstValue::ZHUJI_DAN), std::nullopt);
}

// The draws lie on both sides of the limit, 4 and 5, and at both ends of the 10000 possible
// values.
INSTANTIATE_TEST_SUITE_P(Draws, BreakthroughDrawTest, testing::Values(0, 4, 5, 9999));

TEST_F(RolePanelTest, AfterTheLastPillIsUsedTheNextPressReportsItMissing) {
    // Ten times the cost leaves nine times as much after the first press, so the second one passes
    // the cultivation check and reaches the check for the pill.
    Role().accumulation = int64_t{10} * Role().stateConfig.time;
    GivePills(ConstValue::ZHUJI_DAN, 1);
    Tap("RolePanel/state_Btn");
    // The first press is not fixed and may report success or failure; reading its message here
    // keeps it out of the check below.
    Messages();
    EXPECT_EQ(PillsLeft(ConstValue::ZHUJI_DAN), std::nullopt);
    Tap("RolePanel/state_Btn");
    EXPECT_THAT(Messages(), ElementsAre("筑基丹数量为0"));
}

struct PassiveCase {
    const char* name;
    // The price of the next level is stored in the record as passivegold, apart from the level, so
    // a case can set the two freely.
    int32_t passivegrade, maxpassivegrade, passivegold;
    int64_t gold;
    std::vector<std::string> messages;
    int32_t passivegradeAfter, passivegoldAfter;
    int64_t goldAfter;
    friend std::ostream& operator<<(std::ostream& out, const PassiveCase& c) { return out << c.name; }
};

class PassiveTest : public RoleGame, public testing::WithParamInterface<PassiveCase> {};

TEST_P(PassiveTest, GoldIsCheckedBeforeTheCapAndALevelCostsTheShownPrice) {
    const PassiveCase& c = GetParam();
    Role().passivegrade = c.passivegrade;
    Role().maxpassivegrade = c.maxpassivegrade;
    Role().passivegold = c.passivegold;
    // Set before the sheet is shown and the button tapped, since the purchase compares this
    // balance with passivegold.
    Info().gold = c.gold;
    ShowRole();
    Tap("RolePanel/passive_up_Btn");
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Role().passivegrade, c.passivegradeAfter);
    // The new price is worked out from the level before the purchase: buying from level 3 gives 3²
    // + 100 = 109, and from level 20 it gives 20² + 100 = 500.
    EXPECT_EQ(Role().passivegold, c.passivegoldAfter);
    EXPECT_EQ(Profile().Gold(), c.goldAfter);
    EXPECT_EQ(TextOf("RolePanel/passive_Txt"), "被动:lv" + std::to_string(c.passivegradeAfter));
    EXPECT_EQ(TextOf("RolePanel/passivegold_Txt"), "金币:" + std::to_string(c.passivegoldAfter));
}

// The first two cases stand at the cap and differ by one gold: 250099 is short of the price and
// reports the gold, 250100 is enough and reports the cap. In the third, gold equal to the price is
// enough and leaves 0. The last pays the shown 461 out of 1000 and keeps 539.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassiveTest,
    testing::Values(
        PassiveCase{"TooLittleGoldAtTheCapSaysGold", 500, 500, 250100, 250099, {"金币不足"}, 500, 250100, 250099},
        PassiveCase{"EnoughGoldAtTheCapSaysTheCap", 500, 500, 250100, 250100, {"等级达到最大"}, 500, 250100, 250100},
        PassiveCase{"GoldEqualToThePriceBuysALevel", 3, 500, 104, 104, {}, 4, 109, 0},
        PassiveCase{"TheNextPriceIsTheOldLevelSquaredPlus100", 20, 500, 461, 1000, {}, 21, 500, 539}),
    CaseName{});

TEST_F(RolePanelTest, APassiveLevelShowsTheNewBalanceInTheCurrencyBar) {
    Info().gold = 150;
    Tap("RolePanel/passive_up_Btn");
    // A new character's first passive level costs 100. The bar must show the 50 left without the
    // sheet being shown again.
    EXPECT_EQ(TextOf("UpPanel/gold_Txt"), "金币:" + std::to_string(150 - 100));
}

TEST_F(RolePanelTest, TheSoulRisesOneTableStagePerPillUntilThePillsRunOut) {
    GivePills(ConstValue::SHENHUN_DAN, 2);
    // A new character starts at the stage 无, so two pills lead to the first two stages in order.
    for (SoulType stage : {SoulType::凡境初期, SoulType::凡境中期}) {
        Tap("RolePanel/soul_up_Btn");
        EXPECT_THAT(Messages(), IsEmpty());
        const SoulConfig expected = TableRow(JsonManager::Instance().SoulConfigs(), stage);
        EXPECT_EQ(Role().soulConfig.type, stage);
        // The id and attack are compared as well as the type, so that changing the type without
        // taking over the rest of the table row would be noticed.
        EXPECT_EQ(Role().soulConfig.id, expected.id);
        EXPECT_EQ(Role().soulConfig.aggressivity, expected.aggressivity);
        EXPECT_EQ(TextOf("RolePanel/soul_Txt"), "神魂:" + DisplayName(stage));
        EXPECT_EQ(TextOf("RolePanel/aggressivity_Txt"), "攻击:" + std::to_string(Role().GetAggressivity()));
    }
    EXPECT_EQ(PillsLeft(ConstValue::SHENHUN_DAN), std::nullopt);
    // The second pill took its stack with it, so a third press finds none; it must refuse and
    // leave the stage where it was.
    Tap("RolePanel/soul_up_Btn");
    EXPECT_THAT(Messages(), ElementsAre(RolePanel::PILL_NOT_ENOUGH_MSG));
    EXPECT_EQ(Role().soulConfig.type, SoulType::凡境中期);
}

TEST_F(RolePanelTest, TheTopSoulStageRefusesAndKeepsThePill) {
    Role().soulConfig = TableRow(JsonManager::Instance().SoulConfigs(), SoulType::帝境后期);
    GivePills(ConstValue::SHENHUN_DAN, 1);
    Tap("RolePanel/soul_up_Btn");
    EXPECT_THAT(Messages(), ElementsAre("等级已达到最高"));
    // The stage is checked before the pill is taken, so the refusal costs nothing.
    EXPECT_EQ(PillsLeft(ConstValue::SHENHUN_DAN), 1);
}

// The constitution re-draw from 圣体: the drawn one replaces it, lower, equal or higher, and the
// pill is spent each time.
class ConstitutionTest : public RoleGame, public testing::WithParamInterface<int32_t> {};

TEST_P(ConstitutionTest, TheDrawnConstitutionReplacesThePresentOneAndThePillIsSpent) {
    const auto drawn = static_cast<ConstitutionType>(GetParam());
    const auto& table = JsonManager::Instance().ConstitutionConfigs();
    Role().constitutionConfig = TableRow(table, ConstitutionType::圣体);
    GivePills(ConstValue::XIUSUI_DAN, 2);
    // The draw is used directly as the number of the constitution type. The bound is the number of
    // 混沌体 plus one, so that type can still be drawn.
    NextRollIs(GetParam(), static_cast<int32_t>(ConstitutionType::混沌体) + 1);
    Tap("RolePanel/con_up_Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Role().constitutionConfig.type, drawn);
    // Value and id come from the same table row as the type, which shows that the whole record was
    // replaced.
    EXPECT_EQ(Role().constitutionConfig.value, TableRow(table, drawn).value);
    EXPECT_EQ(Role().constitutionConfig.id, TableRow(table, drawn).id);
    EXPECT_EQ(TextOf("RolePanel/con_Txt"), "体质:" + DisplayName(drawn));
    EXPECT_EQ(PillsLeft(ConstValue::XIUSUI_DAN), 1);
}

// Each number is both the fixed draw and the type expected afterwards.
INSTANTIATE_TEST_SUITE_P(Draws, ConstitutionTest, testing::Values(0, 7, 8));

TEST_F(RolePanelTest, TheConstitutionButtonWithoutThePillRefuses) {
    // Kept for comparison, because the test does not choose the constitution that the character
    // starts with.
    const ConstitutionType before = Role().constitutionConfig.type;
    Tap("RolePanel/con_up_Btn");
    EXPECT_THAT(Messages(), ElementsAre(RolePanel::PILL_NOT_ENOUGH_MSG));
    EXPECT_EQ(Role().constitutionConfig.type, before);
}

TEST_F(RolePanelTest, ThePanelHoldsTheProfilesRecordSoTheSaveKeepsWhatTheButtonsDid) {
    // The expectations below count from a new character: one success leads from 无 to 练气初期. A
    // different start would make them meaningless, so the test stops here.
    ASSERT_EQ(Role().stateConfig.type, StateType::无);
    Role().accumulation = Role().stateConfig.time;
    GivePills(ConstValue::ZHUJI_DAN, 2);
    // Draw 0 lies below the chance even for a range of 0, because of the bonus, so the
    // breakthrough succeeds.
    NextRollIs(0, Breakthrough::DRAWS);
    Tap("RolePanel/state_Btn");
    Profile().Save();
    // The save has to come before the reset. What the panel had kept to itself and not put into
    // the profile's record would be missing from the values read afterwards.
    UserConfig::Reset();
    EXPECT_EQ(Role().stateConfig.type, StateType::练气初期);
    EXPECT_EQ(Role().accumulation, 0);
    EXPECT_EQ(PillsLeft(ConstValue::ZHUJI_DAN), 1);
}

// A game table without the row a button would take is a table fault: the button raises it and
// spends nothing.
struct MissingRowCase {
    const char* name;
    std::string table, button, pill;
    // The number in the "type" field of the row to remove; for the constitution case it is also
    // the draw that leads to that row.
    int32_t missingType;
    friend std::ostream& operator<<(std::ostream& out, const MissingRowCase& c) { return out << c.name; }
};

class MissingRowTest : public RoleGame, public testing::WithParamInterface<MissingRowCase> {};

TEST_P(MissingRowTest, TheButtonRaisesATableFaultBeforeSpendingAnything) {
    const MissingRowCase& c = GetParam();
    // Enough cultivation and a pill let the button pass its ordinary refusals, so that the missing
    // row is what stops it.
    Role().accumulation = Role().stateConfig.time;
    GivePills(c.pill, 1);
    TableFolder tables;
    tables.Edit(c.table, [&](nlohmann::ordered_json& rows) {
        // remove_if moves the rows that stay to the front and returns where the rest begins; erase
        // then cuts that tail off. Comparing the "type" field leaves the other rows in their
        // order.
        rows.erase(
            std::remove_if(rows.begin(), rows.end(), [&](const auto& row) { return row["type"] == c.missingType; }),
            rows.end());
    });
    // The constitution case depends on this: the draw must be 4, the row just removed, or the
    // button would find another row and raise nothing.
    NextRollIs(c.missingType, static_cast<int32_t>(ConstitutionType::混沌体) + 1);
    EXPECT_THROW(Tap("RolePanel/" + c.button), std::runtime_error);
    // The row must be looked up before anything is paid, so the exception leaves the pill, the
    // cultivation and the three stages as a new character has them.
    EXPECT_EQ(PillsLeft(c.pill), 1);
    EXPECT_EQ(Role().accumulation, Role().stateConfig.time);
    EXPECT_EQ(Role().stateConfig.type, StateType::无);
    EXPECT_EQ(Role().soulConfig.type, SoulType::无);
    EXPECT_EQ(Role().constitutionConfig.type, ConstitutionType::普通);
}

// The first two cases remove the stage that follows the starting one, type 1; the third removes
// the type that the draw picks.
INSTANTIATE_TEST_SUITE_P(
    Tables, MissingRowTest,
    testing::Values(MissingRowCase{"NextRealm", "State", "state_Btn", ConstValue::ZHUJI_DAN, 1},
                    MissingRowCase{"NextSoulStage", "Soul", "soul_up_Btn", ConstValue::SHENHUN_DAN, 1},
                    MissingRowCase{"DrawnConstitution", "Constitution", "con_up_Btn", ConstValue::XIUSUI_DAN, 4}),
    CaseName{});

}  // namespace
