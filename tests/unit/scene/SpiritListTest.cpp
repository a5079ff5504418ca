/*
 * Walks the spirit list, its detail panel and the feeding panel by taps, and checks that labels,
 * messages and the profile agree after winning, deploying, selling, feeding, re-rolling and
 * buying. Tests win spirits straight into the profile and hold on to the shared record, so they
 * can set its fields to reach an edge such as the top grade. Such a direct write redraws nothing
 * by itself; a panel shows it once it is opened or refreshed. Messages are drained as they are
 * read, so each check sees those sent since the last one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/config/SaveFile.h"
#include "game/panel/panel3/SpiritEpPanel.h"
#include "game/tool/ConstValue.h"
#include "unit/scene/ShopGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Spirit = std::shared_ptr<SpiritConfig>;

class SpiritListTest : public ShopGame {
protected:
    void SetUp() override {
        ShopGame::SetUp();
        ShowList();
    }

    // Also needed after a restart, which leaves the game past the start screen but not on the
    // list.
    void ShowList() { Tap("DownPanel/spirit_Btn"); }

    // Wins the table's spirit of that grade letter, as a draw of the spirit shop does.
    Spirit Win(SpiritType type) {
        // Takes the first spirit of that type in the tables. The new record is the last in the
        // profile's list, and it is this shared record that is returned, so changing its fields
        // changes the game's own state. The win's messages are dropped to leave later checks a
        // clean start.
        for (const auto& spirit : JsonManager::Instance().SpiritConfigs())
            if (spirit->type == type) {
                Profile().Spirit_UpdateAmount(spirit);
                Messages();
                return Profile().SpiritList().back();
            }
        throw std::runtime_error("no spirit of grade " + DisplayName(type));
    }

    std::string EntryOf(size_t index) { return "SpiritPanel/SpiritPrefab[" + std::to_string(index) + "]"; }
    void OpenDetail(size_t index) { Tap(EntryOf(index) + "/t_Btn"); }
    std::string Detail(const std::string& field) { return TextOf("SpiritAttributePanel/" + field); }
    // Gives one text per entry in list order, empty for a spirit that is not deployed, so a single
    // comparison shows both where the mark is and that no other entry has it.
    std::vector<std::string> DeployMarks() {
        std::vector<std::string> marks;
        for (size_t i = 0; i < Count("SpiritPanel/SpiritPrefab"); ++i)
            marks.push_back(TextOf(EntryOf(i) + "/equip_Txt"));
        return marks;
    }
};

TEST_F(SpiritListTest, ANewGameShowsNoSpiritAndThePlaceholder) {
    EXPECT_EQ(TextOf("SpiritPanel/capacity_Txt"), "容量:0/100");
    EXPECT_FALSE(Active("SpiritPanel/root1"));
    EXPECT_TRUE(Active("SpiritPanel/root2"));
}

TEST_F(SpiritListTest, AWonSpiritIsAnEntryInItsGradeColourAndTheCapacityFollows) {
    const Spirit spirit = Win(SpiritType::B);
    EXPECT_TRUE(Active("SpiritPanel/root1"));
    EXPECT_FALSE(Active("SpiritPanel/root2"));
    EXPECT_EQ(TextOf("SpiritPanel/capacity_Txt"), "容量:1/100");
    EXPECT_EQ(TextOf(EntryOf(0) + "/name_Txt"), spirit->name.value());
    // The colour table is indexed by the grade's enum value, so the order of the two must stay in
    // step.
    EXPECT_EQ(Object(EntryOf(0) + "/name_Txt").GetComponent<engine::Text>()->color,
              ConstValue::Colors()[static_cast<size_t>(SpiritType::B)]);
    EXPECT_EQ(TextOf(EntryOf(0) + "/grade_Txt"), "lv" + std::to_string(spirit->grade));
    EXPECT_EQ(TextOf(EntryOf(0) + "/equip_Txt"), "");
}

TEST_F(SpiritListTest, TheDetailShowsEveryFactOfTheSpirit) {
    const Spirit spirit = Win(SpiritType::C);
    // The fields are set before the detail opens, because it is the opening that draws them.
    spirit->grade = 3;
    spirit->nowep = 40;
    spirit->qualification = 7;
    OpenDetail(0);
    EXPECT_FALSE(Active("SpiritPanel"));
    EXPECT_EQ(Detail("name_Txt"), spirit->name.value());
    EXPECT_EQ(Detail("grade_Txt"), "等级:lv3");
    EXPECT_EQ(Detail("quality_Txt"), "品质:C");
    EXPECT_EQ(Detail("qualification_Txt"), "资质:7");
    EXPECT_EQ(Detail("ep_Txt"), "经验:40/" + std::to_string(spirit->ep));
    // At grade 3 the qualification of 7 counts twice, adding 14 to the base attack.
    EXPECT_EQ(Detail("aggressivity_Txt"), "攻击:" + std::to_string(spirit->baseaggressivity + 7 * 2));
    EXPECT_EQ(Detail("sell_Txt"), "价格:" + std::to_string(spirit->sellgold) + "金币");
    EXPECT_EQ(Detail("equip_Txt"), "状态:未出战");

    // A spirit at its top grade has no next level to count towards, so dashes replace the figures.
    // The detail is closed and opened again to draw the changed grade.
    spirit->grade = spirit->maxgrade;
    Tap("SpiritAttributePanel/cancel_Btn");
    OpenDetail(0);
    EXPECT_EQ(Detail("ep_Txt"), "经验:------");
}

TEST_F(SpiritListTest, DeployingMovesTheMarkFromTheOldEntryToTheNew) {
    Win(SpiritType::E);
    Win(SpiritType::D);
    OpenDetail(0);
    Tap("SpiritAttributePanel/equip_Btn");
    EXPECT_EQ(Detail("equip_Txt"), "状态:出战中");
    EXPECT_THAT(DeployMarks(), ElementsAre("出战中", ""));
    // Deploying the spirit that is already out only sends a message. It is the sole one found, so
    // the first tap sent none.
    Tap("SpiritAttributePanel/equip_Btn");
    EXPECT_THAT(Messages(), ElementsAre("出战中"));

    Tap("SpiritAttributePanel/cancel_Btn");
    OpenDetail(1);
    Tap("SpiritAttributePanel/equip_Btn");
    EXPECT_THAT(DeployMarks(), ElementsAre("", "出战中"));
    // Compares pointers: the deployed spirit must be the very record in the list, not an equal
    // copy.
    EXPECT_EQ(Info().spiritconfig, Profile().SpiritList()[1]);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(SpiritListTest, TheDeployedSpiritAddsItsAttackAndLevelsWithTheCharacter) {
    const Spirit spirit = Win(SpiritType::A);
    spirit->qualification = 5;
    SetAttack(100);
    OpenDetail(0);
    Tap("SpiritAttributePanel/equip_Btn");
    EXPECT_EQ(Profile().Aggressivity(), 100 + spirit->GetAggressivity());

    // A renamed record shows whether the entry was drawn again: experience short of the next
    // level leaves it, a level-up redraws it.
    spirit->name = "改名";
    // The role's experience reaches the deployed spirit in the same amount. The first gift stops
    // one point short of the level, so the next single point raises the grade from 1 to 2.
    Profile().Role_AddEp(static_cast<int32_t>(spirit->ep - 1));
    EXPECT_EQ(spirit->grade, 1);
    EXPECT_NE(TextOf(EntryOf(0) + "/name_Txt"), "改名");
    Profile().Role_AddEp(1);
    EXPECT_EQ(spirit->grade, 2);
    EXPECT_EQ(TextOf(EntryOf(0) + "/name_Txt"), "改名");
    EXPECT_EQ(TextOf(EntryOf(0) + "/grade_Txt"), "lv2");
}

TEST_F(SpiritListTest, ADeployedSpiritCannotBeSold) {
    Win(SpiritType::E);
    OpenDetail(0);
    Tap("SpiritAttributePanel/equip_Btn");
    // The whole profile is compared as save text, so any saved field the refused sale touched
    // would show. The comparison sits inside EXPECT_TRUE, so a failure prints the short message
    // instead of two full profiles.
    const std::string before = ProfileText();
    Tap("SpiritAttributePanel/sell_Btn");
    EXPECT_THAT(Messages(), ElementsAre("精灵出战中"));
    EXPECT_TRUE(ProfileText() == before) << "the profile changed";
    EXPECT_TRUE(Active("SpiritAttributePanel"));
}

TEST_F(SpiritListTest, SellingCreditsTheSellPriceAndTheListAreaStaysWhenTheLastGoes) {
    // A price of 75 takes the gold from 10 to 85 and announces the gain; a price of 0 leaves 10
    // and sends no message, though the spirit still goes.
    const struct {
        int32_t sellgold;
        std::vector<std::string> messages;
    } cases[] = {{75, {"金币+75"}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sellgold);
        // Both cases run in the same game, the second starting from the list that the first sale
        // emptied, which is why the gold is set back to 10 each time.
        const Spirit spirit = Win(SpiritType::D);
        spirit->sellgold = c.sellgold;
        Info().gold = 10;
        OpenDetail(0);
        Tap("SpiritAttributePanel/sell_Btn");
        EXPECT_EQ(Profile().Gold(), 10 + c.sellgold);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_THAT(Profile().SpiritList(), IsEmpty());
        EXPECT_TRUE(Active("SpiritPanel"));
        EXPECT_EQ(Count("SpiritPanel/SpiritPrefab"), 0u);
        EXPECT_EQ(TextOf("SpiritPanel/capacity_Txt"), "容量:0/100");
        // Unlike in a new game, the emptied list keeps its area and the placeholder stays hidden.
        EXPECT_TRUE(Active("SpiritPanel/root1"));
        EXPECT_FALSE(Active("SpiritPanel/root2"));
    }
}

TEST_F(SpiritListTest, SellingTheHundredthSpiritMakesRoomInTheShopAgain) {
    for (int i = 0; i < ConstValue::SPIRIT_CAPACITY; ++i) Win(SpiritType::E);
    EXPECT_EQ(TextOf("SpiritPanel/capacity_Txt"), "容量:100/100");
    // Entries count from 0, so 99 is the hundredth and last.
    OpenDetail(99);
    Tap("SpiritAttributePanel/sell_Btn");
    EXPECT_EQ(TextOf("SpiritPanel/capacity_Txt"), "容量:99/100");
    Messages();
    // Ample diamonds leave the room in the list as the condition under test: the purchase takes it
    // from 99 back to 100.
    Info().diamond = 10'000;
    Tap("DownPanel/shop_Btn");
    Tap(Entry(ShopType::精灵) + "/buy_Btn");
    EXPECT_EQ(Profile().SpiritList().size(), 100u);
}

TEST_F(SpiritListTest, FeedingNeedsRoomToGrowAndASpiritGatheringPill) {
    const Spirit spirit = Win(SpiritType::E);
    OpenDetail(0);
    Tap("SpiritAttributePanel/ep_Btn");
    EXPECT_THAT(Messages(), ElementsAre("聚灵丹不足"));
    GivePills(ConstValue::JULING_DAN, 3);
    // Now that pills are held, the refusal can only come from the grade; the first tap was refused
    // for the lack of pills.
    spirit->grade = spirit->maxgrade;
    Tap("SpiritAttributePanel/ep_Btn");
    EXPECT_THAT(Messages(), ElementsAre("等级已达到最高"));
    EXPECT_TRUE(Active("SpiritAttributePanel"));

    spirit->grade = 1;
    Tap("SpiritAttributePanel/ep_Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(Active("SpiritEpPanel"));
    EXPECT_EQ(TextOf("SpiritEpPanel/name_Txt"), spirit->name.value());
    EXPECT_EQ(TextOf("SpiritEpPanel/get_Txt"), "可获得经验:0");
    // Opening the feeding panel spends nothing: the gain reads 0 until an amount is typed, and all
    // three pills remain.
    EXPECT_EQ(PillsLeft(ConstValue::JULING_DAN), 3);
}

TEST_F(SpiritListTest, FedPillsRaiseTheSpiritAndBothItsDetailAndItsEntryFollow) {
    const Spirit spirit = Win(SpiritType::E);
    GivePills(ConstValue::JULING_DAN, 3);
    OpenDetail(0);
    Tap("SpiritAttributePanel/ep_Btn");
    // Each pill is worth 10000 experience, so two give 20000 and leave one of the three.
    Type("SpiritEpPanel/inputField", "2");
    EXPECT_EQ(TextOf("SpiritEpPanel/get_Txt"), "可获得经验:20000");
    Tap("SpiritEpPanel/use_Btn");
    EXPECT_THAT(Messages(), ElementsAre("获得经验20000"));
    EXPECT_EQ(PillsLeft(ConstValue::JULING_DAN), 1);
    // The grade reached depends on the spirit's experience figures, so the test asks only for a
    // rise and then compares both labels with the record.
    EXPECT_GT(spirit->grade, 1);
    EXPECT_TRUE(Active("SpiritAttributePanel"));
    EXPECT_EQ(Detail("grade_Txt"), "等级:lv" + std::to_string(spirit->grade));
    EXPECT_EQ(TextOf(EntryOf(0) + "/grade_Txt"), "lv" + std::to_string(spirit->grade));

    // The feeding panel's back button leads to the list, not to the detail.
    Tap("SpiritAttributePanel/ep_Btn");
    Tap("SpiritEpPanel/back_Btn");
    EXPECT_TRUE(Active("SpiritPanel"));
}

TEST_F(SpiritListTest, ReRollingSpendsAHeavenMendingPillAtAnyLevel) {
    const Spirit spirit = Win(SpiritType::SSS);
    spirit->grade = spirit->maxgrade;
    OpenDetail(0);
    Tap("SpiritAttributePanel/qualification_Btn");
    EXPECT_THAT(Messages(), ElementsAre("补天丹不足"));

    // Pills held from the start have their entry in the bag's pill list.
    GivePills(ConstValue::BUTIAN_DAN, 2);
    // Pausing writes the save, so the spirit and the pills are there when the game starts again.
    engine::Application::Pause(true);
    RestartPastStart();
    ShowList();
    OpenDetail(0);
    // The restart has loaded new records, and the one held from before no longer belongs to the
    // profile. The reference is to the list's own element, so it stays good only while the list is
    // not changed.
    const Spirit& rerolled = Profile().SpiritList()[0];
    ASSERT_EQ(Count("BagPanel/DanPanel/DanPrefab"), 1u);
    // Two pills allow two re-rolls. After the second the pill's record is gone, so the count is no
    // value at all and not 0, and the bag's entry disappears with it.
    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        Tap("SpiritAttributePanel/qualification_Btn");
        if (left > 0)
            EXPECT_EQ(PillsLeft(ConstValue::BUTIAN_DAN), left);
        else
            EXPECT_EQ(PillsLeft(ConstValue::BUTIAN_DAN), std::nullopt);
        // The roll is random, so only its bounds can be checked; the labels are compared with
        // whatever came out.
        EXPECT_GE(rerolled->qualification, rerolled->minqualification);
        EXPECT_LE(rerolled->qualification, rerolled->maxqualification);
        EXPECT_EQ(Detail("qualification_Txt"), "资质:" + std::to_string(rerolled->qualification));
        EXPECT_EQ(Detail("aggressivity_Txt"), "攻击:" + std::to_string(rerolled->GetAggressivity()));
    }
    EXPECT_EQ(Count("BagPanel/DanPanel/DanPrefab"), 0u);
    EXPECT_THAT(Messages(), IsEmpty());
    Tap("SpiritAttributePanel/qualification_Btn");
    EXPECT_THAT(Messages(), ElementsAre("补天丹不足"));
}

TEST_F(SpiritListTest, BuyingOnTheListNeedsTheDiamondsAndRoom) {
    // One diamond short is refused, while the exact price is accepted and leaves 0.
    Info().diamond = UserConfig::SPIRIT_PRICE - 1;
    Tap("SpiritPanel/buy_Btn");
    EXPECT_THAT(Messages(), ElementsAre("钻石不足"));
    EXPECT_THAT(Profile().SpiritList(), IsEmpty());

    Info().diamond = UserConfig::SPIRIT_PRICE;
    Tap("SpiritPanel/buy_Btn");
    ASSERT_EQ(Profile().SpiritList().size(), 1u);
    EXPECT_EQ(Profile().Diamond(), 0);
    EXPECT_EQ(TextOf(EntryOf(0) + "/name_Txt"), Profile().SpiritList()[0]->name.value());
    EXPECT_EQ(TextOf("SpiritPanel/capacity_Txt"), "容量:1/100");

    // Starts at 1 because the purchase above already filled one place; 99 more make the hundred.
    for (int i = 1; i < ConstValue::SPIRIT_CAPACITY; ++i) Win(SpiritType::E);
    Info().diamond = 10'000;
    Tap("SpiritPanel/buy_Btn");
    EXPECT_THAT(Messages(), ElementsAre("精灵数量已满"));
    EXPECT_EQ(Profile().SpiritList().size(), 100u);
    // A refusal for lack of room must come before payment, so the diamonds are untouched.
    EXPECT_EQ(Profile().Diamond(), 10'000);
}

TEST_F(SpiritListTest, TheSaveKeepsShopLevelsAndSpiritsWithTheDeployedOne) {
    Win(SpiritType::E);
    const Spirit deployed = Win(SpiritType::AA);
    // Deployed directly on the profile, without the panel; as the second spirit won it has index
    // 1, which the checks after the restart look for.
    Profile().Spirit_Equip(deployed);
    Shop(ShopType::精灵).grade = 4;
    Shop(ShopType::精灵).nowep = 30;
    engine::Application::Pause(true);

    RestartPastStart();
    ShowList();
    ASSERT_EQ(Profile().SpiritList().size(), 2u);
    // The save must bring the deployed spirit back as the same object as its list entry, or later
    // changes to one would miss the other.
    EXPECT_EQ(Info().spiritconfig, Profile().SpiritList()[1]);
    EXPECT_THAT(DeployMarks(), ElementsAre("", "出战中"));
    EXPECT_EQ(TextOf("SpiritPanel/capacity_Txt"), "容量:2/100");
    EXPECT_EQ(Shop(ShopType::精灵).grade, 4);
    EXPECT_EQ(Shop(ShopType::精灵).nowep, 30);
}

}  // namespace
