#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The weapon shop's odds at one shop level (value record): cumulative thresholds on a roll from
// 0 to 9999; the drawn EquipmentQuality is the index of the first threshold above the roll.
struct EquipmentProbability {
    std::optional<std::string> id;
    // The odds as the probability panel shows them, '+' between lines.
    std::optional<std::string> introduce;
    // The shop level this row applies to.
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
    int32_t ten = 0;

    EquipmentProbability() = default;
    EquipmentProbability(std::optional<std::string> id, std::optional<std::string> introduce, int32_t grade,
                         int32_t one, int32_t two, int32_t three, int32_t four, int32_t five, int32_t six,
                         int32_t seven, int32_t eight, int32_t nine, int32_t ten);

    // The thresholds in order, `one` first.
    std::array<int32_t, 10> Thresholds() const;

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
        visit("ten", self.ten);
    }
};
