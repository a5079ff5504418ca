#pragma once
#include <optional>
#include <string>
#include <string_view>

// A gift code: random symbols of the base-32 alphabet without I, L, O and U after an optional
// campaign prefix, and one check symbol (the value modulo 37) at the end. The mint makes them,
// the redeemer reads what a player typed back into the stored form; the store keys on that form.
class GiftCode {
public:
    // Random symbols in a new code: 19 of 5 bits, 95 bits from OpenSSL's generator.
    static constexpr int RANDOM_SYMBOLS = 19;
    static constexpr size_t MAX_PREFIX = 8;

    // A fresh code in its stored form (no dashes). Throws std::invalid_argument for a prefix that
    // is longer than MAX_PREFIX or holds a symbol outside the alphabet, std::runtime_error when
    // the generator fails.
    static std::string Mint(std::string_view prefix);
    // The stored form of what was typed: trimmed, upper-cased, dashes and spaces dropped, O read
    // as 0 and I and L as 1. Nothing when a symbol is outside the alphabet, the length is wrong or
    // the check symbol does not match, so a mistyped code is refused before any look-up.
    static std::optional<std::string> Read(std::string_view typed);
    // The stored form in groups of four, as handed to players: "ABCD-EFGH-...".
    static std::string Grouped(std::string_view stored);
    // Whether every character of a prefix is a symbol of the alphabet.
    static bool IsValidPrefix(std::string_view prefix);
};
