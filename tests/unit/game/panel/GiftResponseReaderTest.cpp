/*
 * Checks how the bodies of a gift code's answer turn into records, one reader for success and one
 * for refusal. A body either reads as a whole or gives an empty optional, with no partly filled
 * record; absent members are allowed, members of the wrong type are not.
 */
#include "game/panel/panel2/GiftResponseReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GiftResponseReaderTest, ASuccessBodyGivesItsRewardsInOrder) {
    // The timestamp needs more than 32 bits, and the unknown member "later" must not make the body
    // fail.
    const auto gift = GiftResponseReader::ReadSuccess(
        R"({"activity_id":"a","content_obj":[{"name":"金币","number":100},{"name":"钻石","number":50}],)"
        R"("timestamp":1766400000123,"success":true,"error":0,"custom":{"custom":["x"]},"later":"ignored"})");
    ASSERT_TRUE(gift.has_value());
    ASSERT_EQ(gift->content_obj.size(), 2u);
    EXPECT_EQ(gift->content_obj[0].ToString(), "金币+100");
    EXPECT_EQ(gift->content_obj[1].ToString(), "钻石+50");
    EXPECT_EQ(gift->timestamp, 1766400000123);
    EXPECT_TRUE(gift->success);
    EXPECT_EQ(gift->activity_id, "a");
}

TEST(GiftResponseReaderTest, AnErrorBodyGivesItsMessage) {
    const auto refusal = GiftResponseReader::ReadError(R"({"error":40012,"message":"礼包码无效","info":null})");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->error, 40012);
    EXPECT_EQ(refusal->message, "礼包码无效");
    EXPECT_EQ(refusal->info, nullptr);
    // An empty object is still a valid record, so the optional may be dereferenced here; only its
    // message is absent.
    EXPECT_EQ(GiftResponseReader::ReadError("{}")->message, std::nullopt) << "no message: nothing to show";
}

TEST(GiftResponseReaderTest, TextThatIsNotTheRecordGivesNothing) {
    // The texts fail at different depths: broken syntax, a root that is no object, a member of the
    // wrong type, and 2147483648, one more than a signed 32-bit number holds.
    for (const char* text :
         {"", "not json", "null", "[1,2]", "\"text\"", "{\"content_obj\":", R"({"content_obj":{"name":"金币"}})",
          R"({"content_obj":[null]})", R"({"content_obj":[{"name":"金币","number":"100"}]})",
          R"({"content_obj":[{"name":"金币","number":2147483648}]})", R"({"success":"yes"})", R"({"custom":[]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(GiftResponseReader::ReadSuccess(text).has_value());
    }
    for (const char* text : {"", "<html>", R"({"message":42})", R"({"error":"x"})", R"({"info":"x"})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(GiftResponseReader::ReadError(text).has_value());
    }
}

TEST(GiftResponseReaderTest, ABodyWithoutRewardsReadsAsNone) {
    const auto gift = GiftResponseReader::ReadSuccess(R"({"success":true})");
    ASSERT_TRUE(gift.has_value());
    EXPECT_TRUE(gift->content_obj.empty());
}

}  // namespace
