/*
 * Renders a scene to a PNG with SaveScreenshot, reads the file back through libpng and checks its
 * pixels. One fixture builds a small 1080 by 1920 scene by hand, with known colours and places, so
 * its tests can compare exact pixels; the other takes the booted game past its start button and
 * measures the real bars. A failed read gives an empty Png, so the tests assert the width before
 * they look at a pixel.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <SDL.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/Screenshot.h"
#include "support/BootedGame.h"

namespace {

using Pixel = std::array<uint8_t, 4>;

// A decoded picture: four bytes per pixel, rows packed without padding. At() does no bounds check,
// so x and y must lie inside width and height. Pixel (2, 1) of a picture 1080 wide starts at byte
// (1 * 1080 + 2) * 4 = 4328.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Pixel At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// Returns a Png of size 0 by 0 when libpng cannot open or decode the file.
Png ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png png;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return png;
    // The format must be set between the two libpng calls: the first fills in the size, then
    // PNG_IMAGE_SIZE and the second both go by the format, which gives the four bytes per pixel
    // At() counts on.
    image.format = PNG_FORMAT_RGBA;
    png.width = static_cast<int>(image.width);
    png.height = static_cast<int>(image.height);
    png.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr)) png = {};
    return png;
}

// The same bytes SetUp gives to the bars and the ground; change them together. Alpha is compared
// too, so the picture must be opaque.
constexpr Pixel kBarPixel{0x1c, 0x20, 0x27, 255};
constexpr Pixel kGroundPixel{0x12, 0x14, 0x19, 255};

// Counts the pixels of a canvas rectangle that differ from the given colour.
int Differing(const Png& png, int x0, int y0, int x1, int y1, const Pixel& colour) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (png.At(x, y) != colour) ++count;
    return count;
}

class ScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side from overwriting each other's
        // picture.
        png = std::filesystem::temp_directory_path() / ("xiuxian-shot-" + std::to_string(::getpid()) + ".png");
        engine::GameObject& ground = Object(scene.root(), "ground", {0, 0, 1080, 1920});
        ground.AddComponent<engine::Image>().color = engine::Color::FromBytes(0x12, 0x14, 0x19);
        engine::GameObject& topBar = Object(ground, "UpPanel", {0, 0, 1080, 140});
        topBar.AddComponent<engine::Image>().color = engine::Color::FromBytes(0x1c, 0x20, 0x27);
        Label(topBar, "gold_Txt", {20, 20, 500, 100}, "金币 <color=#d9ae4a>12800</color>");
        engine::GameObject& bottomBar = Object(ground, "DownPanel", {0, 1744, 1080, 176});
        bottomBar.AddComponent<engine::Image>().color = engine::Color::FromBytes(0x1c, 0x20, 0x27);
        // Rectangles are relative to the parent: y 0 to 176 in a bar that starts at 1744 is y 1744
        // to 1920 on the canvas, the area the test counts.
        Label(bottomBar, "role_Txt", {0, 0, 360, 176}, "角色");
        engine::GameObject& gauge = Object(ground, "hp_scrollbar", {100, 800, 800, 40});
        gauge.AddComponent<engine::Image>().color = engine::Color::Black();
        auto& bar = gauge.AddComponent<engine::Scrollbar>();
        // A quarter of the gauge's width of 800 is 200, so red should reach from x = 100 to 300
        // and black from there to 900. The test samples x = 150 and x = 350, one on each side of
        // the edge.
        bar.size = 0.25f;
        bar.fillColor = engine::Color{1, 0, 0, 1};
        engine::GameObject& hidden = Object(ground, "hidden", {0, 400, 1080, 200});
        hidden.AddComponent<engine::Image>().color = engine::Color::White();
        hidden.SetActive(false);
    }

    void TearDown() override { std::filesystem::remove(png); }

    static engine::GameObject& Object(engine::GameObject& parent, const char* name, engine::Rect rect) {
        engine::GameObject& object = parent.CreateChild(name);
        object.rect = rect;
        return object;
    }
    static void Label(engine::GameObject& parent, const char* name, engine::Rect rect, const char* text) {
        auto& label = Object(parent, name, rect).AddComponent<engine::Text>();
        label.text = text;
        label.fontSize = 42;
    }

    engine::Scene scene;
    std::filesystem::path png;
};

TEST_F(ScreenshotTest, DrawsTheBarsTextAndGaugeOfTheActiveObjects) {
    SaveScreenshot(scene, png);
    const Png shot = ReadPng(png);
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);

    // The labels drew glyphs inside the bars; the rest of the bars stayed bar-coloured.
    EXPECT_GT(Differing(shot, 20, 20, 520, 120, kBarPixel), 200);
    EXPECT_GT(Differing(shot, 0, 1744, 360, 1920, kBarPixel), 200);
    EXPECT_EQ(Differing(shot, 600, 0, 1080, 140, kBarPixel), 0);
    EXPECT_EQ(Differing(shot, 400, 1744, 1080, 1920, kBarPixel), 0);
    // The gauge is a quarter filled; the hidden panel is not drawn.
    EXPECT_EQ(shot.At(150, 820), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(350, 820), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(Differing(shot, 0, 400, 1080, 600, kGroundPixel), 0);
}

TEST_F(ScreenshotTest, ATagsColourIsDrawn) {
    SaveScreenshot(scene, png);
    const Png shot = ReadPng(png);
    ASSERT_EQ(shot.width, 1080);
    // The number is gold: some of its pixels are much redder than blue, as no parchment-white
    // or bar pixel is.
    int gold = 0;
    // The tag's colour d9ae4a is 217, 174, 74, so red exceeds blue by 143 and passes; the bar's 28
    // and 39 give -11. The bytes are promoted to int before the subtraction, so a negative
    // difference does not wrap round.
    for (int y = 20; y < 120; ++y)
        for (int x = 20; x < 520; ++x)
            if (const Pixel p = shot.At(x, y); p[0] > 150 && p[0] - p[2] > 80) ++gold;
    EXPECT_GT(gold, 50);
}

TEST_F(ScreenshotTest, AMissingFontFileIsAClearError) {
    try {
        SaveScreenshot(scene, png, "/nonexistent/font.ttf");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/font.ttf"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST_F(ScreenshotTest, AnUnwritablePathIsAnError) {
    EXPECT_THROW(SaveScreenshot(scene, "/nonexistent-folder/shot.png"), std::runtime_error);
}

// The booted game past its start screen: the currency bar and the navigation bar hold text.
class GameScreenshotTest : public BootedGame {
protected:
    void TearDown() override {
        std::filesystem::remove(png);
        BootedGame::TearDown();
    }
    static Pixel ColourOf(const engine::GameObject& bar) {
        const engine::Color c = bar.GetComponent<engine::Image>()->color;
        // Adding 0.5 rounds to the nearest byte. Without it a float that lands just under 28 would
        // be cut to 27, and the whole bar would count as differing.
        const auto byte = [](float v) { return static_cast<uint8_t>(v * 255 + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), 255};
    }
    // Pixels of the label's rectangle that differ from its bar's own colour.
    int TextPixels(const Png& shot, const engine::GameObject& bar, const char* label) {
        const engine::GameObject* labelObject = bar.Find(label);
        // -1 cannot pass the tests' lower bound, so a missing label fails the test instead of
        // crashing it.
        if (!labelObject) return -1;
        const engine::Rect r = labelObject->rect;
        // Adds just the two rectangles, so the label must be a direct child of the bar, and the
        // bar's own position must already be its position on the canvas.
        const int x = static_cast<int>(bar.rect.x + r.x), y = static_cast<int>(bar.rect.y + r.y);
        return Differing(shot, x, y, x + static_cast<int>(r.w), y + static_cast<int>(r.h), ColourOf(bar));
    }
    std::filesystem::path png = dataDir.parent_path() / ("xiuxian-game-shot-" + std::to_string(::getpid()) + ".png");
};

TEST_F(GameScreenshotTest, TheBarsOfTheMainScreenShowTheirText) {
    engine::GameObject* start = scene->root().Find("start_Btn");
    ASSERT_NE(start, nullptr);
    start->GetComponent<engine::Button>()->Click();
    scene->Tick(1.0f / 60);
    SaveScreenshot(*scene, png);
    const Png shot = ReadPng(png);
    ASSERT_EQ(shot.width, 1080);
    const engine::GameObject* bar = scene->root().Find("UpPanel");
    ASSERT_TRUE(bar && bar->GetComponent<engine::Image>());
    // Uncovered: the bar's top row shows its own colour from edge to edge.
    ASSERT_EQ(Differing(shot, 0, 2, 1080, 3, ColourOf(*bar)), 0);
    EXPECT_GT(TextPixels(shot, *bar, "gold_Txt"), 200);
    EXPECT_GT(TextPixels(shot, *bar, "diamond_Txt"), 200);
}

}  // namespace
