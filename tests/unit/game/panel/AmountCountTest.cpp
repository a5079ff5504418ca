/*
 * Checks how typed amount text is classed as empty, a lone minus, a 32-bit whole number or
 * unreadable. Two tables of inputs go through AmountCount::Read; one test compares the kind and
 * count, the other the value Positive derives from them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/panel/panel3/AmountCount.h"

namespace {

using Kind = AmountCount::Kind;

// The count is 0 for every kind but Count, so only the kind tells "0" from unreadable text.
struct ReadCase {
    std::string text;
    Kind kind;
    int32_t count;
};

TEST(AmountCountTest, ReadsEmptyAMinusAloneA32BitCountOrNothingUsable) {
    const std::vector<ReadCase> cases = {
        {"", Kind::Empty, 0},
        {"-", Kind::Minus, 0},
        {"5", Kind::Count, 5},
        {"007", Kind::Count, 7},
        {"0", Kind::Count, 0},
        {"-0", Kind::Count, 0},
        {"-2", Kind::Count, -2},
        {"2147483647", Kind::Count, 2147483647},
        {"-2147483648", Kind::Count, INT32_MIN},
        {"2147483648", Kind::Unreadable, 0},
        {"-2147483649", Kind::Unreadable, 0},
        {"99999999999999999999", Kind::Unreadable, 0},
        {"+5", Kind::Unreadable, 0},
        {" 5", Kind::Unreadable, 0},
        {"5 ", Kind::Unreadable, 0},
        {"1-", Kind::Unreadable, 0},
        {"--1", Kind::Unreadable, 0},
        {"3a", Kind::Unreadable, 0},
        {"五", Kind::Unreadable, 0},
    };
    for (const ReadCase& c : cases) {
        // One past either 32-bit limit is unreadable rather than wrapped or clamped, while leading
        // zeros and "-0" still count.
        const AmountCount read = AmountCount::Read(c.text);
        EXPECT_EQ(read.kind(), c.kind) << '"' << c.text << '"';
        EXPECT_EQ(read.count(), c.count) << '"' << c.text << '"';
    }
}

TEST(AmountCountTest, OnlyACountAboveZeroIsPositive) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"", 0}, {"-", 0}, {"0", 0}, {"-2", 0}, {"2147483648", 0}, {"x", 0}, {"1", 1}, {"2147483647", 2147483647},
    };
    // Zero stands for "no usable amount": "-2", "x" and an overflowing number all give 0.
    for (const auto& [text, positive] : cases) EXPECT_EQ(AmountCount::Read(text).Positive(), positive) << text;
}

}  // namespace
