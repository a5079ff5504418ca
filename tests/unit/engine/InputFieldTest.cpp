/*
 * Drives a text field by typing, backspacing and setting, and checks the text that is left. Under
 * the integer content type, typing drops the characters that do not fit and keeps the rest, while
 * Accepts judges a whole text at once. Listeners hear the new text after a change, not after every
 * call.
 */
#include "engine/InputField.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct TypingCase {
    const char* typed;
    const char* kept;
    friend std::ostream& operator<<(std::ostream& out, const TypingCase& c) { return out << '"' << c.typed << '"'; }
};

class IntegerTypingTest : public testing::TestWithParam<TypingCase> {};

TEST_P(IntegerTypingTest, IntegerContentKeepsAnOptionalLeadingMinusAndDigits) {
    engine::InputField field;
    field.contentType = engine::InputContent::IntegerNumber;
    field.Type(GetParam().typed);
    EXPECT_EQ(field.text(), GetParam().kept);
}

// Only what does not fit is dropped: in "--7" the first minus leads, the second does not, and the
// digit follows, which leaves "-7".
INSTANTIATE_TEST_SUITE_P(Typing, IntegerTypingTest,
                         testing::Values(TypingCase{"123", "123"}, TypingCase{"-42", "-42"}, TypingCase{"-", "-"},
                                         TypingCase{"1-2", "12"}, TypingCase{"--7", "-7"}, TypingCase{"+5", "5"},
                                         TypingCase{"1.5e3", "153"}, TypingCase{" 9 ", "9"}, TypingCase{"五10", "10"},
                                         TypingCase{"", ""}));

TEST(InputFieldTest, AcceptsJudgesTheWholeTextForItsContentType) {
    engine::InputField field;
    field.contentType = engine::InputContent::IntegerNumber;
    // An unfinished number passes, so "" and "-" are good.
    for (const char* good : {"", "-", "0", "-120", "007"}) EXPECT_TRUE(field.Accepts(good)) << good;
    for (const char* bad : {"1-", "--1", "+1", "1 ", "一"}) EXPECT_FALSE(field.Accepts(bad)) << bad;
    field.contentType = engine::InputContent::Standard;
    EXPECT_TRUE(field.Accepts("金币 +1"));
}

TEST(InputFieldTest, ValueChangedFiresOnlyWhenTheTextBecomesDifferent) {
    engine::InputField field;
    std::vector<std::string> heard;
    field.AddValueChangedListener([&](const std::string& text) { heard.push_back(text); });
    field.SetText("10");
    field.SetText("10");
    field.Type("");
    field.Type("5");
    field.Backspace();
    field.Backspace();
    field.Backspace();
    // Seven calls give five entries, because the second SetText("10") and Type("") leave the text
    // as it was.
    EXPECT_EQ(heard, (std::vector<std::string>{"10", "105", "10", "1", ""}));
}

TEST(InputFieldTest, BackspaceRemovesAWholeCharacter) {
    engine::InputField field;
    // Each of these characters takes three bytes in UTF-8, so removing a single byte would leave a
    // broken one.
    field.SetText("灵石");
    field.Backspace();
    EXPECT_EQ(field.text(), "灵");
}

}  // namespace
