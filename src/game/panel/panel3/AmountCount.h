#pragma once
#include <cstdint>
#include <string_view>

// What the text of an amount input holds: nothing yet, a lone minus (a negative number being
// typed), a 32-bit signed count, or text that is no count. Every amount panel reads its input here.
class AmountCount {
public:
    enum class Kind { Empty, Minus, Count, Unreadable };

    // Empty text, "-" alone, an optional minus followed by decimal digits that fit in 32 bits
    // (leading zeros allowed), or anything else: letters, signs elsewhere, spaces, a count too long.
    static AmountCount Read(std::string_view text);

    Kind kind() const { return kind_; }
    // The count read; 0 unless kind() is Count.
    int32_t count() const { return count_; }
    // The count when it is above 0, else 0: what a preview multiplies.
    int32_t Positive() const { return count_ > 0 ? count_ : 0; }

private:
    AmountCount(Kind kind, int32_t count) : kind_(kind), count_(count) {}

    Kind kind_;
    int32_t count_;
};
