/*
 * Tables of edge values for turning a float into an int32_t without overflow and for wrapping any
 * index, negative ones included, into a cycle.
 */
#include "engine/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

TEST(MathfTest, AFloatBecomesAThirtyTwoBitCountTruncatedAndHeldAtTheBounds) {
    const struct {
        float value;
        int32_t count;
    } cases[] = {
        {3.9f, 3},
        {-3.9f, -3},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {2147483648.0f, INT32_MAX},
        {3.0e9f, INT32_MAX},
        {std::numeric_limits<float>::infinity(), INT32_MAX},
        {-2147483648.0f, INT32_MIN},
        {-2147483904.0f, INT32_MIN},  // the next float below -2^31
        {-std::numeric_limits<float>::infinity(), INT32_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Mathf::SaturatingInt32(c.value), c.count) << c.value;
}

TEST(MathfTest, APlaceInACycleIsInRangeForEveryIndex) {
    // In C++ a remainder takes the sign of the dividend: INT32_MIN % 50 is -48, which needs
    // another 50 to become 2, while INT32_MAX % 50 is 47 as it stands.
    const struct {
        int32_t index;
        int32_t place;
    } cases[] = {{0, 0}, {49, 49}, {50, 0}, {-1, 49}, {-50, 0}, {INT32_MAX, 47}, {INT32_MIN, 2}};
    for (const auto& c : cases) EXPECT_EQ(engine::Mathf::PositiveModulo(c.index, 50), c.place) << c.index;
}

}  // namespace
