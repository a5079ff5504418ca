/*
 * Tests how the renderer is chosen, first as a pure decision and then through a real window. The
 * table feeds a setting and a driver hint to the ordering function and compares the list of
 * renderers to try, along with whether a warning was logged. The window tests put the setting in
 * place, open a window and read the choice from its log lines, as the window offers no other
 * answer here. Environment, settings and log listener are global to the process, so they are put
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <ostream>

#include "VirtualDisplay.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "front/sdl/GameWindow.h"
#include "front/sdl/RendererChoice.h"
#include "support/CaseName.h"

namespace {

using Kind = RendererChoice::Kind;

// One row of the table: the two inputs, the renderers in the order they are tried and whether the
// setting draws a warning.
struct OrderCase {
    const char* name;
    const char* setting;
    const char* driverHint;
    std::vector<Kind> order;
    bool warned;
    // Without this GoogleTest would print a failing parameter as raw bytes.
    friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }
};

class RendererOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(RendererOrder, TriesTheAskedRendererFirstAndFallsBackToTheOther) {
    std::vector<std::string> warnings;
    engine::Debug::SetListener([&warnings](int level, std::string_view message) {
        if (level == 1) warnings.emplace_back(message);
    });
    const std::vector<Kind> order = RendererChoice::Order(GetParam().setting, GetParam().driverHint);
    // Removed before the checks, since a failed ASSERT returns early and would leave a listener
    // pointing at a dead vector.
    engine::Debug::SetListener(nullptr);
    EXPECT_EQ(order, GetParam().order);
    ASSERT_EQ(warnings.size(), GetParam().warned ? 1U : 0U);
    if (GetParam().warned) {
        // The warning must quote the setting it did not understand; the assertion above guarantees
        // there is an entry to read.
        EXPECT_NE(warnings[0].find(GetParam().setting), std::string::npos) << warnings[0];
    }
}

// A driver hint leaves one entry and no fallback, whatever the setting says. An unknown setting
// gives the same order as an unset one, plus the warning.
INSTANTIATE_TEST_SUITE_P(
    Settings, RendererOrder,
    testing::Values(OrderCase{"unset", "", "", {Kind::kSoftware, Kind::kAccelerated}, false},
                    OrderCase{"software", "software", "", {Kind::kSoftware, Kind::kAccelerated}, false},
                    OrderCase{"gpu", "gpu", "", {Kind::kAccelerated, Kind::kSoftware}, false},
                    OrderCase{"unknown", "vulkan", "", {Kind::kSoftware, Kind::kAccelerated}, true},
                    OrderCase{"hint_over_software", "software", "opengl", {Kind::kSdlChoice}, false},
                    OrderCase{"hint_over_gpu", "gpu", "software", {Kind::kSdlChoice}, false}),
    CaseName{});

// The window on a private display, with SDL_RENDER_DRIVER out of the way and the renderer named
// in the log line the window writes when it opens.
class WindowRenderer : public testing::Test {
protected:
    void SetUp() override {
        if (!display.available()) GTEST_SKIP() << "no X display and no Xvfb";
        if (const char* hint = std::getenv("SDL_RENDER_DRIVER")) savedHint = hint;
        // A driver named in the environment would take the choice away from the setting under
        // test.
        unsetenv("SDL_RENDER_DRIVER");
    }
    void TearDown() override {
        // Runs after a skipped test too; savedHint is then still empty and the environment is left
        // as it was.
        engine::Settings::Clear();
        if (savedHint) setenv("SDL_RENDER_DRIVER", savedHint->c_str(), 1);
    }

    // Opens the window with the setting (none: unset), and returns every line logged meanwhile.
    std::vector<std::string> OpenWith(const char* setting) {
        // Clearing first makes a null argument mean unset, even after an earlier call in the same
        // test.
        engine::Settings::Clear();
        if (setting) engine::Settings::Set(RendererChoice::kSetting, setting);
        std::vector<std::string> lines;
        engine::Debug::SetListener([&lines](int, std::string_view message) { lines.emplace_back(message); });
        {
            // The inner scope closes the window before the listener goes, so lines logged while
            // closing are collected as well.
            engine::Scene scene;
            GameWindow window(scene, WindowOptions{});
        }
        engine::Debug::SetListener(nullptr);
        return lines;
    }

    static bool Logged(const std::vector<std::string>& lines, std::string_view part) {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    VirtualDisplay display;
    std::optional<std::string> savedHint;
};

TEST_F(WindowRenderer, DrawsWithTheSoftwareRendererWhenTheSettingIsUnset) {
    const auto lines = OpenWith(nullptr);
    EXPECT_TRUE(Logged(lines, "drawn by the software renderer"));
    EXPECT_FALSE(Logged(lines, "cannot draw"));
}

// Holds on machines with and without a GPU: falling back to software is accepted only with a
// logged reason, and otherwise some renderer has to be named.
TEST_F(WindowRenderer, AskedForTheGpuDrawsWithOneOrSaysWhyNot) {
    const auto lines = OpenWith("gpu");
    if (Logged(lines, "drawn by the software renderer"))
        EXPECT_TRUE(Logged(lines, "cannot draw with a GPU renderer")) << "fell back without saying why";
    else
        EXPECT_TRUE(Logged(lines, "drawn by the ")) << "no renderer named";
}

}  // namespace
