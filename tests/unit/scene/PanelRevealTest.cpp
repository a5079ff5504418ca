/*
 * Checks the movement of a panel that opens, measured as its distance below its final place. Time
 * passes only through the scene's ticks, so each position is exact and repeatable.
 */
#include <gtest/gtest.h>

#include "engine/Layout.h"
#include "scene/PanelReveal.h"
#include "scene/Theme.h"
#include "unit/scene/CombatGame.h"

namespace {

// The role panel as the booted game opens it from the bottom bar.
class PanelRevealTest : public CombatGame {
protected:
    // No tick follows the last tap, so the first reading finds the panel at its starting offset.
    void Open() {
        Tap("StartPanel/start_Btn");
        scene->Tick(1);
        Tap("DownPanel/role_Btn");
    }
    // How far below its place the panel is drawn.
    float Drawn() { return engine::Layout::CanvasRect(Object("RolePanel")).y - Theme::kPanelAreaTop; }
};

TEST_F(PanelRevealTest, AnOpeningPanelRisesFromBelowIntoItsPlaceWithinItsTime) {
    Open();
    EXPECT_FLOAT_EQ(Drawn(), Theme::kPanelRevealRise) << "it opens below its place";
    constexpr int kSteps = 5;
    float last = Drawn();
    // Four of the five equal steps run here, so the panel must still be above 0 after each; the
    // fifth, below, completes the time.
    for (int step = 1; step < kSteps; ++step) {
        scene->Tick(Theme::kPanelRevealSeconds / kSteps);
        EXPECT_LT(Drawn(), last) << "step " << step;
        EXPECT_GT(Drawn(), 0) << "step " << step;
        last = Drawn();
    }
    scene->Tick(Theme::kPanelRevealSeconds / kSteps);
    EXPECT_FLOAT_EQ(Drawn(), 0) << "in place once its time is up";
    scene->Tick(1);
    EXPECT_FLOAT_EQ(Drawn(), 0) << "and stays there";
}

// Closing must drop the remaining offset at once, as no tick follows the tap on the bag.
TEST_F(PanelRevealTest, APanelClosedOnItsWayOrSettledStandsInItsPlace) {
    Open();
    scene->Tick(Theme::kPanelRevealSeconds / 3);
    Tap("DownPanel/bag_Btn");
    EXPECT_FALSE(Object("RolePanel").activeSelf());
    EXPECT_FLOAT_EQ(Drawn(), 0) << "closed on its way";
    Tap("DownPanel/role_Btn");
    EXPECT_FLOAT_EQ(Drawn(), Theme::kPanelRevealRise) << "it rises again each time it opens";
    PanelReveal::SettleAll(*scene);
    EXPECT_FLOAT_EQ(Drawn(), 0) << "settled, as a picture takes it";
}

}  // namespace
