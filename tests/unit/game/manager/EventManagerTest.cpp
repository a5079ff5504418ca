/*
 * Pins how named events are registered, triggered and removed on the one EventManager the whole
 * process shares. Handlers belong to a name together with their argument types, so the tests
 * register lambdas that write into locals, trigger the name and then compare those locals.
 * Failures come as runtime errors, whose texts are compared word for word. Because the lambdas
 * capture locals by reference, no handler may stay registered once its test is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/manager/EventManager.h"

namespace {

// The registry lives for the whole process: every test works under its own names and
// removes what it registered.
class EventManagerTest : public testing::Test {
protected:
    EventManager& events = EventManager::Instance();

    void TearDown() override {
        // A test that uses a further event name must add it here, or its handlers outlive the
        // locals they refer to. The check comes first because removing an absent name throws.
        for (const char* name : {"refresh", "gain", "pair", "triple"})
            if (events.IsContain(name)) events.RemoveEvent(name);
    }

    template <class F>
    static std::string ErrorOf(F&& call) {
        // Only runtime errors become text; an exception of another kind passes through and fails
        // the test by itself.
        try {
            call();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(EventManagerTest, HandlersRunInRegistrationOrderAndTwiceWhenRegisteredTwice) {
    std::vector<std::string> calls;
    // Kept in a variable so that the very same function can be registered twice; a registry that
    // dropped duplicates would give two calls, not three.
    const std::function<void()> first = [&] { calls.push_back("first"); };
    events.RegisterEvent("refresh", first);
    events.RegisterEvent("refresh", [&] { calls.push_back("second"); });
    events.RegisterEvent("refresh", first);
    events.TriggerEvent("refresh");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(EventManagerTest, ArgumentsReachEveryHandlerForEachArity) {
    int32_t gained = 0;
    std::string pairSeen;
    double tripleSum = 0;
    events.RegisterEvent<int32_t>("gain", [&](int32_t amount) { gained += amount; });
    // The factor ten tells the handlers apart: 3 + 30 = 33, while one of them alone would leave 3
    // or 30.
    events.RegisterEvent<int32_t>("gain", [&](int32_t amount) { gained += 10 * amount; });
    events.RegisterEvent<std::string, int32_t>(
        "pair", [&](std::string name, int32_t n) { pairSeen = name + std::to_string(n); });
    events.RegisterEvent<int32_t, float, double>("triple",
                                                 [&](int32_t a, float b, double c) { tripleSum = a + b + c; });
    events.TriggerEvent<int32_t>("gain", 3);
    events.TriggerEvent<std::string, int32_t>("pair", "金币", 7);
    events.TriggerEvent<int32_t, float, double>("triple", 1, 0.5f, 0.25);
    EXPECT_EQ(gained, 33);
    EXPECT_EQ(pairSeen, "金币7");
    EXPECT_DOUBLE_EQ(tripleSum, 1.75);
}

TEST_F(EventManagerTest, RegisteringOtherArgumentsFailsAndKeepsTheEvent) {
    int calls = 0;
    events.RegisterEvent("refresh", [&] { ++calls; });
    EXPECT_EQ(ErrorOf([&] { events.RegisterEvent<int32_t>("refresh", [](int32_t) {}); }), "refresh事件注册失败");
    events.TriggerEvent("refresh");
    EXPECT_EQ(calls, 1);
}

TEST_F(EventManagerTest, TriggeringFailsForAnUnknownNameOrOtherArguments) {
    EXPECT_EQ(ErrorOf([&] { events.TriggerEvent("refresh"); }), "refresh执行事件出错");
    // The failed trigger must not leave an empty entry behind under the name.
    EXPECT_FALSE(events.IsContain("refresh"));
    events.RegisterEvent<int32_t>("gain", [](int32_t) {});
    // A known name with other argument types gives a different text from an unknown name.
    EXPECT_EQ(ErrorOf([&] { events.TriggerEvent<int32_t, int32_t>("gain", 1, 2); }), "gain出错");
    EXPECT_EQ(ErrorOf([&] { events.TriggerEvent("gain"); }), "gain出错");
}

TEST_F(EventManagerTest, RemovingForgetsTheEventAndASecondRemovalFails) {
    events.RegisterEvent("refresh", [] {});
    ASSERT_TRUE(events.IsContain("refresh"));
    events.RemoveEvent("refresh");
    EXPECT_FALSE(events.IsContain("refresh"));
    EXPECT_EQ(ErrorOf([&] { events.RemoveEvent("refresh"); }), "refresh移除出错");
    EXPECT_EQ(ErrorOf([&] { events.TriggerEvent("refresh"); }), "refresh执行事件出错");
}

TEST_F(EventManagerTest, AHandlerErrorStopsTheLaterHandlersAndReachesTheCaller) {
    bool laterRan = false;
    events.RegisterEvent("refresh", [] { throw std::runtime_error("坏了"); });
    events.RegisterEvent("refresh", [&] { laterRan = true; });
    EXPECT_EQ(ErrorOf([&] { events.TriggerEvent("refresh"); }), "坏了");
    EXPECT_FALSE(laterRan);
}

TEST_F(EventManagerTest, AHandlerMayRegisterDuringATriggerWithoutRunningAtOnce) {
    int late = 0;
    // Each run of the outer handler adds one more counter. The second trigger runs the counter
    // added by the first and adds another that waits for a third, so late reads 1, not 2.
    events.RegisterEvent("refresh", [&] { events.RegisterEvent("refresh", [&] { ++late; }); });
    events.TriggerEvent("refresh");
    EXPECT_EQ(late, 0);
    events.TriggerEvent("refresh");
    EXPECT_EQ(late, 1);
}

}  // namespace
