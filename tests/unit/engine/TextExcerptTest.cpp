/*
 * Checks how a text of arbitrary bytes is quoted: printable characters stand as they are, control
 * characters and bytes that are not valid UTF-8 become escapes, and a long text is cut and
 * followed by its full length.
 */
#include "engine/TextExcerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextExcerptTest, QuotesPrintableTextAndEscapesTheRest) {
    // The text with a NUL inside is given its length, 14, because a plain literal would end at the
    // NUL.
    const struct {
        std::string text;
        std::string excerpt;
    } cases[] = {
        {"", ""},
        {"金币+100", "金币+100"},
        {"line\nbreak\ttab\r", "line\\nbreak\\ttab\\r"},
        {std::string("nul\0bell\x07 del\x7f", 14), "nul\\x00bell\\x07 del\\x7f"},
        {"\x1b[2J", "\\x1b[2J"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe9\x87", "\\xe9\\x87"},                      // a character cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                      // an overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},             // a lone surrogate
        {"\xc2\x85", "\\xc2\\x85"},                      // a C1 line break
        {"\xf0\x9f\x90\x89 龙", "\xf0\x9f\x90\x89 龙"},  // four bytes are one character
    };
    for (const auto& c : cases) EXPECT_EQ(engine::TextExcerpt::Of(c.text), c.excerpt) << c.text;
}

TEST(TextExcerptTest, ALongTextIsCutAfterItsFirstCharactersAndSaysItsLength) {
    EXPECT_EQ(engine::TextExcerpt::Of("abcdef", 3), "abc… (6 bytes in all)");
    EXPECT_EQ(engine::TextExcerpt::Of("abc", 3), "abc");
    // The limit counts characters but the length counts bytes: three characters of three bytes
    // each make 9.
    EXPECT_EQ(engine::TextExcerpt::Of("筑基期", 2), "筑基… (9 bytes in all)");
    // An escaped character counts once against the limit, though it takes two characters to show.
    EXPECT_EQ(engine::TextExcerpt::Of("\n\n\n", 2), "\\n\\n… (3 bytes in all)");
    const std::string huge(10'000'000, 'x');
    EXPECT_EQ(engine::TextExcerpt::Of(huge),
              std::string(engine::TextExcerpt::kMostCharacters, 'x') + "… (10000000 bytes in all)");
}

}  // namespace
