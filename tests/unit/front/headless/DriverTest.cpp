/*
 * Checks the line commands through which a program plays a scene without a window: each command is
 * executed as text and answered with a JSON object. The fixture builds one control of each kind
 * the commands read or work, plus a Probe that records what the scene's frames do to it. Refusals
 * of the driver and errors thrown by the game's handlers are told apart in the reply. The scene
 * and the debug listener are set globally for each test and cleared after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "engine/TextExcerpt.h"
#include "engine/Time.h"
#include "engine/VerticalLayout.h"
#include "front/headless/Driver.h"

namespace {

using Json = nlohmann::ordered_json;

// Counts frames, game time and pause events.
class Probe : public engine::Behaviour {
public:
    void Update() override {
        ++frames;
        // Summed in a double, so that many short float frames add up without visible drift.
        seconds += engine::Time::deltaTime();
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    int frames = 0;
    double seconds = 0;
    std::vector<bool> pauses;
};

// A small hand-built scene with one control of each kind the driver reads or works.
class DriverTest : public testing::Test {
protected:
    // Must come before the driver and the probe, which are built from it in the order the members
    // are declared.
    engine::Scene scene;
    Driver driver{scene};
    Probe& probe = scene.root().CreateChild("Probe").AddComponent<Probe>();
    int taps = 0;
    std::vector<std::string> logged;

    void SetUp() override {
        engine::GameObject& panel = scene.root().CreateChild("Panel");
        panel.CreateChild("ok_Btn").AddComponent<engine::Button>().AddListener([this] { ++taps; });
        // Throws from its handler, as game code may; the driver has to survive it.
        panel.CreateChild("broken_Btn").AddComponent<engine::Button>().AddListener([] {
            throw std::runtime_error("Map为空");
        });
        engine::GameObject& hidden = panel.CreateChild("hidden");
        hidden.CreateChild("ok_Btn").AddComponent<engine::Button>().AddListener([this] { ++taps; });
        // The button inside stays switched on itself but counts as inactive through its parent. It
        // shares its name with the first button, so paths and counts have to tell the two apart.
        hidden.SetActive(false);
        auto& label = panel.CreateChild("name_Txt").AddComponent<engine::Text>();
        label.text = "青云剑";
        label.color = engine::Color{0, 1, 0, 1};
        panel.CreateChild("inputField").AddComponent<engine::InputField>();
        panel.CreateChild("hp_scrollbar").AddComponent<engine::Scrollbar>().size = 0.25f;
        panel.CreateChild("frame").AddComponent<engine::Image>().color = engine::Color{0.5f, 0.5f, 0.5f, 1};
        engine::Application::SetScene(&scene);
        // Level 2 is the one kept as errors. The listener captures this test, so TearDown must
        // remove it before the test object goes.
        engine::Debug::SetListener([this](int level, std::string_view message) {
            if (level == 2) logged.emplace_back(message);
        });
        // Runs the first frame, so the probe's count is not 0 when a test begins. Tests that count
        // frames therefore compare with a number taken beforehand.
        scene.Tick(0);
    }
    void TearDown() override {
        engine::Debug::SetListener(nullptr);
        engine::Application::SetScene(nullptr);
    }

    Json Run(const std::string& line) { return driver.Execute(line).json; }
};

TEST_F(DriverTest, TapClicksAnActiveButtonAndRefusesAnInactiveOne) {
    EXPECT_EQ(Run("tap Panel/ok_Btn"), (Json{{"ok", true}}));
    EXPECT_EQ(taps, 1);
    const Json refused = Run("tap hidden/ok_Btn");
    EXPECT_FALSE(refused["ok"]);
    EXPECT_EQ(taps, 1);
    // This object exists but has no button, while the next path finds no object; both are refused.
    EXPECT_FALSE(Run("tap name_Txt")["ok"]);
    EXPECT_FALSE(Run("tap nowhere")["ok"]);
}

TEST_F(DriverTest, AHandlerErrorIsLoggedAndRepliedAsTheGamesOwn) {
    const Driver::Reply reply = driver.Execute("tap broken_Btn");
    EXPECT_EQ(reply.json, (Json{{"ok", false}, {"error", "Map为空"}}));
    EXPECT_TRUE(reply.gameError);
    EXPECT_EQ(logged, (std::vector<std::string>{"Map为空"}));
    // A refusal by the driver itself is not the game's error, though both reply with ok false.
    EXPECT_FALSE(driver.Execute("tap hidden/ok_Btn").gameError);
    EXPECT_EQ(Run("tap ok_Btn")["ok"], true);  // the game goes on
}

TEST_F(DriverTest, ReadsTextActiveColourGaugeAndCount) {
    EXPECT_EQ(Run("text name_Txt"), (Json{{"ok", true}, {"text", "青云剑"}}));
    EXPECT_EQ(Run("active hidden/ok_Btn"), (Json{{"ok", true}, {"active", false}}));
    EXPECT_EQ(Run("active Panel/ok_Btn"), (Json{{"ok", true}, {"active", true}}));
    EXPECT_EQ(Run("color name_Txt")["color"], Json::parse("[0,1,0,1]"));
    EXPECT_EQ(Run("color frame")["color"], Json::parse("[0.5,0.5,0.5,1]"));
    EXPECT_EQ(Run("gauge hp_scrollbar")["gauge"], 0.25);
    // Counts inactive objects too, hence 2. With a parent in the path only matches under it count,
    // and Probe has none.
    EXPECT_EQ(Run("count ok_Btn")["count"], 2);
    EXPECT_EQ(Run("count Probe/ok_Btn")["count"], 0);
    EXPECT_FALSE(Run("text frame")["ok"]);
    EXPECT_FALSE(Run("gauge name_Txt")["ok"]);
}

TEST_F(DriverTest, AnUnknownOrEmptyCommandIsRefusedByName) {
    EXPECT_EQ(Run("jump Panel/ok_Btn"), (Json{{"ok", false}, {"error", "unknown command: jump"}}));
    EXPECT_EQ(Run(""), (Json{{"ok", false}, {"error", "empty command"}}));
    // A quit with something after it is refused and must not end the session.
    EXPECT_EQ(Run("quit now")["ok"], false);
    EXPECT_FALSE(driver.quitting());
}

TEST_F(DriverTest, AnErrorQuotesAtMostTheFirstCharactersOfTheOffendingInput) {
    const std::string huge(10'000'000, 'a');
    // Each line puts the huge text in another place: command name, path, index, number. Every
    // error that quotes its input has to cut it.
    const std::string lines[] = {
        huge,
        "tap " + huge,
        "tap Panel/" + huge,
        "text " + huge + "[x]",
        "wait " + huge,
        "frame 9" + huge,
        "seed " + huge,
        "messages " + huge,
        "active [" + huge,
        "color Panel[" + huge + "]",
        "gauge name_Txt/" + huge,
        "text frame" + huge,
    };
    for (const std::string& line : lines) {
        // Only the start goes into the trace, which would itself print ten million characters on a
        // failure.
        SCOPED_TRACE(line.substr(0, 24));
        const Json reply = Run(line);
        EXPECT_FALSE(reply["ok"]);
        const std::string error = reply.value("error", "");
        // A quoted character takes at most four bytes, as an escape like \x07 or as the longest
        // UTF-8 character; the 100 are for the words around it.
        EXPECT_LT(error.size(), 4u * engine::TextExcerpt::kMostCharacters + 100) << error.substr(0, 300);
        EXPECT_NE(error.find("aaaaaaaa"), std::string::npos)
            << "the start of the input is quoted: " << error.substr(0, 300);
    }
}

TEST_F(DriverTest, RectRepliesTheCanvasRectangleAfterLayout) {
    engine::GameObject& panel = *scene.root().Find("Panel");
    panel.rect = {10, 100, 500, 400};
    engine::GameObject& list = panel.CreateChild("list");
    list.rect = {20, 30, 400, 0};
    list.AddComponent<engine::VerticalLayout>();
    for (int i = 0; i < 2; ++i) list.CreateChild("entry").rect = {5, 0, 390, 100};
    // No frame since the entries came: the command lays the scene out before it reads.
    EXPECT_EQ(Run("rect list/entry[1]"), Json::parse(R"({"ok":true,"rect":[35,254,390,100]})"));
    EXPECT_FALSE(Run("rect nowhere")["ok"]);
    EXPECT_FALSE(Run("rect list/entry extra")["ok"]);
}

TEST_F(DriverTest, TypeSetsTheRestOfTheLineWithEscapes) {
    ASSERT_EQ(Run(R"(type inputField 第一行\n第二行 \\ 完)")["ok"], true);
    EXPECT_EQ(Run("text inputField")["text"], "第一行\n第二行 \\ 完");
    ASSERT_EQ(Run("type inputField")["ok"], true);
    EXPECT_EQ(Run("text inputField")["text"], "");
}

TEST_F(DriverTest, WaitRunsSixtiethFramesAndFrameRunsOne) {
    const int before = probe.frames;
    Run("wait 1");
    EXPECT_EQ(probe.frames - before, 60);
    Run("wait 0.025");  // one sixtieth and the rest
    EXPECT_EQ(probe.frames - before, 62);
    Run("frame 4.5");
    EXPECT_EQ(probe.frames - before, 63);
    // The three commands together: 1 + 0.025 + 4.5 seconds. The first frame from SetUp added 0.
    EXPECT_NEAR(probe.seconds, 5.525, 1e-4);
    EXPECT_FALSE(Run("frame soon")["ok"]);
}

TEST_F(DriverTest, WaitAndFrameRefuseTimesThatAreNotFromZeroToADay) {
    const int before = probe.frames;
    for (const char* command : {"wait", "frame"}) {
        // Values below zero, not finite, too large to count in frames, and just over the 86,400
        // seconds of a day. Comparisons with nan are false, so a check must accept what lies in
        // the range instead of rejecting what lies outside. The reply quotes the argument as it
        // was typed.
        for (const char* seconds : {"-1", "-0.5", "inf", "nan", "1e30", "1e9", "86400.5"}) {
            const std::string line = std::string(command) + " " + seconds;
            const Json reply = Run(line);
            EXPECT_FALSE(reply["ok"]) << line;
            EXPECT_NE(reply.value("error", "").find(seconds), std::string::npos) << line << ": " << reply.dump();
        }
    }
    EXPECT_EQ(probe.frames, before) << "a refused command runs no frame";
}

TEST_F(DriverTest, PauseAndResumeReachTheScene) {
    Run("pause");
    Run("resume");
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
}

TEST_F(DriverTest, SeedRestartsTheRandomSequence) {
    Run("seed 7");
    const int32_t first = engine::Random::Range(0, 1000000);
    // The generator is shared by the whole program, so seeding it again must bring back the same
    // first number.
    Run("seed 7");
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
    EXPECT_FALSE(Run("seed x")["ok"]);
}

TEST_F(DriverTest, ScreenshotGoesThroughTheHook) {
    // Without a hook there is nothing to draw with, so the command is refused.
    EXPECT_FALSE(Run("screenshot shot.png")["ok"]);
    std::string rendered;
    driver.SetScreenshotHook([&](engine::Scene& shown, const std::string& png) {
        EXPECT_EQ(&shown, &scene);
        rendered = png;
    });
    // The path is the rest of the line, spaces included. The hook only notes it, and no file is
    // written.
    EXPECT_EQ(Run("screenshot /tmp/shot one.png")["ok"], true);
    EXPECT_EQ(rendered, "/tmp/shot one.png");
}

TEST_F(DriverTest, ServeAnswersEachLineUntilQuit) {
    // Five lines but four replies: the unknown command and the empty line are each answered with a
    // refusal, quit is answered and then ends the loop, and the tap after it stays unread.
    std::istringstream in("text name_Txt\nbogus\n\nquit\ntap ok_Btn\n");
    std::ostringstream out;
    driver.Serve(in, out);
    std::istringstream lines(out.str());
    std::vector<Json> replies;
    // Parsing line by line also proves that each reply is one complete JSON object on a line of
    // its own, as the parser throws otherwise.
    for (std::string line; std::getline(lines, line);) replies.push_back(Json::parse(line));
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0]["text"], "青云剑");
    EXPECT_FALSE(replies[1]["ok"]);
    EXPECT_FALSE(replies[2]["ok"]);
    EXPECT_EQ(replies[3], (Json{{"ok", true}}));
    EXPECT_EQ(taps, 0);  // nothing after quit
    EXPECT_TRUE(driver.quitting());
}

TEST_F(DriverTest, MessagesNeedTheMessagePool) {
    // This hand-built scene sets up no message pool, so the command must answer with a refusal.
    const Json reply = Run("messages");
    EXPECT_FALSE(reply["ok"]);
}

}  // namespace
