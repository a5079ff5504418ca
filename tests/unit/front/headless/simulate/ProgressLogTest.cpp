/*
 * Feeds hand-written histories of fighting places and attack values to the progress log and checks
 * the hours credited to a place and the largest growth found within a window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "front/headless/simulate/ProgressLog.h"
#include "unit/front/headless/simulate/AttackLog.h"

namespace {

class ProgressLogTest : public testing::Test {
protected:
    void SetUp() override { engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR); }
};

TEST_F(ProgressLogTest, EachPlaceIsCreditedTheTimeUntilThePlayerMovesOn) {
    ProgressLog log;
    log.FightsOn(0, "");
    log.FightsOn(600, "a");
    log.FightsOn(4200, "b");
    log.FightsOn(7800, "a");
    log.FightsOn(9600, ProgressLog::TOWER);
    log.FightsOn(10800, "");
    // Place "a" is fought on from 600 to 4200 s and again from 7800 to 9600 s; the stays add up to
    // 5400 s, or 1.5 hours.
    EXPECT_DOUBLE_EQ(log.HoursOn("a"), 1.5);
    EXPECT_DOUBLE_EQ(log.HoursOn("b"), 1.0);
    EXPECT_DOUBLE_EQ(log.HoursOn(ProgressLog::TOWER), 1.0 / 3);
    EXPECT_EQ(log.HoursOn("never"), 0);
}

TEST_F(ProgressLogTest, TheLargestJumpIsTheMostTheAttackGrewWithinTheWindow) {
    struct Case {
        std::string what;
        std::vector<std::pair<double, int32_t>> attacks;
        double factor;
        double atHours;
    };
    const std::vector<Case> cases = {
        {"steady", {{0.5, 100}, {0.75, 110}, {1.0, 121}}, 1.21, 1.0},
        {"a step inside the window", {{0.5, 100}, {0.75, 100}, {1.0, 300}, {1.5, 310}}, 3, 1.0},
        {"growth spread past the window", {{0.5, 100}, {1.0, 150}, {1.5, 225}}, 1.5, 1.0},
        {"before the start is not counted", {{0.1, 10}, {0.5, 100}, {0.75, 120}}, 1.2, 0.75},
        {"a fall is no jump", {{0.5, 100}, {0.75, 50}}, 1, 0},
    };
    for (const Case& c : cases) {
        // The window is 0.5 hours and the start 10 minutes, so the sample at 0.1 hours is left
        // out. Equal factors keep the earlier time: 100, 150, 225 grows by 1.5 twice, reported at
        // 1.0.
        const ProgressLog::Jump jump = AttackLog(c.attacks).LargestJump(0.5, 10.0 / 60);
        EXPECT_NEAR(jump.factor, c.factor, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(jump.atHours, c.atHours) << c.what;
    }
}

}  // namespace
