/*
 * Checks how many items a holding can pay for, and when a copy is spare.
 */
#include "game/rules/Means.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct MostCase {
    const char* what;
    int64_t held;
    int64_t price;
    int32_t most;
};

TEST(MeansTest, TheMostACountCanBeIsWhatTheHoldingPaysForWithinAThirtyTwoBitCount) {
    // Division rounds down, so 1249 at 250 gives 4. A price of zero or less must yield the top
    // before any division.
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    const MostCase cases[] = {
        {"an exact share", 1000, 250, 4},
        {"a remainder left over", 1249, 250, 4},
        {"less than one", 249, 250, 0},
        {"nothing held", 0, 250, 0},
        {"a debt", -500, 250, 0},
        {"more than a count holds", int64_t{1} << 40, 1, kTop},
        {"a free item", 0, 0, kTop},
        {"a price below nothing", 100, -5, kTop},
    };
    for (const MostCase& c : cases) EXPECT_EQ(Means::MostFor(c.held, c.price), c.most) << c.what;
}

TEST(MeansTest, AnUpgradeAsksACopyBesideTheOneInUse) {
    // The count includes the copy in use, so one alone is not spare.
    EXPECT_FALSE(Means::SpareCopy(0));
    EXPECT_FALSE(Means::SpareCopy(1));
    EXPECT_TRUE(Means::SpareCopy(2));
}

}  // namespace
