/*
 * Checks the text cards that tell the player what an action will give, cost or need: the cave and
 * wash panels, the other panel's daily card, and the details of pills and stones. Each test writes
 * chosen numbers into the live records or into a save that the game is restarted with, opens the
 * panel and compares whole labels. The cards follow the records frame by frame, so a tick has to
 * lie between a change and the reading of a label.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "game/tool/ConstValue.h"
#include "unit/scene/ItemGame.h"
#include "unit/scene/SectGame.h"
#include "unit/scene/ServicesGame.h"

namespace {

// The cave's and the wash panel's outlook cards, read as the player sees them a frame after a tap.
class SectOutlookTest : public SectGame {
protected:
    CaveConfig& Cave() { return *Sect().cave; }
    MagicConfig& Magic(size_t i) { return *Info().magic_List.at(i); }
    // Runs one frame before reading, because the cards catch up with a tap or a changed record on
    // the next frame.
    const std::string& Shown(const std::string& selector) {
        scene->Tick(1.0f / 60);
        return TextOf(selector);
    }
};

TEST_F(SectOutlookTest, TheCaveShowsTheNextAndTheHighestLevelsYieldAndTheGoldToTheTop) {
    Cave().grade = 4;
    Cave().maxgrade = 6;
    Cave().gold = 250;
    Cave().baseacc = 300;
    Cave().temp = 80;
    Tap("SectPanel/cave_Btn");
    // A level yields baseacc plus temp for each level above the first: 300 + 80·4 = 620 at level 5
    // and 300 + 80·5 = 700 at level 6.
    EXPECT_EQ(Shown("CavePanel/next_Txt"), "lv5 修为+620");
    EXPECT_EQ(Shown("CavePanel/top_Txt"), "lv6 修为+700");
    EXPECT_EQ(Shown("CavePanel/cost_Txt"), "金币:366") << "this level's 250, then 4·4 + 100";

    // 1000 gold covers both level-ups, 250 and then 116. After the second the cave stands at its
    // maxgrade, so the next level gives way to the text for the top and the cost falls to 0.
    SetGold(1000);
    Tap("CavePanel/open_Btn");
    EXPECT_EQ(Shown("CavePanel/next_Txt"), "lv6 修为+700") << "it follows the level-up";
    EXPECT_EQ(Shown("CavePanel/cost_Txt"), "金币:116");
    Tap("CavePanel/open_Btn");
    EXPECT_EQ(Shown("CavePanel/next_Txt"), "已达最高等级");
    EXPECT_EQ(Shown("CavePanel/cost_Txt"), "金币:0");
}

TEST_F(SectOutlookTest, TheWashPanelShowsWhatTheGrowthGivesAndTheStonesHeldAndTheirPrice) {
    RestartAtSect([](UserInfo& info) { info.prop_list = {OwnedProp(ConstValue::WASHSTONE_PROP, 2)}; });
    // The upper end of the range is not drawn, so 7 to 8 leaves 7 as the one possible growth and
    // makes the re-roll certain. The values are set after the restart, on the record the running
    // game uses.
    Magic(0).minrange = 7;
    Magic(0).maxrange = 8;
    Magic(0).grow = 3;
    Tap("SectPanel/magic_Btn");
    Tap("MagicPanel/MagicPrefab[0]/wash_Btn");
    EXPECT_EQ(Shown("MagicWashPanel/attack_Txt"), "攻击:" + std::to_string(Magic(0).GetAggressivity()));
    EXPECT_EQ(Shown("MagicWashPanel/growth_Txt"), "每升一级攻击+3");
    EXPECT_EQ(Shown("MagicWashPanel/held_Txt"), "2颗");
    EXPECT_EQ(Shown("MagicWashPanel/price_Txt"), "金币:10000，宗门6级可购") << "the prop table's row";

    Tap("MagicWashPanel/wash_Btn");
    EXPECT_EQ(Shown("MagicWashPanel/growth_Txt"), "每升一级攻击+7") << "it follows the re-roll";
    EXPECT_EQ(Shown("MagicWashPanel/held_Txt"), "1颗");
    Tap("MagicWashPanel/wash_Btn");
    EXPECT_EQ(Shown("MagicWashPanel/held_Txt"), "0颗") << "the last stone gone from the list";
}

// The other panel's card of the day's rewards.
class OtherOutlookTest : public ServicesGame {};

TEST_F(OtherOutlookTest, TheCardShowsTheSignInTheAdvertsLeftAndTheOfflineTime) {
    const std::string today = engine::DateTime::Now().ToShortDateString();
    // The rows sit on the edges: 10 minutes is too short and 11 can be collected. A negative time
    // is shown as 0 minutes yet counts as too short, not as none. 19023 minutes are 13·1440 + 5·60
    // + 3, so 13 days, 5 hours and 3 minutes, and 60 minutes show the hour without a zero part.
    // The date 0001/1/1 counts as signed in, with a note that no network date was had.
    const struct {
        std::optional<std::string> signin;
        int32_t adverts;
        int64_t minutes;
        const char *signinText, *advertsText, *offlineText, *collectText;
    } cases[] = {
        {std::nullopt, 5, 0, "今日尚未签到", "今日广告还可看5次", "已离线0分钟", "暂无离线奖励"},
        {today, 0, 10, "今日已签到", "今日广告还可看0次", "已离线10分钟", "离线未满11分钟"},
        {"2000/1/1", 3, 11, "今日尚未签到", "今日广告还可看3次", "已离线11分钟", "离线奖励可以领取"},
        {today, 1, -90, "今日已签到", "今日广告还可看1次", "已离线0分钟", "离线未满11分钟"},
        {"0001/1/1", 2, 19023, "今日已签到(未取到网络日期)", "今日广告还可看2次", "已离线13天5小时3分钟",
         "离线奖励可以领取"},
        {today, 2, 60, "今日已签到", "今日广告还可看2次", "已离线1小时", "离线奖励可以领取"},
    };
    Tap("DownPanel/other_Btn");
    for (const auto& test : cases) {
        // The panel stays open through the loop; the records change under it and one frame must
        // bring the whole card up to date.
        Info().signin_time = test.signin;
        Info().ad_amount = test.adverts;
        Info().offline_minutes = test.minutes;
        scene->Tick(1.0f / 60);
        EXPECT_EQ(TextOf("OtherPanel/signin_Txt"), test.signinText) << test.minutes;
        EXPECT_EQ(TextOf("OtherPanel/adverts_Txt"), test.advertsText) << test.minutes;
        EXPECT_EQ(TextOf("OtherPanel/offline_Txt"), test.offlineText) << test.minutes;
        EXPECT_EQ(TextOf("OtherPanel/collect_Txt"), test.collectText) << test.minutes;
    }
}

// The pill and prop details' card of what the stack is for, its price and sect level from the
// table (not from the saved stack), against the sect's level, and the refinings left today.
class StackOutlookTest : public ItemGame {
protected:
    // Goes from the bag through the tab to the entry, then runs a frame so that the card is
    // filled. The callers keep one stack in the list, so the entry's selector means that stack.
    void OpenDetail(const char* tab, const char* entry) {
        OpenBag();
        Tap(std::string("BagPanel/") + tab);
        Tap(entry);
        scene->Tick(1.0f / 60);
    }
};

TEST_F(StackOutlookTest, APillsCardShowsItsUseItsRefiningAndTheRefiningsLeft) {
    // The row is an index into the pill table, and the text in brackets compares the needed level
    // with the sect's. Sect 9 against a needed 12 is 3 short, while sect 5 against 5 is already
    // enough.
    const struct {
        size_t row;
        int32_t sect, refinings;
        const char *use, *price, *needs, *left;
    } cases[] = {
        {0, 1, 50, "角色 · 突破，晋升下一境界", "金币:500", "宗门1级（已达到）", "50次"},
        {4, 9, 0, "角色 · 洗髓，随机重塑体质", "金币:30000", "宗门12级（还差3级）", "0次"},
        {3, 5, 7, "灵宠详情 · 喂养，增加灵宠经验", "金币:500", "宗门5级（已达到）", "7次"},
    };
    for (const auto& test : cases) {
        RestartWith([&](UserInfo& info) {
            info.dan_List = {OwnedPill(test.row, 2)};
            // A price and level of 1 are saved on the stack on purpose; a card that read the stack
            // and not the table would show them.
            info.dan_List[0]->gold = 1;
            info.dan_List[0]->grade = 1;
            info.sectconfig->grade = test.sect;
            info.sectconfig->refineamount = test.refinings;
        });
        OpenDetail("dan_Btn", "DanPrefab/t_Btn");
        EXPECT_EQ(TextOf("DanAttributePanel/use_Txt"), test.use) << test.row;
        EXPECT_EQ(TextOf("DanAttributePanel/price_Txt"), test.price) << "the pill table's row, " << test.row;
        EXPECT_EQ(TextOf("DanAttributePanel/needs_Txt"), test.needs) << test.row;
        EXPECT_EQ(TextOf("DanAttributePanel/left_Txt"), test.left) << test.row;
    }
    // The count is changed while the card is open, and a single frame without reopening must show
    // it.
    Info().sectconfig->refineamount = 3;
    scene->Tick(1.0f / 60);
    EXPECT_EQ(TextOf("DanAttributePanel/left_Txt"), "3次") << "it follows the day's refinings";
}

TEST_F(StackOutlookTest, AStonesCardShowsItsUseAndItsSectShopPrice) {
    // The needed level is compared as for pills: sect 1 against 2 is 1 short, 30 against 30 is
    // enough, and 2 against 6 is 4 short.
    const struct {
        const std::string& name;
        int32_t sect;
        const char *use, *price, *needs;
    } cases[] = {
        {ConstValue::STRENGTHSTONE_PROP, 1, "装备详情 · 强化，武器强化等级+1", "金币:2000", "宗门2级（还差1级）"},
        {ConstValue::UPSTARSTONE_PROP, 30, "功法详情 · 升星，功法星级+1", "金币:36000", "宗门30级（已达到）"},
        {ConstValue::WASHSTONE_PROP, 2, "宗门法宝 · 洗练，重新随机成长", "金币:10000", "宗门6级（还差4级）"},
    };
    for (const auto& test : cases) {
        RestartWith([&](UserInfo& info) {
            info.prop_list = {OwnedProp(test.name, 1)};
            info.prop_list[0]->gold = 1;
            info.sectconfig->grade = test.sect;
        });
        OpenDetail("prop_Btn", "PropPrefab/t_Btn");
        EXPECT_EQ(TextOf("PropAttributePanel/use_Txt"), test.use) << test.name;
        EXPECT_EQ(TextOf("PropAttributePanel/price_Txt"), test.price) << "the prop table's row, " << test.name;
        EXPECT_EQ(TextOf("PropAttributePanel/needs_Txt"), test.needs) << test.name;
    }
    EXPECT_EQ(Count("PropAttributePanel/left_Txt"), 0u) << "a stone is bought, not refined";
}

}  // namespace
