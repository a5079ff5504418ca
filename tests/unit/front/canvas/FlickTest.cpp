/*
 * Checks how a scrolling list coasts after a finger lets go: how far and how long, at what speed,
 * and what stops it. Drag plays a finger through PointerInput with a scene tick between moves, so
 * the release speed comes from game time; Coast then ticks until the list rests, watching that
 * each moving frame asks for the next. Some tests call Fling directly to start from a known speed
 * without a finger.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Button.h"
#include "engine/FrameDemand.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "front/canvas/PointerInput.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kViewTop = 400;

// A list 1000 units tall over 100 rows of 150 (14,000 units to scroll), a finger on it, and game
// time in frames of 1/60 s as the window and the page play it.
class FlickTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& view = scene.root().CreateChild("list");
        view.rect = {0, kViewTop, 1080, 1000};
        view.AddComponent<engine::Image>();
        list = &view.AddComponent<engine::ScrollRect>();
        engine::GameObject& content = view.CreateChild("content");
        content.rect = {0, 0, 1080, 15000};
        list->content = &content;
        engine::GameObject& row = content.CreateChild("row_Btn");
        // The one button covers the whole content, so a tap anywhere on the list would count as a
        // click unless the list swallows it.
        row.rect = {0, 0, 1080, 15000};
        row.AddComponent<engine::Image>();
        row.AddComponent<engine::Button>().AddListener([this] { ++clicks; });
        // Positions must be worked out before the pointer can hit anything, as no frame has run
        // yet.
        engine::Layout::Arrange(scene.root());
        scene.Tick(0);
        // Discards the demand left by building the scene, so that the tests see only what the list
        // asks for.
        engine::FrameDemand::Take();
    }

    // A finger pressed at y, moving `step` units up the screen each frame for `frames` frames,
    // let go a frame later still moving.
    void Drag(float y, float step, int frames) {
        pointer.Press({540, y});
        for (int i = 0; i < frames; ++i) {
            scene.Tick(kFrame);
            y -= step;
            pointer.Move({540, y}, false);
        }
        // The release brings one more step after its own frame, so the finger travels step x
        // (frames + 1): 30 x 11 = 330.
        scene.Tick(kFrame);
        pointer.Release({540, y - step});
    }

    // Plays frames until the list stops, at most `seconds`; whether every frame of the coast
    // asked for the next.
    bool Coast(float seconds, float frame = kFrame) {
        bool asked = true;
        for (float played = 0; list->speed() != 0 && played < seconds; played += frame) {
            scene.Tick(frame);
            // The frame on which the list comes to rest need not ask for another. Take is not
            // called for that frame, so a demand it left would show up in the caller's next Take.
            asked &= list->speed() == 0 || engine::FrameDemand::Take().has_value();
        }
        return asked;
    }

    engine::Scene scene;
    PointerInput pointer{scene.root()};
    engine::ScrollRect* list = nullptr;
    int clicks = 0;
};

TEST_F(FlickTest, AFlickCoastsOnSlowingToAStopAndAsksForFramesOnlyWhileItMoves) {
    // 30 units a frame is 1,800 units a second.
    Drag(kViewTop + 800, 30, 10);
    const float dragged = list->scroll;
    EXPECT_FLOAT_EQ(dragged, 330) << "the finger's own travel";
    EXPECT_NEAR(list->speed(), 1800, 1);
    EXPECT_TRUE(Coast(3)) << "a frame of the coast did not ask for the next";
    EXPECT_EQ(list->speed(), 0) << "the coast did not stop within 3 s";
    // A speed dying away exponentially with time constant kCoastSeconds covers the speed lost
    // times that constant. The allowance is the distance a list at kStopSpeed would still have
    // gone.
    const float travel = list->scroll - dragged;
    EXPECT_NEAR(travel, (1800 - engine::ScrollRect::kStopSpeed) * engine::ScrollRect::kCoastSeconds,
                engine::ScrollRect::kStopSpeed * engine::ScrollRect::kCoastSeconds);
    scene.Tick(kFrame);
    EXPECT_FALSE(engine::FrameDemand::Take().has_value()) << "a list at rest still asks for frames";
    EXPECT_EQ(clicks, 0);
}

TEST_F(FlickTest, ACoastEndsInTheSamePlaceAtAnyFrameRate) {
    float ends[2];
    // At 30 and at 144 frames a second the slowing must depend on the time passed, not on the
    // number of frames. The stop is noticed only at a frame's end, hence the small allowance.
    const float frames[2] = {1.0f / 30, 1.0f / 144};
    for (int i = 0; i < 2; ++i) {
        list->scroll = 0;
        list->Fling(3000);
        Coast(5, frames[i]);
        ends[i] = list->scroll;
    }
    EXPECT_NEAR(ends[0], ends[1], engine::ScrollRect::kStopSpeed * engine::ScrollRect::kCoastSeconds);
}

TEST_F(FlickTest, EachLetGoOfTheFingerCoastsAsItMoved) {
    struct Case {
        const char* what;
        float step;
        int frames;
        float from;
        float speed;
    };
    // At 60 frames a second, 30 units a frame is 1,800 a second, 0.2 is 12 and too slow to coast,
    // and 400 is 24,000, which is held to the top speed. At the top already, a flick back has
    // nowhere to go and leaves no speed.
    const Case cases[] = {
        {"a flick down the list", 30, 10, kViewTop + 800, 1800},
        {"a flick back up, at the top already", -30, 10, kViewTop + 100, 0},
        {"a slow drag", 0.2f, 200, kViewTop + 900, 0},
        {"a flick far past the top speed", 400, 2, kViewTop + 900, engine::ScrollRect::kTopSpeed},
    };
    for (const Case& c : cases) {
        list->scroll = 0;
        // The case before may have left the list coasting, and a press on a moving list would stop
        // it first.
        list->Stop();
        Drag(c.from, c.step, c.frames);
        EXPECT_NEAR(list->speed(), c.speed, 1) << c.what;
    }
}

TEST_F(FlickTest, AFingerThatStopsBeforeLettingGoLeavesTheListStill) {
    pointer.Press({540, kViewTop + 800});
    for (int i = 0; i < 10; ++i) {
        scene.Tick(kFrame);
        pointer.Move({540, kViewTop + 800 - 30.0f * static_cast<float>(i + 1)}, false);
    }
    // Twelve frames, 0.2 s, with the finger held still: the 1,800 units a second from before must
    // be forgotten. The release is at the last move's position, so it adds no motion of its own.
    for (int i = 0; i < 12; ++i) scene.Tick(kFrame);
    pointer.Release({540, kViewTop + 500});
    EXPECT_EQ(list->speed(), 0);
}

TEST_F(FlickTest, ACoastStopsAtTheListsEnd) {
    // Only 100 units are left, far less than this speed would cover, so the end must both clamp
    // the scroll and clear the speed.
    list->scroll = list->maxScroll() - 100;
    list->Fling(5000);
    Coast(1);
    EXPECT_EQ(list->speed(), 0);
    EXPECT_FLOAT_EQ(list->scroll, list->maxScroll());
}

TEST_F(FlickTest, AFingerOnACoastingListStopsItAndPressesNothing) {
    list->Fling(3000);
    scene.Tick(kFrame);
    const float at = list->scroll;
    pointer.Press({540, kViewTop + 500});
    pointer.Release({540, kViewTop + 500});
    scene.Tick(kFrame);
    EXPECT_EQ(list->speed(), 0);
    EXPECT_FLOAT_EQ(list->scroll, at);
    EXPECT_EQ(clicks, 0) << "the tap that stopped the list also pressed the row under it";
    // The same tap again, now on a list at rest, shows that the earlier one was swallowed because
    // of the coast and not because it missed the row.
    pointer.Press({540, kViewTop + 500});
    pointer.Release({540, kViewTop + 500});
    EXPECT_EQ(clicks, 1) << "a tap on the list at rest";
}

TEST_F(FlickTest, AHiddenListStopsCoasting) {
    list->Fling(3000);
    list->gameObject().SetActive(false);
    EXPECT_EQ(list->speed(), 0);
}

// The list leaves the screen under a dragging finger (a panel closes): the finger lets go of it,
// and its further moves and its release scroll nothing and press nothing.
TEST_F(FlickTest, AListHiddenUnderADraggingFingerIsLetGo) {
    pointer.Press({540, kViewTop + 800});
    pointer.Move({540, kViewTop + 700}, false);
    const float dragged = list->scroll;
    ASSERT_GT(dragged, 0) << "the drag did not start";
    list->gameObject().SetActive(false);
    pointer.Forget({});
    pointer.Move({540, kViewTop + 600}, false);
    pointer.Release({540, kViewTop + 500});
    EXPECT_FLOAT_EQ(list->scroll, dragged);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
