/*
 * Resolves slash-separated selectors against a small object tree, and splits command lines into
 * words. A Selector checks its text when constructed, and Find or Count then searches below the
 * given root. A CommandLine is consumed from left to right: the command, one Word per argument,
 * then Rest for free text or End to insist that nothing is left.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/GameObject.h"
#include "front/headless/CommandLine.h"
#include "front/headless/Selector.h"

namespace {

// Root
//   EquipmentPanel
//     content
//       EquipmentPrefab (t_Btn)
//       EquipmentPrefab (hidden, t_Btn)
//   RolePanel (hidden)
//     box
//       t_Btn
class SelectorTest : public testing::Test {
protected:
    engine::GameObject root{"Canvas"};
    engine::GameObject& equipment = root.CreateChild("EquipmentPanel");
    engine::GameObject& content = equipment.CreateChild("content");
    engine::GameObject& first = content.CreateChild("EquipmentPrefab");
    engine::GameObject& firstButton = first.CreateChild("t_Btn");
    engine::GameObject& second = content.CreateChild("EquipmentPrefab");
    engine::GameObject& secondButton = second.CreateChild("t_Btn");
    engine::GameObject& role = root.CreateChild("RolePanel");
    engine::GameObject& roleButton = role.CreateChild("box").CreateChild("t_Btn");

    void SetUp() override {
        // Switched off to show that the search finds inactive objects as well.
        second.SetActive(false);
        role.SetActive(false);
    }

    engine::GameObject* Find(const char* text) { return Selector(text).Find(root); }
};

TEST_F(SelectorTest, NamesMatchDescendantsAtAnyDepthInDepthFirstOrderActiveOrNot) {
    EXPECT_EQ(Find("t_Btn"), &firstButton);
    // The index counts matches from 0 in depth-first order over the whole tree, so [2] reaches
    // past the equipment to the button in RolePanel.
    EXPECT_EQ(Find("t_Btn[1]"), &secondButton);
    EXPECT_EQ(Find("t_Btn[2]"), &roleButton);
    // An index belongs to its own name in the path. "content" may be left out because each name
    // matches at any depth below the one before.
    EXPECT_EQ(Find("EquipmentPanel/EquipmentPrefab[1]/t_Btn"), &secondButton);
    EXPECT_EQ(Find("RolePanel/t_Btn"), &roleButton);
    EXPECT_EQ(Find("RolePanel/t_Btn[1]"), nullptr);
    EXPECT_EQ(Find("EquipmentPanel/RolePanel"), nullptr);
}

TEST_F(SelectorTest, CountIsTheMatchesOfTheLastNameBelowTheOthers) {
    EXPECT_EQ(Selector("EquipmentPrefab").Count(root), 2u);
    EXPECT_EQ(Selector("EquipmentPanel/t_Btn").Count(root), 2u);
    EXPECT_EQ(Selector("RolePanel/EquipmentPrefab").Count(root), 0u);
    // Zero is a valid count while the leading names are found; a missing leading name throws
    // instead.
    EXPECT_THROW(Selector("BagPanel/EquipmentPrefab").Count(root), std::invalid_argument);
}

TEST_F(SelectorTest, MalformedSelectorsAreRefused) {
    for (const char* text : {"", "/a", "a/", "a//b", "a[", "a[]", "a[x]", "a[1", "[1]", "a[-1]"})
        EXPECT_THROW(Selector{text}, std::invalid_argument) << text;
}

TEST(CommandLineTest, WordsThenTheRestOfTheLineAsWritten) {
    CommandLine line("type  GiftPanel/inputField  two  spaces\r");
    EXPECT_EQ(line.command(), "type");
    EXPECT_EQ(line.Word("selector"), "GiftPanel/inputField");
    // Rest drops one separating space and the trailing carriage return, and keeps other spaces.
    EXPECT_EQ(line.Rest(), " two  spaces");
    CommandLine empty("type inputField");
    empty.Word("selector");
    EXPECT_EQ(empty.Rest(), "");
    CommandLine extra("active a b");
    extra.Word("selector");
    EXPECT_THROW(extra.End(), std::invalid_argument);
    EXPECT_THROW(CommandLine("tap").Word("selector"), std::invalid_argument);
}

TEST(CommandLineTest, EscapesStandForALineBreakAndABackslash) {
    EXPECT_EQ(CommandLine::Unescape(R"(战报:\n挑战失败)"), "战报:\n挑战失败");
    // A doubled backslash is consumed as a pair, so the n after it stays a letter. Unknown escapes
    // and a lone final backslash are kept as written.
    EXPECT_EQ(CommandLine::Unescape(R"(a\\nb)"), R"(a\nb)");
    EXPECT_EQ(CommandLine::Unescape(R"(\t\)"), R"(\t\)");
}

}  // namespace
