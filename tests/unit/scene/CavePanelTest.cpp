/*
 * Drives the sect's cave screen through its buttons and checks the cave record, the balances and
 * the labels that result. The fixture leaves the cave on screen; tests then write the record
 * directly and tap, so labels drawn at the last opening stay stale until the cave is reopened.
 * Where the date matters, a test pins the clock first, because a claim is decided by today's date
 * against the one stored in the record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/DateTime.h"
#include "unit/scene/SectGame.h"

namespace {

using engine::DateTime;
using testing::ElementsAre;
using testing::IsEmpty;

class CavePanelTest : public SectGame {
protected:
    void SetUp() override {
        SectGame::SetUp();
        Tap("SectPanel/cave_Btn");
    }

    CaveConfig& Cave() { return *Sect().cave; }
    // Shows the cave again, as the sect panel's button does, so the labels follow the record.
    void ReopenCave() {
        Tap("DownPanel/sect_Btn");
        Tap("SectPanel/cave_Btn");
    }
};

TEST_F(CavePanelTest, RaisingTheCaveFromLevelFourCostsTheShownPriceAndTheNextCosts116) {
    Cave().grade = 4;
    Cave().gold = 250;
    ReopenCave();
    EXPECT_EQ(TextOf("CavePanel/gold_Txt"), "金币:250");
    // The price sits in the cave record's own gold field, apart from the player's balance. Setting
    // the two equal tests the boundary: 250 - 250 leaves 0.
    SetGold(250);
    Tap("CavePanel/open_Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Profile().Gold(), 0) << "gold equal to the price is enough";
    EXPECT_EQ(Cave().grade, 5);
    EXPECT_EQ(TextOf("CavePanel/grade_Txt"), "等级:lv5");
    EXPECT_EQ(TextOf("CavePanel/gold_Txt"), "金币:116");
    EXPECT_EQ(TextOf("UpPanel/gold_Txt"), "金币:0");
}

TEST_F(CavePanelTest, TheClaimPaysOncePerDeviceDayAndAgainWhenTheDateChanges) {
    Cave().grade = 3;
    Cave().baseacc = 300;
    Cave().temp = 80;
    // Five billion does not fit in 32 bits, so a sum narrowed on the way would show up below.
    Role().accumulation = 5'000'000'000;
    DateTime::PinNow(DateTime::FromParts(2026, 12, 22, 8, 30));
    Tap("CavePanel/get_Btn");
    // The yield is 300 + (3 - 1) * 80 = 460: the base belongs to level 1 and each level above it
    // adds one step.
    EXPECT_THAT(Messages(), ElementsAre("修为+460"));
    EXPECT_EQ(Role().accumulation, 5'000'000'460) << "added to the 64-bit cultivation";
    EXPECT_EQ(Cave().gettime, "2026/12/22");

    DateTime::PinNow(DateTime::FromParts(2026, 12, 22, 23, 59, 59));
    Tap("CavePanel/get_Btn");
    EXPECT_THAT(Messages(), ElementsAre("今日已获取"));
    EXPECT_EQ(Role().accumulation, 5'000'000'460);

    // Two seconds after the refused claim but on another date: calendar days count, not hours
    // elapsed.
    DateTime::PinNow(DateTime::FromParts(2026, 12, 23, 0, 0, 1));
    Tap("CavePanel/get_Btn");
    EXPECT_THAT(Messages(), ElementsAre("修为+460"));
    EXPECT_EQ(Cave().gettime, "2026/12/23");
    EXPECT_EQ(Role().accumulation, 5'000'000'920);
    EXPECT_FALSE(Active("RolePanel"));
    EXPECT_EQ(TextOf("RolePanel/cul_Txt"), "修为:5000000920/" + std::to_string(Role().stateConfig.time))
        << "the character sheet is current before it is next shown";
}

// The sheet says what a day's collection gives and whether today's is taken, on opening and
// after a claim; a new day reads as not yet taken when the cave is opened again.
TEST_F(CavePanelTest, TheSheetShowsTodaysYieldAndWhetherItWasClaimed) {
    Cave().grade = 3;
    Cave().baseacc = 300;
    Cave().temp = 80;
    DateTime::PinNow(DateTime::FromParts(2026, 12, 22, 8, 30));
    ReopenCave();
    EXPECT_EQ(TextOf("CavePanel/yield_Txt"), "修为+460");
    EXPECT_EQ(TextOf("CavePanel/claimed_Txt"), "今日尚未领取");
    Tap("CavePanel/get_Btn");
    EXPECT_EQ(TextOf("CavePanel/claimed_Txt"), "今日已领取");
    DateTime::PinNow(DateTime::FromParts(2026, 12, 23, 0, 0, 1));
    ReopenCave();
    EXPECT_EQ(TextOf("CavePanel/claimed_Txt"), "今日尚未领取");
}

TEST_F(CavePanelTest, TheClaimNeedsNoGoldAndALevelZeroCaveYieldsBaseLessOneStep) {
    Cave().grade = 0;
    Cave().baseacc = 300;
    Cave().temp = 80;
    SetGold(0);
    Role().accumulation = 0;
    Tap("CavePanel/get_Btn");
    // Level 0 lies one step under level 1: 300 + (0 - 1) * 80 = 220.
    EXPECT_THAT(Messages(), ElementsAre("修为+220"));
    EXPECT_EQ(Role().accumulation, 220);
    EXPECT_EQ(Profile().Gold(), 0);
}

TEST_F(CavePanelTest, AStoredDateInAnotherFormComparesUnequalAndGivesOneMoreClaim) {
    DateTime::PinNow(DateTime::FromParts(2026, 1, 5, 12));
    // Dates are compared as text and written without leading zeros, so this padded form of today
    // differs from "2026/1/5". The first tap pays and rewrites the field; the second then finds a
    // match.
    Cave().gettime = "2026/01/05";
    Tap("CavePanel/get_Btn");
    Tap("CavePanel/get_Btn");
    EXPECT_THAT(Messages(), ElementsAre("修为+" + std::to_string(Cave().GetAcc()), "今日已获取"));
    EXPECT_EQ(Cave().gettime, "2026/1/5");
}

}  // namespace
