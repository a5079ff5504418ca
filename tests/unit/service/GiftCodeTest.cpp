/*
 * Checks the gift code format from both ends: Mint makes codes, Grouped lays them out for players,
 * and Read has to turn what a player types back into the plain code or refuse it. Codes are
 * random, so the tests rely on properties that hold for each one and repeat where a single code
 * would prove little.
 */
#include "service/GiftCode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// 32 symbols: the ten digits and the capitals without I, L, O and U.
constexpr std::string_view kSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TEST(GiftCodeTest, AMintedCodeReadsBackHoweverAPlayerCopiesIt) {
    const std::string code = GiftCode::Mint("XMAS");
    const std::string grouped = GiftCode::Grouped(code);
    std::string lower;
    // tolower is undefined for negative values, so the char goes through unsigned char first.
    for (char c : grouped) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string misread = code;
    // O and l are not in the alphabet, so Read can take them for 0 and 1 without confusing two
    // codes.
    for (char& c : misread) c = c == '0' ? 'O' : c == '1' ? 'l' : c;
    const std::string typed[] = {code, grouped, lower, "  " + grouped + " \n", "X M A S " + code.substr(4), misread};
    for (const std::string& text : typed) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GiftCode::Read(text), code);
    }
    EXPECT_EQ(grouped.substr(0, 5), "XMAS-");
    // Four for the prefix, one dash, five groups of four symbols and the four dashes between them:
    // 29.
    EXPECT_EQ(grouped.size(), 4 + 1 + 5 * 4 + 4);
}

TEST(GiftCodeTest, EveryMistypedSymbolAndEverySwapOfNeighboursIsRefused) {
    for (int round = 0; round < 20; ++round) {
        const std::string code = GiftCode::Mint("");
        for (size_t at = 0; at < code.size(); ++at) {
            // Each of the 20 positions is tried with the 31 other symbols, 620 typos a round.
            for (char other : kSymbols) {
                if (other == code[at]) continue;
                std::string typo = code;
                typo[at] = other;
                EXPECT_EQ(GiftCode::Read(typo), std::nullopt) << code << " read as " << typo;
            }
            // Swapping two equal neighbours gives the same code again, which is valid, so such
            // pairs are left out.
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                EXPECT_EQ(GiftCode::Read(swapped), std::nullopt) << code << " read as " << swapped;
            }
        }
    }
}

TEST(GiftCodeTest, TextsThatAreNoCodeAreRefused) {
    const std::string code = GiftCode::Mint("");
    // One more symbol may make another valid code, one with a prefix; a prefix past its longest never does.
    const std::string texts[] = {"",
                                 "   ",
                                 code.substr(0, code.size() - 1),
                                 std::string(GiftCode::MAX_PREFIX + 1, '0') + code,
                                 code.substr(0, 5) + "U" + code.substr(6),
                                 code.substr(0, 5) + "\"" + code.substr(6),
                                 "GIFT2026"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GiftCode::Read(text), std::nullopt);
    }
}

TEST(GiftCodeTest, CodesAreFreshAndUseTheWholeAlphabet) {
    std::set<std::string> codes;
    std::set<char> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string code = GiftCode::Mint("");
        codes.insert(code);
        // The last symbol is left out because it is the one beyond the RANDOM_SYMBOLS; only the
        // random part has to show the whole alphabet.
        seen.insert(code.begin(), code.end() - 1);
        EXPECT_EQ(code.size(), GiftCode::RANDOM_SYMBOLS + 1u);
    }
    EXPECT_EQ(codes.size(), 2000u);
    // 2000 codes give each of the 32 symbols so many chances that one going missing by luck is
    // practically impossible.
    EXPECT_EQ(seen.size(), kSymbols.size());
}

TEST(GiftCodeTest, APrefixIsUpToEightSymbolsOfTheAlphabet) {
    const struct {
        std::string prefix;
        bool valid;
    } cases[] = {{"", true},     {"XMAS", true},  {"NEWYEAR8", true}, {"NEWYEAR26", false},
                 {"OIL", false}, {"xmas", false}, {"A-B", false},     {"新年", false}};
    // NEWYEAR26 is one symbol too long and OIL uses only letters outside the alphabet. Lower case
    // is refused here although Read accepts it from players.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(GiftCode::IsValidPrefix(c.prefix), c.valid);
        if (c.valid)
            EXPECT_EQ(GiftCode::Mint(c.prefix).substr(0, c.prefix.size()), c.prefix);
        else
            EXPECT_THROW(GiftCode::Mint(c.prefix), std::invalid_argument);
    }
}

}  // namespace
