/*
 * Runs engine routines, which are coroutines started on a Behaviour, against a real Scene whose
 * game time the tests advance by hand. Each routine appends to a shared log as it passes its
 * waits, so the log shows how far it got and in which frame. The tests cover resuming after waits,
 * the ways a routine can be ended, a routine that throws, and one awaiting an HTTP reply from a
 * local server.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Http.h"
#include "engine/Scene.h"
#include "support/CaseName.h"
#include "support/LocalHttpServer.h"

namespace {

using Log = std::vector<std::string>;

// Logs "1" inside StartRoutine, then "2" and "3" after one wait each. The log is held by reference
// and must outlive the routine, while midway is a by-value parameter and so lives in the
// coroutine's own frame.
engine::Routine Steps(Log& log, std::function<void()> midway) {
    log.push_back("1");
    co_await engine::WaitForSeconds(0.1f);
    if (midway) midway();
    log.push_back("2");
    co_await engine::WaitForSeconds(0.1f);
    log.push_back("3");
}

class RoutineTest : public testing::Test {
protected:
    // A tick of 0.25 outlasts the 0.1 waits in Steps, so each frame carries such a routine past
    // one wait.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(0.25f);
    }

    // Declared before the scene so that it is destroyed after it: routines and components in the
    // scene hold references to this log.
    Log log;
    engine::Scene scene;
    engine::Behaviour& host = scene.root().CreateChild("host").AddComponent<engine::Behaviour>();
};

TEST_F(RoutineTest, WaitForSecondsResumesOnceThatMuchGameTimeHasPassed) {
    // The log is a parameter, not a capture: a coroutine keeps its parameters in its frame, but
    // captures stay in the lambda object.
    const auto waiting = [](Log& steps) -> engine::Routine {
        steps.push_back("begin");
        co_await engine::WaitForSeconds(1);
        steps.push_back("end");
    };
    host.StartRoutine(waiting(log));
    EXPECT_EQ(log, Log{"begin"}) << "the first step runs inside StartRoutine";
    scene.Tick(0.4f);
    // Two ticks add up to 0.8, still short of 1; the third brings 1.2 and resumes the routine.
    scene.Tick(0.4f);
    EXPECT_EQ(log, Log{"begin"});
    scene.Tick(0.4f);
    EXPECT_EQ(log, (Log{"begin", "end"}));
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameAfterItsConditionHolds) {
    bool open = false;
    const auto waiting = [](Log& steps, const bool& gate) -> engine::Routine {
        // The gate is captured by reference, so the condition sees the test's later change to
        // open.
        co_await engine::WaitUntil([&gate] { return gate; });
        steps.push_back("through");
    };
    host.StartRoutine(waiting(log, open));
    Frames(2);
    open = true;
    EXPECT_EQ(log, Log{});
    Frames(1);
    EXPECT_EQ(log, Log{"through"});
}

enum class Ending { RunsOut, StoppedByHandle, StopsItself, ObjectSleeps, SleepsItsObject, DestroysItsObject };

struct EndingCase {
    const char* name;
    Ending ending;
    Log expected;
    friend std::ostream& operator<<(std::ostream& out, const EndingCase& c) { return out << c.name; }
};

class RoutineEndingTest : public RoutineTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(RoutineEndingTest, ARoutineEndsWhenStoppedOrWhenItsObjectSleeps) {
    // Captured by reference, because StartRoutine returns the handle only after midway has been
    // built. Midway first runs in a later frame, when the handle is set.
    engine::RoutineHandle handle = 0;
    std::function<void()> midway;
    switch (GetParam().ending) {
        // Stopping from inside does not cut the running step short: "2" is still logged, and the
        // routine goes no further than its next wait.
        case Ending::StopsItself: midway = [&] { host.StopRoutine(handle); }; break;
        case Ending::SleepsItsObject: midway = [&] { host.gameObject().SetActive(false); }; break;
        case Ending::DestroysItsObject: midway = [&] { engine::Destroy(host.gameObject()); }; break;
        default: break;
    }
    handle = host.StartRoutine(Steps(log, midway));
    if (GetParam().ending == Ending::StoppedByHandle) host.StopRoutine(handle);
    if (GetParam().ending == Ending::ObjectSleeps) host.gameObject().SetActive(false);
    Frames(1);
    // Waking the object again shows that its routine was ended and not merely paused. A destroyed
    // object is left out, as host then refers to nothing.
    if (GetParam().ending != Ending::DestroysItsObject) host.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Endings, RoutineEndingTest,
                         testing::Values(EndingCase{"RunsOut", Ending::RunsOut, {"1", "2", "3"}},
                                         EndingCase{"StoppedByHandle", Ending::StoppedByHandle, {"1"}},
                                         EndingCase{"StopsItself", Ending::StopsItself, {"1", "2"}},
                                         EndingCase{"ObjectSleeps", Ending::ObjectSleeps, {"1"}},
                                         EndingCase{"SleepsItsObject", Ending::SleepsItsObject, {"1", "2"}},
                                         EndingCase{"DestroysItsObject", Ending::DestroysItsObject, {"1", "2"}}),
                         CaseName{});

// Starts its routine from Awake, then optionally puts its own object to sleep there.
class AwakeStarter : public engine::Behaviour {
public:
    AwakeStarter(Log& log, bool sleepInAwake) : log_(log), sleepInAwake_(sleepInAwake) {}
    void Awake() override {
        StartRoutine(Steps(log_, nullptr));
        if (sleepInAwake_) gameObject().SetActive(false);
    }

private:
    Log& log_;
    bool sleepInAwake_;
};

TEST_F(RoutineTest, AwakeMayStartARoutineThatEndsIfAwakePutsTheObjectToSleep) {
    scene.root().CreateChild("runs").AddComponent<AwakeStarter>(log, false);
    Frames(3);
    EXPECT_EQ(log, (Log{"1", "2", "3"}));

    // The first object stays in the scene, but its routine has finished and adds nothing more to
    // the log.
    log.clear();
    scene.root().CreateChild("sleeps").AddComponent<AwakeStarter>(log, true);
    Frames(3);
    EXPECT_EQ(log, Log{"1"});
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsWhileOthersGoOn) {
    Log errors;
    engine::Debug::SetListener([&](int level, std::string_view message) {
        if (level == 2) errors.emplace_back(message);
    });
    const auto failing = []() -> engine::Routine {
        co_await engine::WaitForSeconds(0.1f);
        throw std::runtime_error("out of spirit stones");
    };
    host.StartRoutine(failing());
    host.StartRoutine(Steps(log, nullptr));
    Frames(3);
    // The listener refers to the local errors, so it is removed before the ASSERT below, which can
    // leave the test early.
    engine::Debug::SetListener(nullptr);
    EXPECT_EQ(log, (Log{"1", "2", "3"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("out of spirit stones"), std::string::npos);
}

TEST_F(RoutineTest, ARoutineAwaitsAPostWithoutHoldingUpTheFrames) {
    LocalHttpServer server;
    server.Post("/submit", [&server](const httplib::Request& request, httplib::Response& response) {
        server.Hold(std::chrono::milliseconds(50));
        response.status = 201;
        response.set_content("got " + request.body, "application/json");
    });
    std::optional<engine::HttpResponse> answer;
    // The url is taken by value because the text passed in is a temporary that is gone before the
    // routine resumes.
    const auto posting = [](std::string url, std::optional<engine::HttpResponse>& reply) -> engine::Routine {
        reply = co_await engine::Http::Post(url, "{\"code\":\"仙缘\"}", "Content-Type: application/json",
                                            std::chrono::seconds(5));
    };
    host.StartRoutine(posting(server.Url("/submit"), answer));
    int frames = 0;
    // The count bounds the wait: 2000 frames of at least 5 ms are 10 seconds or more, beyond the 5
    // second limit given to the request.
    for (; !answer && frames < 2000; ++frames) {
        scene.Tick(0.005f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ASSERT_TRUE(answer.has_value());
    EXPECT_GT(frames, 1) << "frames went on while the request was under way";
    EXPECT_TRUE(answer->received()) << answer->error;
    EXPECT_EQ(answer->status, 201);
    EXPECT_EQ(answer->body, "got {\"code\":\"仙缘\"}");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "{\"code\":\"仙缘\"}");
    const auto contentType = requests[0].headers.find("Content-Type");
    ASSERT_NE(contentType, requests[0].headers.end());
    EXPECT_EQ(contentType->second, "application/json");
}

}  // namespace
