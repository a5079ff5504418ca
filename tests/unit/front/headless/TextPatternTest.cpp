/*
 * Tests TextPattern with two tables: patterns it accepts, each with a text and whether the search
 * finds it, and patterns its constructor must refuse with a short reason. A search may match
 * anywhere in the text, so rows that mean the whole text carry ^ and $.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "front/headless/TextPattern.h"

namespace {

// Among the finer rules, a dot takes a whole character such as 字 but no line break, and {,2} is
// plain text, not a repeat. The class in ^生命:([89]|1[0-4])$ admits 8 to 14, so 13 is found and 15
// is not.
TEST(TextPatternTest, MatchesAsAnEcmaScriptSearchWould) {
    const struct {
        const char* pattern;
        std::string text;
        bool found;
    } cases[] = {
        {"战报", "<color=yellow>战报:</color>", true},
        {"^钻石:[1-9]\\d*$", "钻石:120", true},
        {"^钻石:[1-9]\\d*$", "钻石:012", false},
        {"^钻石:\\d+$", "钻石:", false},
        {"^生命:([89]|1[0-4])$", "生命:13", true},
        {"^生命:([89]|1[0-4])$", "生命:15", false},
        {"^体质:(普通|灵体|混沌体)$", "体质:混沌体", true},
        {"\\+1$", "强化石+1", true},
        {"^$", "", true},
        {"^$", "x", false},
        {"^一阶:[0-9.]+%\\n二阶:", "一阶:12.5%\n二阶:3%", true},
        {"叶玄造成伤害\\d+,\\S+的生命值\\n挑战失败$", "叶玄造成伤害12,镇妖塔·石傀的生命值\n挑战失败", true},
        {"a.c", "a\nc", false},
        {"a.c", "a字c", true},
        {"[^0-9]", "123", false},
        {"[^0-9]", "12a", true},
        {"\\s", "a b", true},
        {"\\S+", "   ", false},
        {"\\W", "abc_1", false},
        {"^x{2,3}$", "xx", true},
        {"^x{2,3}$", "xxxx", false},
        {"^x{2}$", "xx", true},
        {"^x{2,}$", "xxxxxx", true},
        {"^a{,2}$", "a{,2}", true},
        {"^(?:ab)+?$", "ababab", true},
        {"colou?r", "color", true},
        {"[a\\-z]", "-", true},
        {"^(a*)*$", "aaaa", true},
        {"^(a+)+$", std::string(40, 'a') + "b", false},
        {"(x+x+)+y", std::string(5000, 'x'), false},
        {"\\(", "f(x)", true},
        {"a|b|c$", "zzc", true},
    };
    for (const auto& c : cases) {
        // Finishing at all is part of the check. Forty a's can be split into groups for (a+)+ in
        // 2^39 ways, which a matcher that tries each in turn would not get through.
        EXPECT_EQ(TextPattern(c.pattern).SearchIn(c.text), c.found) << "/" << c.pattern << "/ in \"" << c.text << "\"";
    }
}

// Limits are tested one step past their edge: 51 groups against 50, a count of 1001 against 1000.
// In (a{1000}){1000} each count is allowed, but together they ask for a million copies, so the
// size of the expanded pattern is limited too.
TEST(TextPatternTest, APatternItCannotMatchSoundlyIsRefusedWithItsReason) {
    const struct {
        std::string pattern;
        const char* reason;
    } cases[] = {
        {std::string(100'000, '('), "a pattern of 100000 characters; at most 2000"},
        {std::string(51, '(') + std::string(51, ')'), "groups nested deeper than 50"},
        {"(a", "a ( without its )"},
        {"a)", "an unmatched )"},
        {"[ab", "a [ without its ]"},
        {"*a", "nothing to repeat"},
        {"a**", "a repeat of a repeat"},
        {"^*", "nothing to repeat"},
        {"a{1001}", "a repeat count above 1000"},
        {"a{3,2}", "a repeat count out of order"},
        {"(a{1000}){1000}", "a pattern too large to match"},
        {"(a)\\1", "the escape \\1 is not supported"},
        {"\\bword", "the escape \\b is not supported"},
        {"(?=a)", "lookarounds and named groups are not supported"},
        {"(?<n>a)", "lookarounds and named groups are not supported"},
        {"[z-a]", "a class range out of order"},
        {"a\\", "a \\ at the end"},
    };
    for (const auto& c : cases) {
        // Another type of exception is not caught here and fails the test as well.
        try {
            TextPattern pattern(c.pattern);
            // Reached when the constructor did not throw; the pattern is cut because the first row
            // is 100,000 characters long.
            ADD_FAILURE() << "accepted /" << c.pattern.substr(0, 40) << "/";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            EXPECT_LT(std::string(error.what()).size(), 400u);
        }
    }
}

}  // namespace
