/*
 * Tests the two panels that feed pills to the character, one for experience and one for
 * cultivation, from the typed count to the stock, the role record and the labels. PillPanelTest
 * runs the same checks on both, with the names and texts of a panel taken from its case. The later
 * tests cover what differs: levels climbed, the level cap, and cultivation held beyond the cost.
 * The last two restart the game with pills, so that the bag lists them and its entries can be
 * followed. A panel opens only while its pill is in stock, so the pills are given before the tap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/panel/panel3/AmountPanel.h"
#include "game/panel/panel3/PillFeedPanel.h"
#include "game/rules/PillYield.h"
#include "game/tool/ConstValue.h"
#include "support/CaseName.h"
#include "unit/scene/RoleGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two pill panels of the character, opened from the role panel.
struct PillPanelCase {
    const char* name;
    std::string panel, openButton, pill;
    int64_t yieldPerPill;
    std::string preview, gained;
    // GoogleTest prints a parameter through this operator, so a failure shows the case's name and
    // not a dump of its fields.
    friend std::ostream& operator<<(std::ostream& out, const PillPanelCase& c) { return out << c.name; }
};

// One of these pills is worth 10000 experience, so two announce 20000.
const PillPanelCase kExperience{"Experience",       "RoleEpPanel", "ep_Btn",  ConstValue::ZHENYUAN_DAN,
                                PillYield::ROLE_EP, "可获得经验:", "获得经验"};
// One of these pills is worth 100 cultivation, so three raise 150 to 450.
const PillPanelCase kCultivation{
    "Cultivation",          "RoleCultivationPanel", "cul_up_Btn", ConstValue::HUANGLONG_DAN,
    PillYield::CULTIVATION, "可获得修为:",          "获得修为"};

class PillPanelTest : public RoleGame, public testing::WithParamInterface<PillPanelCase> {
protected:
    // Five pills in stock and the panel open from the role panel.
    void SetUp() override {
        // The order matters: the base boots the game and shows the role panel, the stock comes
        // next, and the tap would be refused without it.
        RoleGame::SetUp();
        GivePills(GetParam().pill, 5);
        Tap("RolePanel/" + GetParam().openButton);
        ASSERT_TRUE(Active(GetParam().panel));
    }

    std::string Panel(const std::string& child) { return GetParam().panel + "/" + child; }
    // The product needs 64 bits: the largest accepted count, 2147483647, times 10000 is
    // 21474836470000.
    std::string Preview(int64_t pills) { return GetParam().preview + std::to_string(pills * GetParam().yieldPerPill); }

    // What a use may change: the stock, the character's growth, the screen and the typed text.
    struct Snapshot {
        std::optional<int32_t> pills;
        int32_t grade;
        int64_t nowep, accumulation;
        bool panelShown;
        std::string typed;
        // The defaulted comparison covers each field, so one added here is checked by the refusal
        // test without further work.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        return {PillsLeft(GetParam().pill), Role().grade, Role().nowep, Role().accumulation, Active(GetParam().panel),
                Typed(Panel("inputField"))};
    }
};

TEST_P(PillPanelTest, ThePreviewFollowsEveryChangeAndShowsZeroForAnythingButACountAboveZero) {
    // 2147483647 is the largest 32-bit count and still gives a preview; one more gives 0. "4x" is
    // not read as 4, and the last row shows that the preview recovers after bad text.
    const std::vector<std::pair<std::string, int64_t>> typed = {
        {"3", 3},          {"-", 0},  {"0", 0},   {"-2", 0}, {"", 0}, {"2147483647", 2147483647},
        {"2147483648", 0}, {"4x", 0}, {"12", 12},
    };
    for (const auto& [text, pills] : typed) {
        Type(Panel("inputField"), text);
        EXPECT_EQ(TextOf(Panel("get_Txt")), Preview(pills)) << '"' << text << '"';
    }
}

TEST_P(PillPanelTest, ARefusedUseChangesNothingAndKeepsTheTypedText) {
    // A lone "-" is refused without a message, and empty text has a message of its own. The count
    // 6 is a valid number but one more than the stock of 5, so it is the shortage that is
    // reported. The row of twenty nines does not fit even 64 bits and is still refused like other
    // bad input.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {AmountPanel::INPUT_EMPTY_MSG}},           {"-", {}},
        {"0", {AmountPanel::INPUT_ERROR_MSG}},          {"-2", {AmountPanel::INPUT_ERROR_MSG}},
        {"2147483648", {AmountPanel::INPUT_ERROR_MSG}}, {"99999999999999999999", {AmountPanel::INPUT_ERROR_MSG}},
        {"3a", {AmountPanel::INPUT_ERROR_MSG}},         {"6", {ConstValue::AMOUNT_NOT_ENOUGH}},
    };
    for (const auto& [text, messages] : cases) {
        Type(Panel("inputField"), text);
        // Taken after typing, so that the comparison also shows the refused text still in the
        // field.
        const Snapshot before = Take();
        Tap(Panel("use_Btn"));
        EXPECT_EQ(Messages(), messages) << '"' << text << '"';
        EXPECT_TRUE(Take() == before) << '"' << text << '"';
    }
}

TEST_P(PillPanelTest, WithThePillGoneTheUseSaysNoneIsOwned) {
    // Empties the list behind the open panel, a state that the opening button alone would not let
    // through. The panel must look at the stock again on use, and it stays open.
    Info().dan_List.clear();
    Type(Panel("inputField"), "1");
    Tap(Panel("use_Btn"));
    EXPECT_THAT(Messages(), ElementsAre(PillFeedPanel::NONE_OWNED_MSG));
    EXPECT_TRUE(Active(GetParam().panel));
}

TEST_P(PillPanelTest, UsingAllFivePillsEmptiesTheStackAndReturnsToTheRolePanelWithCurrentLabels) {
    Role().accumulation = 0;
    Type(Panel("inputField"), "5");
    Tap(Panel("use_Btn"));
    EXPECT_THAT(Messages(), ElementsAre(GetParam().gained + std::to_string(5 * GetParam().yieldPerPill)));
    // No value, as opposed to 0, means that the used-up stack has left the list.
    EXPECT_EQ(PillsLeft(GetParam().pill), std::nullopt);
    EXPECT_FALSE(Active(GetParam().panel));
    EXPECT_TRUE(Active("RolePanel"));
    EXPECT_EQ(Typed(Panel("inputField")), "");
    EXPECT_EQ(TextOf(Panel("get_Txt")), Preview(0));
    // The labels are compared with the record as it stands after the use, since the experience
    // pills may have raised the level and with it the cost.
    EXPECT_EQ(TextOf("RolePanel/grade_Txt"), "等级:lv" + std::to_string(Role().grade));
    EXPECT_EQ(TextOf("RolePanel/ep_Txt"), "经验:" + std::to_string(Role().nowep) + "/" + std::to_string(Role().ep));
    EXPECT_EQ(TextOf("RolePanel/cul_Txt"),
              "修为:" + std::to_string(Role().accumulation) + "/" + std::to_string(Role().stateConfig.time));
    Tap("RolePanel/" + GetParam().openButton);
    EXPECT_THAT(Messages(), ElementsAre(GetParam().pill + "不足"));
}

TEST_P(PillPanelTest, BackReturnsToTheRolePanelAndTheNextShowingClearsTheText) {
    Type(Panel("inputField"), "2");
    Tap(Panel("back_Btn"));
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(Active("RolePanel"));
    // Going back leaves the typed text in the hidden field; it is the next showing that clears it
    // and resets the preview.
    EXPECT_EQ(Typed(Panel("inputField")), "2");
    EXPECT_EQ(PillsLeft(GetParam().pill), 5);
    Tap("RolePanel/" + GetParam().openButton);
    EXPECT_EQ(Typed(Panel("inputField")), "");
    EXPECT_EQ(TextOf(Panel("get_Txt")), Preview(0));
}

INSTANTIATE_TEST_SUITE_P(Panels, PillPanelTest, testing::Values(kExperience, kCultivation), CaseName{});

using RoleEpPanelTest = RoleGame;

TEST_F(RoleEpPanelTest, OnePillClimbsSeveralLevelsAndKeepsTheRest) {
    // 10000 experience from level 1 (50 to level 2, then 23·(L-2)²+100 a level): 50, 100, 123,
    // 192, 307, 468, 675, 928, 1227, 1572 and 1963 reach level 12 with 2395 left of 2400.
    Role().grade = 1;
    Role().nowep = 0;
    Role().ep = 50;
    GivePills(ConstValue::ZHENYUAN_DAN, 1);
    Tap("RolePanel/ep_Btn");
    Type("RoleEpPanel/inputField", "1");
    Tap("RoleEpPanel/use_Btn");
    // The eleven costs add up to 7605, and 10000 - 7605 = 2395. Level 12 asks 23·10² + 100 = 2400,
    // so the climb stops 5 short of the next level.
    EXPECT_EQ(Role().grade, 12);
    EXPECT_EQ(Role().nowep, 2395);
    EXPECT_EQ(Role().ep, 2400);
    EXPECT_EQ(TextOf("RolePanel/grade_Txt"), "等级:lv12");
    EXPECT_EQ(TextOf("RolePanel/ep_Txt"), "经验:2395/2400");
}

TEST_F(RoleEpPanelTest, AnOpenPanelStillTakesPillsFromARoleAtItsCapButAddsNothing) {
    GivePills(ConstValue::ZHENYUAN_DAN, 3);
    Tap("RolePanel/ep_Btn");
    // The cap is set after the panel is open, because at the cap ep_Btn would not open it. Two of
    // the three pills are still taken and the gain is announced, but nowep stays as it was.
    Role().grade = Role().maxgrade;
    const int64_t nowep = Role().nowep;
    Type("RoleEpPanel/inputField", "2");
    Tap("RoleEpPanel/use_Btn");
    EXPECT_THAT(Messages(), ElementsAre("获得经验20000"));
    EXPECT_EQ(PillsLeft(ConstValue::ZHENYUAN_DAN), 1);
    EXPECT_EQ(Role().nowep, nowep);
    EXPECT_EQ(TextOf("RolePanel/ep_Txt"), "经验:------");
}

TEST_F(RoleEpPanelTest, CultivationHasNoCapAndStaysBeyondTheBreakthroughCost) {
    Role().accumulation = 150;
    GivePills(ConstValue::HUANGLONG_DAN, 3);
    Tap("RolePanel/cul_up_Btn");
    Type("RoleCultivationPanel/inputField", "3");
    Tap("RoleCultivationPanel/use_Btn");
    EXPECT_EQ(Role().accumulation, 450);
    EXPECT_EQ(TextOf("RolePanel/cul_Txt"), "修为:450/" + std::to_string(Role().stateConfig.time));
}

using PillBagTest = RoleGame;

TEST_F(PillBagTest, PillsFedThroughAPanelFollowInTheBagAndTheLastTakesItsEntry) {
    // Pills put straight into the list would not be in the bag yet, so the stacks come in through
    // a restart. Feeding 2 of 5 leaves an entry of 3, and feeding those 3 removes it.
    RestartWithPills({{ConstValue::ZHENYUAN_DAN, 5}, {ConstValue::HUANGLONG_DAN, 1}});
    Tap("RolePanel/ep_Btn");
    Type("RoleEpPanel/inputField", "2");
    Tap("RoleEpPanel/use_Btn");
    EXPECT_THAT(Column("DanPanel/content", "name_Txt"),
                ElementsAre(ConstValue::ZHENYUAN_DAN, ConstValue::HUANGLONG_DAN));
    EXPECT_THAT(Column("DanPanel/content", "amount_Txt"), ElementsAre("数量:3", "数量:1"));
    Tap("RolePanel/ep_Btn");
    Type("RoleEpPanel/inputField", "3");
    Tap("RoleEpPanel/use_Btn");
    EXPECT_THAT(Column("DanPanel/content", "name_Txt"), ElementsAre(ConstValue::HUANGLONG_DAN));
}

TEST_F(PillBagTest, PillsTakenOnTheSheetFollowInTheBagAndTheLastTakesItsEntry) {
    RestartWithPills({{ConstValue::ZHUJI_DAN, 2}, {ConstValue::SHENHUN_DAN, 1}, {ConstValue::XIUSUI_DAN, 1}});
    // Exactly the realm's cost, so that the breakthrough is tried. It spends one of the two pills
    // whether it succeeds or fails, so the draw need not be fixed here.
    Role().accumulation = Role().stateConfig.time;
    Tap("RolePanel/state_Btn");
    EXPECT_THAT(Column("DanPanel/content", "amount_Txt"), ElementsAre("数量:1", "数量:1", "数量:1"));
    Tap("RolePanel/soul_up_Btn");
    Tap("RolePanel/con_up_Btn");
    EXPECT_THAT(Column("DanPanel/content", "name_Txt"), ElementsAre(ConstValue::ZHUJI_DAN));
}

}  // namespace
