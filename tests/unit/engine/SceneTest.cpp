/*
 * Checks the order in which a Scene calls its behaviours, from Awake to OnDestroy, while objects
 * are activated, moved, detached and destroyed. Probes write "object.Call" lines to a shared log;
 * a test sets up a tree, empties the log, acts or ticks, and compares what was added. Hooks on the
 * probes make changes in the middle of a frame, where the order matters most. The last tests cover
 * which recurring calls a class is seen to have and what closing a scene does.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "support/CaseName.h"
#include "unit/engine/Probe.h"

namespace {

using Log = std::vector<std::string>;

// Holds the log and the scene that the probes work on. Tests share nothing, since a new fixture is
// built for each.
class SceneTest : public testing::Test {
protected:
    // A child of `parent` with a probe on it.
    Probe& ProbeOn(engine::GameObject& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<Probe>(log);
    }
    // Empties the log as it returns it, so each comparison covers only the calls since the last
    // Take.
    Log Take() { return std::exchange(log, {}); }

    // Must stay above the scene: members are destroyed in reverse order, and probes still alive
    // when the scene closes write to this log.
    Log log;
    engine::Scene scene;
};

TEST_F(SceneTest, ObjectsUnderAnInactiveParentWakeOnlyInsideTheActivatingCall) {
    engine::GameObject& panel = scene.root().CreateChild("panel");
    panel.SetActive(false);
    ProbeOn(panel, "entry");
    scene.Tick(0.1f);
    EXPECT_EQ(Take(), Log{});

    panel.SetActive(true);
    EXPECT_EQ(Take(), (Log{"entry.Awake", "entry.OnEnable"}));
    // A tick of zero time runs no fixed step, but it does run the pending Start and the Update.
    scene.Tick(0);
    EXPECT_EQ(Take(), (Log{"entry.Start", "entry.Update"}));
}

TEST_F(SceneTest, InstantiateWakesTheNewTreeInsideTheCallAndAppendsItLast) {
    engine::GameObject& list = scene.root().CreateChild("list");
    list.CreateChild("header");
    // Builds a detached object with its probe already on it. The probe wakes only when Instantiate
    // puts the object into the live list.
    const engine::Template entry = [this] {
        auto object = std::make_unique<engine::GameObject>("entry");
        object->AddComponent<Probe>(log);
        return object;
    };
    engine::GameObject& made = engine::Instantiate(entry, list);
    EXPECT_EQ(Take(), (Log{"entry.Awake", "entry.OnEnable"}));
    EXPECT_EQ(list.children().back().get(), &made);

    list.SetActive(false);
    // Drops the OnDisable that switching off the list sends to the first entry.
    Take();
    engine::Instantiate(entry, list);
    EXPECT_EQ(Take(), Log{}) << "built under an inactive parent, it stays dormant";
}

// One sequence of SetActive calls on a parent and its child, with the calls the child's probe
// should then log.
struct ActivationCase {
    const char* name;
    std::vector<std::pair<char, bool>> steps;  // 'p' parent or 'c' child, SetActive(value)
    Log expected;
    friend std::ostream& operator<<(std::ostream& out, const ActivationCase& c) { return out << c.name; }
};

class SceneActivationTest : public SceneTest, public testing::WithParamInterface<ActivationCase> {};

TEST_P(SceneActivationTest, EnableAndDisableFollowEachChangeAndAwakeRunsOnce) {
    engine::GameObject& parent = scene.root().CreateChild("parent");
    Probe& probe = ProbeOn(parent, "child");
    // Drops the Awake and OnEnable from creation, so an Awake turning up in the compared log would
    // be a second one.
    Take();
    for (const auto& [which, active] : GetParam().steps) (which == 'p' ? parent : probe.gameObject()).SetActive(active);
    EXPECT_EQ(Take(), GetParam().expected);
}

// Calls follow the child's effective state, which needs both switches on. In
// ChildOffUnderSleepingParent, parent off gives OnDisable, child off changes nothing, parent on
// still leaves the child off, and child on gives OnEnable. Setting a value that already holds logs
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Steps, SceneActivationTest,
    testing::Values(ActivationCase{"ChildOffOn", {{'c', false}, {'c', true}}, {"child.OnDisable", "child.OnEnable"}},
                    ActivationCase{"ParentOffOn", {{'p', false}, {'p', true}}, {"child.OnDisable", "child.OnEnable"}},
                    ActivationCase{
                        "SameValueTwice", {{'c', true}, {'p', true}, {'c', false}, {'c', false}}, {"child.OnDisable"}},
                    ActivationCase{"ChildOffUnderSleepingParent",
                                   {{'p', false}, {'c', false}, {'p', true}, {'c', true}},
                                   {"child.OnDisable", "child.OnEnable"}},
                    ActivationCase{"ParentOffWhileChildOff",
                                   {{'c', false}, {'p', false}, {'c', true}, {'p', true}},
                                   {"child.OnDisable", "child.OnEnable"}}),
    CaseName{});

TEST_F(SceneTest, StartRunsBeforeTheFirstUpdateAlsoForObjectsWokenByAStart) {
    engine::GameObject& later = scene.root().CreateChild("later");
    later.SetActive(false);
    ProbeOn(later, "woken");
    // The object "later" was created before "first", so its probe comes earlier in the hierarchy.
    // It misses no turn even so: its Start runs in the same frame, ahead of all Updates.
    ProbeOn(scene.root(), "first").onStart = [&](Probe&) { later.SetActive(true); };
    Take();
    scene.Tick(0);
    EXPECT_EQ(Take(),
              (Log{"first.Start", "woken.Awake", "woken.OnEnable", "woken.Start", "woken.Update", "first.Update"}));
}

TEST_F(SceneTest, AnObjectWokenDuringAFixedStepStartsAndTakesTheFrameRemainingSteps) {
    engine::GameObject& later = scene.root().CreateChild("later");
    later.SetActive(false);
    ProbeOn(later, "woken");
    ProbeOn(scene.root(), "first").onFixedUpdate = [&](Probe&) { later.SetActive(true); };
    Take();
    // A frame of 0.06 holds three fixed steps of 0.02. The probe "first" takes all three; "woken"
    // is woken in step one, gets its Start before step two and takes the last two. In those steps
    // it runs ahead of "first", its place in the hierarchy.
    scene.Tick(0.06f);
    EXPECT_EQ(Take(), (Log{"first.Start", "first.FixedUpdate", "woken.Awake", "woken.OnEnable", "woken.Start",
                           "woken.FixedUpdate", "first.FixedUpdate", "woken.FixedUpdate", "first.FixedUpdate",
                           "woken.Update", "first.Update"}));
}

TEST_F(SceneTest, ContainedFaultsAreLoggedOncePerMessageAndTheOtherBehavioursRunOn) {
    std::vector<std::string> errors;
    engine::Debug::SetListener([&errors](int level, std::string_view message) {
        if (level == 2) errors.emplace_back(message);
    });
    ProbeOn(scene.root(), "broken").onUpdate = [](Probe&) { throw std::runtime_error("坏了"); };
    ProbeOn(scene.root(), "sound");
    // Before ContainFaults the exception leaves Tick, so the caller sees it.
    EXPECT_THROW(scene.Tick(0.01f), std::runtime_error) << "faults reach the caller unless contained";
    scene.ContainFaults(true);
    // Drops what the failed frame logged, so the count of 3 below stands for the three contained
    // frames alone.
    Take();
    for (int frame = 0; frame < 3; ++frame) scene.Tick(0.01f);
    engine::Debug::SetListener(nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound.Update"), 3);
    // The same text was thrown in each of the three frames but is reported once.
    EXPECT_EQ(errors, (std::vector<std::string>{"behaviour failed: 坏了"}));
}

TEST_F(SceneTest, AComponentAddedInAwakeWakesBeforeTheAwakeningOneIsEnabled) {
    engine::GameObject& object = scene.root().CreateChild("object");
    // The object sleeps while the probe is added, which leaves time to set onAwake before Awake
    // runs. On an active object Awake would already have run inside AddComponent.
    object.SetActive(false);
    object.AddComponent<Probe>(log).onAwake = [this](Probe& self) { self.gameObject().AddComponent<Probe>(log); };
    object.SetActive(true);
    // Both probes log under the object's name. What the order shows is that the added probe has
    // its Awake inside the first one's, before either is enabled.
    EXPECT_EQ(Take(), (Log{"object.Awake", "object.Awake", "object.OnEnable", "object.OnEnable"}));
}

// A run of equal frames and the number of fixed steps they should add up to.
struct FrameCase {
    const char* name;
    float deltaTime;
    int frames;
    long fixedSteps;
    friend std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << c.name; }
};

class SceneFrameTest : public SceneTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(SceneFrameTest, FramesRunTheFixedStepsTheirTimeHolds) {
    Probe& probe = ProbeOn(scene.root(), "body");
    std::vector<float> fixedDeltas, frameDeltas;
    // Time::deltaTime depends on the phase: the fixed step inside FixedUpdate, the frame's own
    // length inside Update.
    probe.onFixedUpdate = [&](Probe&) { fixedDeltas.push_back(engine::Time::deltaTime()); };
    probe.onUpdate = [&](Probe&) { frameDeltas.push_back(engine::Time::deltaTime()); };
    for (int i = 0; i < GetParam().frames; ++i) scene.Tick(GetParam().deltaTime);

    EXPECT_EQ(static_cast<long>(fixedDeltas.size()), GetParam().fixedSteps);
    EXPECT_TRUE(std::all_of(fixedDeltas.begin(), fixedDeltas.end(), [](float d) { return d == 0.02f; }));
    // The frame length must arrive unchanged, even the 4.5 of OneLongFrame: it is not capped.
    EXPECT_EQ(frameDeltas, std::vector<float>(static_cast<size_t>(GetParam().frames), GetParam().deltaTime));
}

// Steps are counted over the summed time, and the rest is carried on: three frames of 0.01 make
// 0.03, which holds one step of 0.02 and leaves 0.01. Sixty frames of 1/60 make one second, or 50
// steps.
INSTANTIATE_TEST_SUITE_P(Durations, SceneFrameTest,
                         testing::Values(FrameCase{"OneLongFrame", 4.5f, 1, 225},
                                         FrameCase{"ShortFramesGather", 0.01f, 3, 1},
                                         FrameCase{"SixtyAHertz", 1 / 60.0f, 60, 50}, FrameCase{"ZeroFrame", 0, 2, 0},
                                         // 0.26f over 0.02f is 12.9999998: the step it holds is not lost.
                                         FrameCase{"StepsJustBelowAWholeNumber", 0.26f, 1, 13}),
                         CaseName{});

TEST_F(SceneTest, ADestroyFromAButtonClickTakesEffectAtOnceAndTheFrameGoesOn) {
    engine::GameObject& holder = scene.root().CreateChild("holder");
    auto& button = holder.AddComponent<engine::Button>();
    bool clicked = false;
    ProbeOn(scene.root(), "clicker").onUpdate = [&](Probe&) {
        // Clicks in the first frame only. After it the button is destroyed, and the reference must
        // not be used again.
        if (!std::exchange(clicked, true)) button.Click();
    };
    ProbeOn(scene.root(), "victim");
    ProbeOn(scene.root(), "bystander");
    // Starts as true, so the check below fails if the listener never ran.
    bool foundAfterDestroy = true;
    bool laterListenerRan = false;
    button.AddListener([&] {
        engine::Destroy(*scene.root().Find("victim"));
        foundAfterDestroy = scene.root().Find("victim") != nullptr;
        engine::Destroy(holder);  // the clicked button's own object, mid-click
    });
    // Added after the listener that destroys the button's object, to show that a click under way
    // still reaches the remaining listeners.
    button.AddListener([&] { laterListenerRan = true; });
    scene.Tick(0);
    const Log frame = Take();

    EXPECT_FALSE(foundAfterDestroy);
    EXPECT_TRUE(laterListenerRan);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "victim.Update"), 0);
    const auto disabled = std::find(frame.begin(), frame.end(), "victim.OnDisable");
    // Guards the line below, which reads the entry after this one.
    ASSERT_NE(disabled, frame.end());
    EXPECT_EQ(*(disabled + 1), "victim.OnDestroy");
    EXPECT_EQ(frame.back(), "bystander.Update");
    EXPECT_EQ(scene.root().Find("holder"), nullptr);

    // The second frame shows that the destroyed objects left nothing behind in the update order.
    scene.Tick(0);
    EXPECT_EQ(Take(), (Log{"clicker.Update", "bystander.Update"}));
}

TEST_F(SceneTest, ABehaviourDestroyingItselfInUpdateIsGoneAndItsSiblingsRunOn) {
    ProbeOn(scene.root(), "self").onUpdate = [](Probe& self) { engine::Destroy(self.gameObject()); };
    ProbeOn(scene.root(), "sibling");
    Take();
    scene.Tick(0);
    // Both Starts come before the first Update. The destroyed probe's OnDisable and OnDestroy are
    // logged during its own Update, before the sibling has its turn.
    EXPECT_EQ(Take(), (Log{"self.Start", "sibling.Start", "self.Update", "self.OnDisable", "self.OnDestroy",
                           "sibling.Update"}));
    scene.Tick(0);
    EXPECT_EQ(Take(), (Log{"sibling.Update"}));
}

TEST_F(SceneTest, DestroyingObjectsOfADyingTreeFromOnDestroyTellsEachOnce) {
    Probe& parent = ProbeOn(scene.root(), "parent");
    // With this hook, b's destruction is asked for three times: here, in the parent's loop below,
    // and through the parent's own end. It must still log a single OnDestroy.
    ProbeOn(parent.gameObject(), "a").onDestroy = [](Probe& self) {
        engine::Destroy(*self.gameObject().parent()->Find("b"));  // takes its neighbour along
    };
    ProbeOn(parent.gameObject(), "b");
    parent.onDestroy = [](Probe& self) {
        std::vector<engine::GameObject*> children;
        // The pointers are copied out first, since a Destroy that changes the child list would
        // break a loop running over it.
        for (const auto& child : self.gameObject().children()) children.push_back(child.get());
        for (engine::GameObject* child : children) engine::Destroy(*child);
    };
    scene.Tick(0);
    Take();
    engine::Destroy(parent.gameObject());
    // The whole tree is disabled, parent first, before the first OnDestroy is sent.
    EXPECT_EQ(Take(), (Log{"parent.OnDisable", "a.OnDisable", "b.OnDisable", "parent.OnDestroy", "a.OnDestroy",
                           "b.OnDestroy"}));
    scene.Tick(0);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(SceneTest, ATreeTakenOutBeforeItsStartStartsWhenItComesBack) {
    ProbeOn(scene.root(), "kept");
    ProbeOn(scene.root(), "dropped");
    scene.root().DetachChild(*scene.root().Find("dropped"));  // freed here, before its Start
    // Ownership passes to the test, which keeps the object alive outside the scene. The tick below
    // must reach neither this object nor the freed one, although both were still due a Start.
    std::unique_ptr<engine::GameObject> moved = scene.root().DetachChild(*scene.root().Find("kept"));
    Take();
    scene.Tick(0);
    EXPECT_EQ(Take(), Log{});

    scene.root().AddChild(std::move(moved));
    scene.Tick(0);
    // Coming back gives OnEnable but no second Awake; the Start that was still owed follows in the
    // next frame.
    EXPECT_EQ(Take(), (Log{"kept.OnEnable", "kept.Start", "kept.Update"}));
}

TEST_F(SceneTest, PauseReachesEveryAwakeBehaviourOfALiveObject) {
    struct Listener : engine::Behaviour {
        std::vector<bool> heard;
        void OnApplicationPause(bool paused) override { heard.push_back(paused); }
    };
    auto& live = scene.root().CreateChild("live").AddComponent<Listener>();
    engine::GameObject& sleeping = scene.root().CreateChild("sleeping");
    // This one is awake, since it was added while its object was active. Only the object's sleep
    // keeps the pause from reaching it.
    auto& asleep = sleeping.AddComponent<Listener>();
    sleeping.SetActive(false);
    engine::Application::SetScene(&scene);
    engine::Application::Pause(true);
    engine::Application::Pause(false);
    EXPECT_EQ(live.heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(asleep.heard.empty());
}

// Objects woken in any order, moved and re-attached, still get their Updates in depth-first
// order: parents before children, siblings and components in order.
TEST_F(SceneTest, UpdatesFollowTheHierarchyWhateverTheOrderObjectsWoke) {
    // Objects are woken out of hierarchy order on purpose: those under second wake as they are
    // added, while those under first wait for its activation, although first stands before second.
    engine::GameObject& first = scene.root().CreateChild("first");
    engine::GameObject& second = scene.root().CreateChild("second");
    first.SetActive(false);
    ProbeOn(second, "secondChild");
    ProbeOn(second, "moved");
    ProbeOn(first, "firstChild");
    ProbeOn(first, "firstLast").gameObject().CreateChild("deep").AddComponent<Probe>(log);
    // Added after the probes on its children, yet it must be updated before them because its
    // object is their parent.
    first.AddComponent<Probe>(log);
    std::unique_ptr<engine::GameObject> moved = second.DetachChild(*second.Find("moved"));
    first.SetActive(true);
    // Appended as the last child, so "moved" is updated after "deep", which sits inside the child
    // before it.
    first.AddChild(std::move(moved));
    engine::GameObject& third = scene.root().CreateChild("third");
    third.SetActive(false);
    // The probe added here during Awake accounts for the second "third.Update" in the expected
    // log.
    third.AddComponent<Probe>(log).onAwake = [this](Probe& self) { self.gameObject().AddComponent<Probe>(log); };
    third.SetActive(true);
    scene.Tick(0);
    // Drops the frame with the Starts; the order is judged on a plain frame.
    Take();
    scene.Tick(0);
    EXPECT_EQ(Take(), (Log{"first.Update", "firstChild.Update", "firstLast.Update", "deep.Update", "moved.Update",
                           "secondChild.Update", "third.Update", "third.Update"}));
}

TEST_F(SceneTest, ABehaviourSleptDuringAFrameIsSkippedAndOneWokenJoinsTheNextFrame) {
    Probe& switcher = ProbeOn(scene.root(), "switcher");
    Probe& victim = ProbeOn(scene.root(), "victim");
    engine::GameObject& later = scene.root().CreateChild("later");
    ProbeOn(later, "woken");
    // Its probe was awake already, so waking it later logs OnEnable without another Awake.
    later.SetActive(false);
    bool switched = false;
    switcher.onUpdate = [&](Probe&) {
        if (std::exchange(switched, true)) return;
        victim.gameObject().SetActive(false);
        later.SetActive(true);
    };
    Take();
    scene.Tick(0);
    // The victim loses its Update because it was put to sleep before its turn. The woken object
    // has not had its Start yet, so it gets neither Start nor Update until the next frame.
    EXPECT_EQ(Take(), (Log{"switcher.Start", "victim.Start", "switcher.Update", "victim.OnDisable", "woken.OnEnable"}));
    scene.Tick(0);
    EXPECT_EQ(Take(), (Log{"woken.Start", "switcher.Update", "woken.Update"}));
}

TEST_F(SceneTest, ABehaviourSleptAndWokenAgainBeforeItsTurnIsUpdatedInThatFrame) {
    Probe& switcher = ProbeOn(scene.root(), "switcher");
    Probe& flicker = ProbeOn(scene.root(), "flicker");
    Probe& passed = ProbeOn(scene.root(), "passed");
    // This flicker comes before the turn of "flicker" and must not cost it its update; the one
    // from "passed" comes after it and must not earn a second.
    switcher.onUpdate = [&](Probe&) {
        flicker.gameObject().SetActive(false);
        flicker.gameObject().SetActive(true);
    };
    passed.onUpdate = [&](Probe&) {
        flicker.gameObject().SetActive(false);
        flicker.gameObject().SetActive(true);
    };
    scene.Tick(0);
    Take();
    scene.Tick(0);
    EXPECT_EQ(Take(), (Log{"switcher.Update", "flicker.OnDisable", "flicker.OnEnable", "flicker.Update",
                           "passed.Update", "flicker.OnDisable", "flicker.OnEnable"}))
        << "one update per frame, in its own place, whether it flickered before or after its turn";
}

namespace recurring {
// Overrides only Start, which is not a recurring call, so none of the three flags may be set.
struct Quiet : engine::Behaviour {
    void Start() override {}
};
struct Stepping : engine::Behaviour {
    void FixedUpdate() override {}
};
// Has no body of its own; the FixedUpdate it inherits from Stepping must count for it too.
struct SteppingChild : Stepping {};
struct Listening : engine::Behaviour {
    void OnApplicationPause(bool) override {}
};
// Declared as a class, so its override is private.
class Hidden : public engine::Behaviour {
    void Update() override {}
};
}  // namespace recurring

TEST(BehaviourRecurringCallsTest, EachClassIsSeenWithTheRecurringCallsItHasABodyFor) {
    using Calls = engine::Behaviour::RecurringCalls;
    // Flattens the flags in the order fixedUpdate, update, pause, which is how the expected lists
    // below are to be read.
    const auto seen = [](Calls calls) { return std::vector<bool>{calls.fixedUpdate, calls.update, calls.pause}; };
    EXPECT_EQ(seen(engine::Behaviour::RecurringCallsOf<recurring::Quiet>()), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(seen(engine::Behaviour::RecurringCallsOf<recurring::Stepping>()),
              (std::vector<bool>{true, false, false}));
    EXPECT_EQ(seen(engine::Behaviour::RecurringCallsOf<recurring::SteppingChild>()),
              (std::vector<bool>{true, false, false}));
    EXPECT_EQ(seen(engine::Behaviour::RecurringCallsOf<recurring::Listening>()),
              (std::vector<bool>{false, false, true}));
    EXPECT_EQ(seen(engine::Behaviour::RecurringCallsOf<recurring::Hidden>()), (std::vector<bool>{false, true, false}))
        << "a private override cannot be named, so it counts as a body of its own";
    EXPECT_EQ(seen(engine::Behaviour::RecurringCallsOf<Probe>()), (std::vector<bool>{true, true, false}));
}

TEST(SceneLifetimeTest, ClosingTheSceneTellsEveryAwakeBehaviourAndLetsGoOfIt) {
    // Lives outside the inner block, because the probe writes to it while the scene is being
    // destroyed.
    Log log;
    {
        engine::Scene scene;
        engine::Application::SetScene(&scene);
        scene.root().CreateChild("awake").AddComponent<Probe>(log);
        engine::GameObject& dormant = scene.root().CreateChild("dormant");
        dormant.SetActive(false);
        dormant.AddComponent<Probe>(log);
        scene.Tick(0);
        log.clear();
    }
    // Closing sends OnDestroy without an OnDisable before it. The dormant probe never woke, so it
    // hears nothing.
    EXPECT_EQ(log, (Log{"awake.OnDestroy"}));
    EXPECT_EQ(engine::Application::scene(), nullptr);
}

}  // namespace
