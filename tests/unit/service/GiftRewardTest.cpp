/*
 * Checks that a reward list survives the trip from the operator's text to rewards, on to text and
 * JSON and back, and that both readers, ParseList and FromJson, throw std::invalid_argument for
 * what they refuse.
 */
#include "service/GiftReward.h"

#include <gtest/gtest.h>

namespace {

TEST(GiftRewardTest, TheOperatorsListReadsInOrderAndBack) {
    // 2147483647 is the largest signed 32-bit number; one more is refused in the next test.
    const std::vector<GiftReward> rewards = GiftReward::ParseList("钻石:50,金币:2147483647");
    const std::vector<GiftReward> expected = {{"钻石", 50}, {"金币", 2147483647}};
    EXPECT_EQ(rewards, expected);
    EXPECT_EQ(GiftReward::ToText(rewards), "钻石:50,金币:2147483647");
    EXPECT_EQ(GiftReward::FromJson(GiftReward::ToJson(rewards)), expected);
    EXPECT_EQ(GiftReward::ToJson(rewards).dump(),
              R"([{"name":"钻石","number":50},{"name":"金币","number":2147483647}])");
}

TEST(GiftRewardTest, ListsTheGameCouldNotCreditAreRefused) {
    // A name may stand once in a list, whether its second use follows directly or after another
    // reward.
    for (const char* text :
         {"", "金币", "金币:", "金币:0", "金币:-5", "金币:2147483648", "金币:1e3", "金币:10x", "银两:10", "金币:10,",
          ",金币:10", "金币:10;钻石:5", " 金币:10", "金币:100,金币:100", "金币:1,钻石:2,金币:3"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(GiftReward::ParseList(text), std::invalid_argument);
    }
}

TEST(GiftRewardTest, StoredListsThatAreNotRewardsAreRefused) {
    for (const char* text : {"[]", "{}", R"([{"name":"金币"}])", R"([{"name":"金币","number":"5"}])",
                             R"([{"name":"银两","number":5}])", R"([{"name":"金币","number":0}])", "[1]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(GiftReward::FromJson(nlohmann::json::parse(text)), std::invalid_argument);
    }
}

}  // namespace
