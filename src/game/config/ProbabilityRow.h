#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The shape every gacha shop's odds row shares (value record): its id, the text the probability
// panel shows ('+' between lines), the shop level it applies to, and cumulative thresholds on a
// roll from 0 to 9999, the drawn class being the index of the first threshold above the roll.
// The technique shop's rows are this shape with nine thresholds; ProbabilityRowOfTen adds a tenth.
struct ProbabilityRow {
    std::optional<std::string> id;
    std::optional<std::string> introduce;
    int32_t grade = 0;
    int32_t one = 0;
    int32_t two = 0;
    int32_t three = 0;
    int32_t four = 0;
    int32_t five = 0;
    int32_t six = 0;
    int32_t seven = 0;
    int32_t eight = 0;
    int32_t nine = 0;

    // The thresholds in order, `one` first.
    std::array<int32_t, 9> Thresholds() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("introduce", self.introduce);
        visit("grade", self.grade);
        visit("one", self.one);
        visit("two", self.two);
        visit("three", self.three);
        visit("four", self.four);
        visit("five", self.five);
        visit("six", self.six);
        visit("seven", self.seven);
        visit("eight", self.eight);
        visit("nine", self.nine);
    }
};
