/*
 * Walks all the rolls from 0 up to ROLL_RANGE through the draw and holds two summaries of the same
 * four thresholds to it. One test counts the rolls that land in each class and compares the counts
 * with the computed shares; the other checks that the bands lie end to end. Both run on each
 * threshold row listed at the end of the file. As no roll is left out, the comparison involves no
 * sampling and the result is the same on every run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "game/tool/ShopOdds.h"
#include "support/CaseName.h"

namespace {

struct OddsCase {
    std::string name;
    std::array<int32_t, 4> thresholds;
    friend void PrintTo(const OddsCase& c, std::ostream* out) { *out << c.name; }
};

class ShopOddsTest : public testing::TestWithParam<OddsCase> {};

// The shares the table check and the simulator weigh are the draw's own: each class's share is
// the count of rolls the draw puts in it.
TEST_P(ShopOddsTest, EachShareIsTheRollsTheDrawPutsInItsClass) {
    const auto& thresholds = GetParam().thresholds;
    std::array<int32_t, 4> rolls{};
    int32_t refused = 0;
    for (int32_t a = 0; a < ShopOdds::ROLL_RANGE; ++a) {
        try {
            // Classify throws before the increment takes place, so a refused roll is counted in
            // `refused` alone.
            ++rolls[static_cast<size_t>(ShopOdds::Classify(a, thresholds))];
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    const auto shares = ShopOdds::Shares(thresholds);
    double total = 0;
    for (size_t k = 0; k < rolls.size(); ++k) {
        EXPECT_DOUBLE_EQ(shares[k], rolls[k] / static_cast<double>(ShopOdds::ROLL_RANGE)) << "class " << k;
        total += shares[k];
    }
    // Thresholds ending at 8000 leave the rolls above them without a class; adding the refused
    // part brings the total back to 1.
    EXPECT_DOUBLE_EQ(total + refused / static_cast<double>(ShopOdds::ROLL_RANGE), 1.0);
}

TEST_P(ShopOddsTest, BandsFollowOneAnotherWithoutGapOrOverlap) {
    const auto bands = ShopOdds::Bands(GetParam().thresholds);
    EXPECT_EQ(bands[0].from, 0);
    for (size_t k = 0; k < bands.size(); ++k) {
        // With 6000 followed by 2000, plain subtraction would give the second class a width of
        // -4000; its band has to be empty or wider instead.
        EXPECT_GE(bands[k].Width(), 0) << "class " << k;
        if (k > 0) {
            EXPECT_EQ(bands[k].from, bands[k - 1].to) << "class " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ShopOddsTest,
                         testing::Values(OddsCase{"Rising", {1000, 5000, 9000, 10000}},
                                         OddsCase{"AClassNeverDrawn", {3000, 3000, 7000, 10000}},
                                         OddsCase{"AThresholdBelowTheOneBefore", {6000, 2000, 8000, 10000}},
                                         OddsCase{"AllToTheFirstClass", {10000, 10000, 10000, 10000}},
                                         OddsCase{"EndingShortRefusesTheRest", {2000, 4000, 6000, 8000}}),
                         CaseName{});

}  // namespace
