#include "service/GiftCode.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The check symbol takes a value below 37: the alphabet and five more symbols.
constexpr std::string_view kCheckSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ*~$=U";
constexpr int kCheckModulus = 37;

int SymbolValue(char symbol) {
    const size_t at = kAlphabet.find(symbol);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

char CheckSymbol(std::string_view symbols) {
    int remainder = 0;
    for (char symbol : symbols) remainder = (remainder * 32 + SymbolValue(symbol)) % kCheckModulus;
    return kCheckSymbols[static_cast<size_t>(remainder)];
}

// The symbol a player meant by a typed character, or 0 for a character no code holds.
char Canonical(char typed) {
    char c = (typed >= 'a' && typed <= 'z') ? static_cast<char>(typed - 'a' + 'A') : typed;
    if (c == 'O') return '0';
    if (c == 'I' || c == 'L') return '1';
    return c;
}

}  // namespace

bool GiftCode::IsValidPrefix(std::string_view prefix) {
    if (prefix.size() > MAX_PREFIX) return false;
    for (char c : prefix)
        if (SymbolValue(c) < 0) return false;
    return true;
}

std::string GiftCode::Mint(std::string_view prefix) {
    if (!IsValidPrefix(prefix))
        throw std::invalid_argument("a prefix is at most 8 of the symbols " + std::string(kAlphabet) + ": " +
                                    std::string(prefix));
    unsigned char random[RANDOM_SYMBOLS];
    if (RAND_bytes(random, sizeof random) != 1) throw std::runtime_error("the random generator failed");
    std::string code(prefix);
    // Each byte gives one symbol from its low five bits: 256 is a multiple of 32, so every symbol is as likely.
    for (unsigned char byte : random) code += kAlphabet[byte & 0x1F];
    code += CheckSymbol(code);
    return code;
}

std::optional<std::string> GiftCode::Read(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == '-' || c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        code += Canonical(c);
    }
    if (code.size() < RANDOM_SYMBOLS + 1 || code.size() > MAX_PREFIX + RANDOM_SYMBOLS + 1) return std::nullopt;
    const std::string_view symbols = std::string_view(code).substr(0, code.size() - 1);
    for (char c : symbols)
        if (SymbolValue(c) < 0) return std::nullopt;
    if (CheckSymbol(symbols) != code.back()) return std::nullopt;
    return code;
}

std::string GiftCode::Grouped(std::string_view stored) {
    // The prefix is a group of its own; the random symbols and the check symbol make five of four.
    const size_t prefix = stored.size() > RANDOM_SYMBOLS + 1 ? stored.size() - RANDOM_SYMBOLS - 1 : 0;
    std::string grouped(stored.substr(0, prefix));
    for (size_t at = prefix; at < stored.size(); at += 4) {
        if (!grouped.empty()) grouped += '-';
        grouped += stored.substr(at, 4);
    }
    return grouped;
}
