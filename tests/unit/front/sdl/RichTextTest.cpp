/*
 * Checks how colour tags in a string are turned into runs of text with one colour each. Every case
 * passes through the same comparison of the full list of runs, so text, colour, order and number
 * of runs must all match. Tags that are incomplete or not understood have to come out as plain
 * text in the base colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "engine/RichText.h"
#include "support/CaseName.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;

// Differs from the tag colours used below, so a run that wrongly keeps the base colour shows up.
constexpr Color kBase{0.9f, 0.9f, 0.8f, 1};
constexpr Color kRed{1, 0, 0, 1};
// The name green stands for half intensity, unlike #00ff00.
constexpr Color kGreen{0, 0.5f, 0, 1};

struct Case {
    const char* name;
    std::string text;
    std::vector<TextRun> runs;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class RichTextParse : public testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SplitsTextIntoColouredRuns) {
    EXPECT_EQ(RichText::Parse(GetParam().text, kBase), GetParam().runs);
}

// Closing an inner tag returns to the outer colour, not to the base. Neighbouring runs join when
// their colours are equal, however they were written: red and #ff0000 give one run. Empty text
// gives no run rather than an empty one.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    testing::Values(
        Case{"Plain", "攻击力 120", {{"攻击力 120", kBase}}}, Case{"Empty", "", {}},
        Case{"Named", "获得<color=red>100</color>金币", {{"获得", kBase}, {"100", kRed}, {"金币", kBase}}},
        Case{"Hex", "<color=#00ff00>灵石</color>", {{"灵石", Color::FromBytes(0, 255, 0)}}},
        Case{"HexWithAlpha", "<color=#ff000080>淡</color>", {{"淡", Color::FromBytes(255, 0, 0, 128)}}},
        Case{"Quoted", "<color=\"red\">火</color>", {{"火", kRed}}},
        Case{"Nested", "<color=red>外<color=green>内</color>外</color>", {{"外", kRed}, {"内", kGreen}, {"外", kRed}}},
        Case{"SameColourRunsJoin", "<color=red>一</color><color=#ff0000>二</color>", {{"一二", kRed}}},
        Case{"UnclosedTagIsText", "<color=red>没有结尾", {{"<color=red>没有结尾", kBase}}},
        Case{"UnknownColourIsText", "<color=fire>火</color>", {{"<color=fire>火</color>", kBase}}},
        Case{"StrayCloseIsText", "多余</color>结尾", {{"多余</color>结尾", kBase}}},
        Case{"OtherTagsAreText", "<b>粗</b>", {{"<b>粗</b>", kBase}}},
        Case{"LineBreaksKept", "第一行\n<color=red>第二行</color>", {{"第一行\n", kBase}, {"第二行", kRed}}}),
    CaseName{});

}  // namespace
