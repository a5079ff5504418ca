/*
 * Drives SceneInput with SDL events and checks what reaches buttons, a text field and a scrolling
 * list. The helpers build an event from canvas coordinates and queue it, and Pump then drains the
 * queue into the input, so nothing is handled before a Pump. Click, TypeText and Key pump by
 * themselves, while Mouse and Push only queue. Results are read from click counters, logged
 * errors, the widgets and the input's own look and focus.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Layout.h"
#include "engine/VerticalLayout.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/SceneInput.h"

namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Rect rect) {
    engine::GameObject& object = parent.CreateChild(name);
    object.rect = rect;
    object.AddComponent<engine::Image>();
    return object;
}

// Real SDL events, pushed into SDL's queue and read back, reach a hand-built scene through the
// input. The window is 540 x 960, so a canvas point is twice the window point.
class SceneInputTest : public testing::Test {
protected:
    // SDL's event queue has to be running before a push, so this comes first, and a failure here
    // ends the set-up.
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        engine::GameObject& screen = Child(scene.root(), "screen", {0, 0, 1080, 1920});
        ok = &Child(screen, "ok_Btn", {100, 100, 400, 200}).AddComponent<engine::Button>();
        ok->AddListener([this] { ++clicks; });
        broken = &Child(screen, "broken_Btn", {600, 100, 400, 200}).AddComponent<engine::Button>();
        broken->AddListener([] { throw std::runtime_error("Map为空"); });
        amount = &Child(screen, "inputField", {100, 400, 800, 120}).AddComponent<engine::InputField>();
        amount->contentType = engine::InputContent::IntegerNumber;

        engine::GameObject& view = Child(screen, "scrollView", {0, 800, 1080, 400});
        list = &view.AddComponent<engine::ScrollRect>();
        engine::GameObject& content = view.CreateChild("content");
        content.rect = {0, 0, 1080, 0};
        content.AddComponent<engine::VerticalLayout>();
        list->content = &content;
        // Ten entries of 100 make 1000 units in a view 400 tall, which leaves room for the scrolls
        // of 200 and 240 tested below.
        for (int i = 0; i < 10; ++i) {
            auto& entry = Child(content, "entry", {0, 0, 1080, 100}).AddComponent<engine::Button>();
            entry.AddListener([this] { ++entryClicks; });
        }
        // The entries all start at the same rectangle; the layout has to run once before a press
        // can tell them apart.
        engine::Layout::Arrange(scene.root());
        // Keeps level 2 messages only. The listener holds this fixture, so TearDown removes it
        // before the members go.
        engine::Debug::SetListener([this](int level, std::string_view message) {
            if (level == 2) errors.emplace_back(message);
        });
    }

    void TearDown() override {
        engine::Debug::SetListener(nullptr);
        SDL_Quit();
    }

    // Pushes events at canvas points and lets the input handle everything in the queue.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Halves the point to get window coordinates, and the cast drops a fraction, so an odd canvas
    // value lands one unit lower. Motion and button events keep their position in different
    // members of the union.
    void Mouse(Uint32 type, float canvasX, float canvasY) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(canvasX / 2);
            event.motion.y = static_cast<Sint32>(canvasY / 2);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(canvasX / 2);
            event.button.y = static_cast<Sint32>(canvasY / 2);
        }
        Push(event);
    }
    void Click(float canvasX, float canvasY) {
        Mouse(SDL_MOUSEBUTTONDOWN, canvasX, canvasY);
        Mouse(SDL_MOUSEBUTTONUP, canvasX, canvasY);
        Pump();
    }
    void TypeText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays terminated
        // even when it is cut.
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        Push(event);
        Pump();
    }
    void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        Push(event);
        Pump();
    }
    void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) input.Handle(event);
    }

    engine::Scene scene;
    // Declared after the scene because it is built from the scene's root, and destroyed before it.
    SceneInput input{scene.root()};
    engine::Button* ok = nullptr;
    engine::Button* broken = nullptr;
    engine::InputField* amount = nullptr;
    engine::ScrollRect* list = nullptr;
    int clicks = 0;
    int entryClicks = 0;
    std::vector<std::string> errors;
};

TEST_F(SceneInputTest, APressAndReleaseOnAButtonClicksIt) {
    Click(300, 200);
    EXPECT_EQ(clicks, 1);
    // This point is left of and above both buttons, so the count must stay at one.
    Click(50, 50);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneInputTest, ReleasingAwayFromThePressedButtonDoesNotClick) {
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 200);
    // The pointer moves from the first button, x 100 to 500, onto the second, x 600 to 1000.
    // Leaving the first is enough to drop the pressed look.
    Mouse(SDL_MOUSEMOTION, 700, 200);
    Pump();
    EXPECT_EQ(input.look().pressed, nullptr);
    Mouse(SDL_MOUSEBUTTONUP, 700, 200);
    Pump();
    EXPECT_EQ(clicks, 0);
}

TEST_F(SceneInputTest, HoverAndPressAreShownOnTheButtonUnderThePointer) {
    Mouse(SDL_MOUSEMOTION, 300, 200);
    Pump();
    EXPECT_EQ(input.look().hovered, ok);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 200);
    Pump();
    EXPECT_EQ(input.look().pressed, ok);
}

TEST_F(SceneInputTest, AFingerTapClicks) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, so the canvas point is divided by the
    // canvas size instead of halved. The release is a copy and keeps the same finger id.
    down.tfinger.x = 300.0f / 1080;
    down.tfinger.y = 200.0f / 1920;
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    Push(down);
    Push(up);
    Pump();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneInputTest, AThrowingClickHandlerIsLoggedAndTheGameGoesOn) {
    Click(800, 200);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Map为空"), std::string::npos);
    // A second click on the other button shows that the input still works after the exception.
    Click(300, 200);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneInputTest, TypedTextReachesTheFocusedFieldThroughItsFilter) {
    TypeText("9");
    EXPECT_EQ(amount->text(), "") << "no field focused yet";
    Click(500, 460);
    ASSERT_TRUE(amount->focused);
    EXPECT_EQ(input.focused(), amount);
    // The filter takes the leading minus and the digits, drops the letter, and keeps the 3 but not
    // the minus after it: -12, then -12, then -123.
    TypeText("-12");
    TypeText("a");
    TypeText("3-");
    EXPECT_EQ(amount->text(), "-123");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(amount->text(), "-12");
}

TEST_F(SceneInputTest, EscapeOrAPressElsewhereEndsEditing) {
    Click(500, 460);
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(amount->focused);
    // Text typed after Escape must go nowhere, which shows that the focus really ended and not
    // just the flag.
    TypeText("5");
    EXPECT_EQ(amount->text(), "");

    Click(500, 460);
    // The same press that ends the editing still clicks the button under it.
    Click(300, 200);
    EXPECT_FALSE(amount->focused);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneInputTest, AHiddenFieldStopsEditing) {
    Click(500, 460);
    amount->gameObject().SetActive(false);
    // The placement is taken after the field is hidden, so the field is no longer on the list from
    // which Forget judges what can keep its focus.
    input.Forget(CanvasPlacement::Place(scene.root()));
    EXPECT_FALSE(amount->focused);
    EXPECT_EQ(input.focused(), nullptr);
}

TEST_F(SceneInputTest, DraggingAListScrollsItWithoutClickingTheEntry) {
    // Going up from 1100 to 900 scrolls by exactly the 200 units travelled. The release is over
    // the list, so only the drag keeps it from being a click.
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 1100);
    Mouse(SDL_MOUSEMOTION, 500, 1000);
    Mouse(SDL_MOUSEMOTION, 500, 900);
    Mouse(SDL_MOUSEBUTTONUP, 500, 900);
    Pump();
    EXPECT_FLOAT_EQ(list->scroll, 200);
    EXPECT_EQ(entryClicks, 0);
    Click(500, 1100);
    EXPECT_EQ(entryClicks, 1);
}

TEST_F(SceneInputTest, TheWheelScrollsTheListUnderThePointer) {
    Mouse(SDL_MOUSEMOTION, 500, 1000);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Two notches towards the user scroll down 240 units, 120 for each. The whole and the precise
    // amount are set alike, so either one gives the same result.
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2;
    Push(wheel);
    Pump();
    EXPECT_FLOAT_EQ(list->scroll, 240);
    // This point is above the list, which starts at 800.
    Mouse(SDL_MOUSEMOTION, 500, 200);
    Push(wheel);
    Pump();
    EXPECT_FLOAT_EQ(list->scroll, 240) << "the wheel away from the list leaves it";
}

}  // namespace
