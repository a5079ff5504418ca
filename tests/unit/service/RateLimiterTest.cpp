#include "service/RateLimiter.h"

#include <gtest/gtest.h>

#include "service/ConnectionCap.h"

namespace {

using namespace std::chrono_literals;

TEST(RateLimiterTest, AKeyMayAskItsBurstAtOnceAndThenAtItsRate) {
    RateLimiter limiter(60, 3, 100);
    const auto start = RateLimiter::Clock::now();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start));
    EXPECT_FALSE(limiter.Allow("a", start));
    EXPECT_TRUE(limiter.Allow("a", start + 1s));
    EXPECT_EQ(limiter.Drops(), 1u);
    EXPECT_TRUE(RateLimiter(0, 0, 1).Allow("anyone", start));
}

TEST(RateLimiterTest, ItRemembersAtMostItsKeysAndForgetsTheOneUnusedLongest) {
    RateLimiter limiter(1, 1, 3);
    const auto now = RateLimiter::Clock::now();
    for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(limiter.Allow(key, now));
    // "a" is used again (and refused), so "b" is the one unused longest when "d" comes.
    EXPECT_FALSE(limiter.Allow("a", now));
    EXPECT_TRUE(limiter.Allow("d", now));
    EXPECT_EQ(limiter.Keys(), 3u);
    EXPECT_FALSE(limiter.Allow("a", now));
    EXPECT_FALSE(limiter.Allow("c", now));
    EXPECT_TRUE(limiter.Allow("b", now)) << "a forgotten key starts full again";
    for (int i = 0; i < 20000; ++i) limiter.Allow("forged-" + std::to_string(i), now);
    EXPECT_EQ(limiter.Keys(), 3u);
}

TEST(ConnectionCapTest, ConnectionsAreAdmittedUpToTheCapsInAllAndPerAddress) {
    const struct {
        const char* what;
        size_t total;
        size_t perAddress;
        std::vector<std::string> addresses;  // asked in this order
        std::vector<bool> admitted;
    } cases[] = {
        {"the cap per address", 10, 2, {"a", "a", "a", "b"}, {true, true, false, true}},
        {"the cap in all", 3, 2, {"a", "b", "c", "d"}, {true, true, true, false}},
        {"no cap per address", 3, 0, {"a", "a", "a", "a"}, {true, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionCap cap(c.total, c.perAddress);
        std::vector<ConnectionCap::Ticket> held;
        std::vector<bool> admitted;
        for (const std::string& address : c.addresses) {
            std::optional<ConnectionCap::Ticket> ticket = cap.Admit(address);
            admitted.push_back(ticket.has_value());
            if (ticket) held.push_back(std::move(*ticket));
        }
        EXPECT_EQ(admitted, c.admitted);
        EXPECT_EQ(cap.Open(), held.size());
        held.clear();
        EXPECT_EQ(cap.Open(), 0u);
        EXPECT_TRUE(cap.Admit(c.addresses.front()).has_value()) << "a closed connection frees its place";
    }
}

}  // namespace
