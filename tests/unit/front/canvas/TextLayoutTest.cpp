/*
 * Checks how coloured runs of text are broken into lines and how a font size is chosen to fit a
 * width. The measure functions give each character the same width, so expected lines follow from
 * counting characters: a width of 40 holds four.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/canvas/TextLayout.h"

namespace {

// Every character is 10 pixels wide, whatever its script.
int Measure(std::string_view text) {
    int characters = 0;
    // UTF-8 continuation bytes have 10 as their top bits. Skipping them counts a three-byte
    // Chinese character once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;
    return characters * 10;
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        std::string text;
        for (const TextPiece& piece : line.pieces) text += piece.text;
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> Wrap(const std::string& text, int maxWidth) {
    return LineTexts(TextLayout::Wrap({{text, engine::Color::White()}}, maxWidth, Measure));
}

TEST(TextLayout, BreaksAtExplicitLineBreaksOnly_WhenNotWrapping) {
    // A width of 0 turns wrapping off, and an empty line between two breaks is kept.
    EXPECT_EQ(Wrap("境界 筑基\n攻击 120\n\n完", 0), (std::vector<std::string>{"境界 筑基", "攻击 120", "", "完"}));
}

TEST(TextLayout, WrapsBetweenWordsAndDropsTheSpaceAtTheBreak) {
    // Ten characters fit: "gold 1200" takes nine, and the space after it is dropped at the break
    // instead of starting the next line.
    EXPECT_EQ(Wrap("gold 1200 earned today", 100), (std::vector<std::string>{"gold 1200", "earned", "today"}));
}

TEST(TextLayout, WrapsChineseBetweenAnyTwoCharacters) {
    EXPECT_EQ(Wrap("每两秒获得一枚金币", 40), (std::vector<std::string>{"每两秒获", "得一枚金", "币"}));
}

TEST(TextLayout, NeverStartsALineWithClosingPunctuation) {
    // The comma would be the fifth character on a line of four. It stays there and the line runs
    // over its width, 50 against 40.
    EXPECT_EQ(Wrap("数量不足，请稍后", 40), (std::vector<std::string>{"数量不足，", "请稍后"}));
}

TEST(TextLayout, BreaksAWordWiderThanTheLineIntoCharacters) {
    EXPECT_EQ(Wrap("1234567890", 40), (std::vector<std::string>{"1234", "5678", "90"}));
}

TEST(TextLayout, KeepsEachRunsColourAndPosition) {
    const engine::Color red{1, 0, 0, 1};
    // "获得" and "100" make five characters, so the number moves whole to the second line, where one
    // more character fits beside it: 30 + 10 = 40.
    const auto lines = TextLayout::Wrap(
        {{"获得", engine::Color::White()}, {"100", red}, {"金币", engine::Color::White()}}, 40, Measure);
    ASSERT_EQ(LineTexts(lines), (std::vector<std::string>{"获得", "100金", "币"}));
    ASSERT_EQ(lines[1].pieces.size(), 2u);
    EXPECT_EQ(lines[1].pieces[0].color, red);
    EXPECT_EQ(lines[1].pieces[1].x, 30);
    EXPECT_EQ(lines[1].width, 40);
}

}  // namespace

// Every character is `pixels` wide: the measure of a font at that size.
TextLayout::Measure MeasureAt(int pixels) {
    // Dividing by 10 turns the width back into a count of characters. The size is captured by
    // value because the function outlives this call.
    return [pixels](std::string_view text) { return Measure(text) / 10 * pixels; };
}

TEST(TextLayout, ALineTooWideShrinksToTheLargestSizeThatFitsButNotBelowTheSmallest) {
    struct Case {
        const char* text;
        int maxWidth, pixels, smallest, fitted;
    };
    const Case cases[] = {
        {"青木长生功", 300, 42, 36, 42},             // fits as it is
        {"青木长生功", 200, 42, 36, 40},             // 5 x 40 = 200
        {"青木长生功", 100, 42, 36, 36},             // too wide even at the smallest: it will wrap
        {"战报:\n叶玄造成伤害16", 180, 36, 24, 24},  // eight characters would need 22
        {"战报:\n击杀了野兔精", 180, 36, 24, 30},    // the widest line sets the size
        {"青木长生功", 100, 42, 0, 42},              // no fitting asked
    };
    // The factory MeasureAt is passed, not one measure, so the layout can try the text at
    // different sizes.
    for (const Case& c : cases)
        EXPECT_EQ(
            TextLayout::FittingPixels({{c.text, engine::Color::White()}}, c.maxWidth, c.pixels, c.smallest, MeasureAt),
            c.fitted)
            << c.text << " in " << c.maxWidth;
}
