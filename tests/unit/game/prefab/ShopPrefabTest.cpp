/*
 * Checks how a shop roll is turned into a quality class by walking a row of rising thresholds. The
 * class is the index of the first threshold above the roll, and a roll that no threshold exceeds
 * is refused with an error, which the tests read as an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "game/prefab/ShopPrefab.h"
#include "game/tool/ShopOdds.h"

namespace {

// The class of a roll, or nothing when the roll is refused with "概率错误".
template <class Classify>
std::optional<int32_t> ClassOf(Classify classify) {
    try {
        return classify();
    } catch (const std::runtime_error& error) {
        // A wrong text is reported here, yet the roll still counts as refused.
        EXPECT_EQ(std::string(error.what()), ShopOdds::PROBABILITY_ERROR);
        return std::nullopt;
    }
}

// Only the first and the tenth threshold vary; the eight between stay at 2000 to 9000. A roll of
// 4500 therefore passes 1000 to 4000 and stops at 5000, which is index 4.
EquipmentProbability Row(int32_t one, int32_t ten) {
    return EquipmentProbability{{{"row", "", 1, one, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}, ten}};
}

TEST(ShopDrawClass, ARollFallsIntoTheFirstClassWhoseThresholdIsAboveIt) {
    const struct {
        const char* what;
        EquipmentProbability row;
        int32_t roll;
        std::optional<int32_t> drawn;
    } cases[] = {
        {"below the first threshold", Row(1000, 10000), 999, 0},
        {"at a threshold, the next class", Row(1000, 10000), 1000, 1},
        {"between two thresholds", Row(1000, 10000), 4500, 4},
        {"a first threshold of 0 never draws class 0", Row(0, 10000), 0, 1},
        {"the last roll with the last threshold at 10000", Row(1000, 10000), 9999, 9},
        {"just below a last threshold of 9990", Row(1000, 9990), 9989, 9},
        {"at a last threshold of 9990", Row(1000, 9990), 9990, std::nullopt},
        {"the last roll above a last threshold of 9990", Row(1000, 9990), 9999, std::nullopt},
        {"the all-zero row of a level without odds", EquipmentProbability{}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClassOf([&] { return ShopPrefab::EquipmentQuality(c.roll, c.row); }), c.drawn);
    }
}

TEST(ShopDrawClass, TechniquesHaveNineClassesAndSpiritsTen) {
    // Nine thresholds, the last at 10000: a roll of 8000 is not below the eighth, so it belongs to
    // class 8 just as 9999 does.
    const SkillProbability skills{"row", "", 1, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 10000};
    EXPECT_EQ(ClassOf([&] { return ShopPrefab::SkillQuality(9999, skills); }), 8);
    EXPECT_EQ(ClassOf([&] { return ShopPrefab::SkillQuality(8000, skills); }), 8);
    const SpiritProbability spirits{{{"row", "", 1, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}, 10000}};
    EXPECT_EQ(ClassOf([&] { return ShopPrefab::SpiritQuality(9999, spirits); }), 9);
    EXPECT_EQ(ClassOf([&] { return ShopPrefab::SpiritQuality(2000, spirits); }), 2);
}

}  // namespace
