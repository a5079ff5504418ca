/*
 * Checks how the engine tells a front end when the next frame is needed. Asks made with Within are
 * gathered until Take returns the soonest and clears them, while work arriving from other threads
 * calls the waker instead. This state is static and outlives a test, so the fixture clears it on
 * both sides. The last test runs a real routine through Scene::Tick and reads the asks it leaves
 * behind.
 */
#include "engine/FrameDemand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <ostream>

#include "engine/BackgroundWork.h"
#include "engine/Behaviour.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "support/CaseName.h"

namespace {

// Every test starts and ends with nothing asked and no waker.
class FrameDemandTest : public testing::Test {
protected:
    FrameDemandTest() { Reset(); }
    ~FrameDemandTest() override { Reset(); }
    static void Reset() {
        // The waker goes first, as the one set by a test refers to that test's local counter.
        // Running the posted work then empties a queue the next test would otherwise inherit.
        engine::FrameDemand::SetWaker({});
        engine::FrameDemand::Take();
        engine::MainThread::RunPosted();
    }
};

struct AskCase {
    std::string name;
    std::vector<double> asked;
    std::optional<double> next;
    friend void PrintTo(const AskCase& c, std::ostream* out) { *out << c.name; }
};

class FrameDemandAsks : public FrameDemandTest, public testing::WithParamInterface<AskCase> {};

TEST_P(FrameDemandAsks, TheSoonestIsTaken) {
    for (const double seconds : GetParam().asked) engine::FrameDemand::Within(seconds);
    EXPECT_EQ(engine::FrameDemand::Take(), GetParam().next);
    EXPECT_EQ(engine::FrameDemand::Take(), std::nullopt) << "taking starts the asking afresh";
}

// The smallest ask wins whatever its place, so 2, 0.5, 1 gives 0.5. A negative ask is raised to
// zero: of 1 and -0.1 the result is 0.0, not -0.1.
INSTANTIATE_TEST_SUITE_P(FrameDemand, FrameDemandAsks,
                         testing::Values(AskCase{"NothingAsked", {}, std::nullopt}, AskCase{"OneAsk", {0.25}, 0.25},
                                         AskCase{"TheSoonestOfSeveral", {2, 0.5, 1}, 0.5},
                                         AskCase{"AtOnce", {0.25, 0}, 0.0},
                                         AskCase{"AnOverdueOneIsAtOnce", {1, -0.1}, 0.0}),
                         CaseName{});

TEST_F(FrameDemandTest, WorkPostedOrEndedOnAnotherThreadWakesTheFrontEnd) {
    // Atomic, because the wakes come while this thread is blocked in join.
    std::atomic<int> wakes = 0;
    engine::FrameDemand::SetWaker([&wakes] { ++wakes; });
    std::thread([] {
        engine::MainThread::Post([] {});
        engine::BackgroundWork::Begin(std::chrono::milliseconds(0))->End();
    }).join();
    EXPECT_EQ(wakes, 2) << "a post, then the end of a piece of background work";
    engine::FrameDemand::SetWaker({});
    // This item stays queued until the fixture's destructor runs it.
    engine::MainThread::Post([] {});
    EXPECT_EQ(wakes, 2) << "a front end that let go is not called";
}

TEST_F(FrameDemandTest, ARoutineWaitingForTimeAsksForTheFrameItsWaitEnds) {
    engine::Scene scene;
    engine::Behaviour& host = scene.root().CreateChild("host").AddComponent<engine::Behaviour>();
    bool resumed = false;
    // The flag is a parameter rather than a capture: a coroutine's frame keeps its parameters,
    // while captures stay in the lambda object.
    const auto waiting = [](bool& done) -> engine::Routine {
        co_await engine::WaitForSeconds(1);
        done = true;
    };
    host.StartRoutine(waiting(resumed));
    EXPECT_EQ(engine::FrameDemand::Take(), 1.0) << "asked when it begins to wait";
    // A wait of 1 less 0.25 leaves 0.75. The later tick of 0.8 brings the total to 1.05, past the
    // end of the wait.
    scene.Tick(0.25f);
    const std::optional<double> left = engine::FrameDemand::Take();
    ASSERT_TRUE(left.has_value()) << "and again at each frame it still waits";
    EXPECT_NEAR(*left, 0.75, 1e-6);
    scene.Tick(0.8f);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(engine::FrameDemand::Take(), std::nullopt) << "a routine that ended asks nothing";
}

}  // namespace
