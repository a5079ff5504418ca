/*
 * Checks the scramble in ConstValue::XorEncryptDecrypt against a model built here, and a few
 * entries of the colour table. Utf8Of encodes a code point and ScrambledPoint works out what it
 * must become; the random tests append both results to a text and an expected string and compare
 * them in both directions, since the same xor undoes itself. The other tests cover lengths,
 * surrogates, broken UTF-8 and a refused key.
 */
#include "game/tool/ConstValue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The lead byte takes the top bits and each following byte six more: U+4E2D gives E4 B8 AD.
// Surrogates are not rejected here, so callers must leave them out.
std::string Utf8Of(char32_t point) {
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

// What the scramble of one code point must be: its UTF-16 units each xor the key, read back as
// one code point (a pair stays a pair with a key below U+0400).
std::string ScrambledPoint(char32_t point, char16_t key) {
    if (point < 0x10000) return Utf8Of(point ^ key);
    // For U+1F600 the pair is D83D DE00; with key 0x41 it becomes D87C DE41, which reads back as
    // U+2F241. A key below U+0400 changes only the low ten bits, so each half stays in its own
    // surrogate range.
    const char32_t high = (0xD800 + ((point - 0x10000) >> 10)) ^ key;
    const char32_t low = (0xDC00 + ((point - 0x10000) & 0x3FF)) ^ key;
    return Utf8Of(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
}

// UTF-8 stores a surrogate only as ED A0..BF xx; a scramble must never produce one.
bool HoldsEncodedSurrogate(const std::string& bytes) {
    // Writing the bound as i + 1 keeps an empty string from wrapping size() - 1 round to a huge
    // number. ED cannot be a continuation byte, so a match is a real lead byte.
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if (static_cast<uint8_t>(bytes[i]) == 0xED && static_cast<uint8_t>(bytes[i + 1]) >= 0xA0) return true;
    return false;
}

std::string Scramble(const std::string& text) { return ConstValue::XorEncryptDecrypt(text, ConstValue::JSON_KEY); }

TEST(XorEncryptDecrypt, EmptyTextStaysEmpty) { EXPECT_EQ(Scramble(""), ""); }

// The A turns into U+0000, because 0x41 xor 0x41 is 0. The expected string therefore appends a
// string built with a length, as a literal would end at the zero byte.
TEST(XorEncryptDecrypt, WorksOnUtf16CodeUnitsNotOnBytes) {
    // 中 is U+4E2D; its code unit xor 0x41 is U+4E6C (乬). A byte-wise xor would break the
    // UTF-8 sequence instead.
    EXPECT_EQ(ConstValue::XorEncryptDecrypt("中A", u'\u0041'), "乬" + std::string(1, '\0'));
}

TEST(XorEncryptDecrypt, ScramblingTwiceGivesTheInputBack) {
    // The last text passes its length, 24, because the zero byte inside it would otherwise end it
    // after "control ".
    const std::string texts[] = {
        "{\"userid\":\"3f2b8c1e\",\"gold\":120}",
        "{\"name\":\"修仙者\",\"introduce\":\"筑基丹 黄龙丹 补天丹\"}",
        "emoji outside the basic plane: 😀 𠀀",
        std::string("control \0 \x7f \n characters", 24),
    };
    for (const std::string& text : texts) {
        const std::string scrambled = Scramble(text);
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(scrambled.size(), text.size()) << "the key keeps every character's UTF-8 length";
        EXPECT_EQ(Scramble(scrambled), text);
    }
}

TEST(XorEncryptDecrypt, EveryBasicPlaneCharacterScramblesToOneUtf8CanStore) {
    std::string every;
    // Surrogates are left out because they are not characters and UTF-8 cannot hold them; the
    // other 63488 code points go into one string.
    for (char32_t point = 0; point <= 0xFFFF; ++point)
        if (point < 0xD800 || point > 0xDFFF) every += Utf8Of(point);
    const std::string scrambled = Scramble(every);
    EXPECT_FALSE(HoldsEncodedSurrogate(scrambled));
    EXPECT_EQ(scrambled.size(), every.size());
    EXPECT_EQ(Scramble(scrambled), every);
}

TEST(XorEncryptDecrypt, ACharacterBeyondTheBasicPlaneStaysOneFourByteCharacter) {
    const std::string scrambled = Scramble("😀");
    ASSERT_EQ(scrambled.size(), 4u);
    // The top five bits 11110 mark the lead byte of a four-byte sequence.
    EXPECT_EQ(static_cast<uint8_t>(scrambled[0]) & 0xF8, 0xF0);
    EXPECT_NE(scrambled, "😀");
}

TEST(XorEncryptDecrypt, RefusesTextThatIsNotUtf8) {
    // In order: a byte UTF-8 does not use, a three-byte character cut after two, an encoded
    // surrogate U+D800, an overlong slash, and U+110000, one past the last code point.
    const std::string broken[] = {"\xff", "cut \xe4\xb8", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80"};
    for (const std::string& text : broken) EXPECT_THROW(Scramble(text), std::invalid_argument) << text;
}

TEST(XorEncryptDecrypt, TenThousandRandomCharactersEachScrambleAsTheirUnitsDo) {
    std::mt19937 random(17);
    // One range for each UTF-8 length, the three-byte one split round the surrogates. Choosing the
    // range first makes ASCII as frequent as four-byte characters; a draw over all code points
    // would hardly ever give it.
    const std::pair<char32_t, char32_t> ranges[] = {
        {0, 0x7F}, {0x80, 0x7FF}, {0x800, 0xD7FF}, {0xE000, 0xFFFF}, {0x10000, 0x10FFFF}};
    std::string text;
    std::string expected;
    for (int i = 0; i < 10000; ++i) {
        const auto [low, high] = ranges[random() % std::size(ranges)];
        const auto point = std::uniform_int_distribution<char32_t>(low, high)(random);
        text += Utf8Of(point);
        expected += ScrambledPoint(point, ConstValue::JSON_KEY);
    }
    EXPECT_EQ(Scramble(text), expected);
    EXPECT_EQ(Scramble(expected), text);
}

TEST(XorEncryptDecrypt, RunsOfAsciiOfEveryLengthBetweenOtherCharactersScrambleAsTheirUnitsDo) {
    // The save's own key keeps ASCII ASCII; a key from U+0080 on makes it two bytes long.
    for (const char16_t key : {ConstValue::JSON_KEY, u'\u0123'}) {
        std::mt19937 random(29);
        std::string text;
        std::string expected;
        for (int run = 0; run < 2000; ++run) {
            // Run lengths go from 0 to 39, so two non-ASCII characters also meet with nothing
            // between them.
            for (int length = static_cast<int>(random() % 40); length > 0; --length) {
                const auto point = static_cast<char32_t>(random() % 0x80);
                text += Utf8Of(point);
                expected += ScrambledPoint(point, key);
            }
            const char32_t other = random() % 2 ? U'修' : U'😀';
            text += Utf8Of(other);
            expected += ScrambledPoint(other, key);
        }
        EXPECT_EQ(ConstValue::XorEncryptDecrypt(text, key), expected) << "key " << static_cast<int>(key);
        EXPECT_EQ(ConstValue::XorEncryptDecrypt(expected, key), text) << "key " << static_cast<int>(key);
    }
}

TEST(XorEncryptDecrypt, RefusesAKeyThatWouldLeaveALoneSurrogate) {
    // The letter a, 0x61, would become D861, a high surrogate with no low one after it.
    EXPECT_THROW(ConstValue::XorEncryptDecrypt("a", u'\xD800'), std::invalid_argument);
}

TEST(XorEncryptDecrypt, TextThatIsNotUtf8IsReportedBeforeALoneSurrogateEarlierOn) {
    try {
        // Both faults are present: a and b would turn into lone surrogates at bytes 0 and 1, and
        // ff at byte 2 is not UTF-8. The message must name byte 2, although the other fault comes
        // first in the text.
        ConstValue::XorEncryptDecrypt("ab\xff", u'\xD800');
        // Without this line a call that throws nothing would pass the test.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "text is not UTF-8 at byte 2");
    }
}

TEST(Colors, TenGradeColoursBuiltOnceAndKept) {
    const auto& colors = ConstValue::Colors();
    EXPECT_EQ(&colors, &ConstValue::Colors());
    EXPECT_EQ(colors[0], (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(colors[4], (engine::Color{0, 251 / 255.0f, 1, 1}));
    EXPECT_EQ(colors[7], (engine::Color{127 / 255.0f, 0, 156 / 255.0f, 1}));
    EXPECT_EQ(colors[9], (engine::Color{1, 0, 0, 1}));
}

}  // namespace
