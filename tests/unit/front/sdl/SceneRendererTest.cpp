#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/FrameSignature.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"

namespace {

// A scene drawn by the software renderer into a memory surface of a chosen size.
class SceneRendererTest : public testing::Test {
protected:
    void Open(int width, int height) {
        drawer.reset();
        renderer.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        drawer = std::make_unique<SceneRenderer>(*renderer, fonts);
    }
    void SetUp() override {
        Open(540, 960);
        engine::GameObject& panel = scene.root().CreateChild("panel");
        panel.rect = {0, 0, 1080, 1920};
        panel.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 255);
        engine::GameObject& card = panel.CreateChild("card");
        card.rect = {100, 100, 400, 200};
        auto& image = card.AddComponent<engine::Image>();
        image.color = engine::Color::FromBytes(0, 255, 0);
        image.cornerRadius = 40;
        label = &card.AddComponent<engine::Text>();
        label->text = "筑基期";
        engine::GameObject& fieldObject = panel.CreateChild("inputField");
        fieldObject.rect = {100, 600, 800, 120};
        fieldObject.AddComponent<engine::Image>();
        field = &fieldObject.AddComponent<engine::InputField>();
        field->placeholder = "请输入数量";
    }
    void Draw(const PointerLook& look = {}) { drawer->Draw(CanvasPlacement::Place(scene.root()), look, true); }
    SDL_Color PixelAt(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    static bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    FontSet fonts{FontLocator::Find("")};
    engine::Scene scene;
    SurfaceHandle surface;
    RendererHandle renderer;
    std::unique_ptr<SceneRenderer> drawer;
    engine::Text* label = nullptr;
    engine::InputField* field = nullptr;
};

TEST_F(SceneRendererTest, TextIsRenderedAgainOnlyWhenItsTextSizeOrColourChanges) {
    Draw();
    const size_t first = drawer->textRenders();
    EXPECT_EQ(first, 2u) << "the label and the field's placeholder";
    Draw();
    Draw();
    EXPECT_EQ(drawer->textRenders(), first);
    label->text = "金丹期";
    Draw();
    EXPECT_EQ(drawer->textRenders(), first + 1);
    label->color = engine::Color{1, 0, 0, 1};
    Draw();
    EXPECT_EQ(drawer->textRenders(), first + 2);
    label->fontSize = 60;
    Draw();
    EXPECT_EQ(drawer->textRenders(), first + 3);
    field->SetText("12");
    Draw();
    EXPECT_EQ(drawer->textRenders(), first + 4);
}

TEST_F(SceneRendererTest, CornersAreRoundedByTheImagesRadius) {
    Draw();
    const SDL_Color blue{0, 0, 255, 255};
    const SDL_Color green{0, 255, 0, 255};
    // The card spans window pixels 50..250 x 50..150 with a 20-pixel corner radius.
    EXPECT_TRUE(Same(PixelAt(51, 51), blue));
    EXPECT_TRUE(Same(PixelAt(60, 100), green));
    EXPECT_TRUE(Same(PixelAt(100, 52), green));
}

TEST_F(SceneRendererTest, AnOpaqueColourCoversWhatIsBelowAndATranslucentOneBlendsWithIt) {
    struct Case {
        float alpha;
        SDL_Color expected;  // red of that alpha over the blue panel
    };
    const Case cases[] = {{1, {255, 0, 0, 255}}, {0.5f, {128, 0, 127, 255}}, {0.25f, {64, 0, 191, 255}}};
    auto* card = scene.root().Find("card")->GetComponent<engine::Image>();
    for (const Case& c : cases) {
        card->color = engine::Color{1, 0, 0, c.alpha};
        Draw();
        const SDL_Color got = PixelAt(60, 100);
        EXPECT_NEAR(got.r, c.expected.r, 1) << "alpha " << c.alpha;
        EXPECT_EQ(got.g, 0) << "alpha " << c.alpha;
        EXPECT_NEAR(got.b, c.expected.b, 1) << "alpha " << c.alpha;
    }
}

TEST_F(SceneRendererTest, AWideWindowLetterboxesTheCanvasAndDrawsAtItsPixelSize) {
    Open(1000, 960);
    Draw();
    // Canvas 540 x 960 pixels, centred: bars of 230 pixels on both sides.
    EXPECT_TRUE(Same(PixelAt(100, 480), SDL_Color{0, 0, 0, 255}));
    EXPECT_TRUE(Same(PixelAt(900, 480), SDL_Color{0, 0, 0, 255}));
    EXPECT_TRUE(Same(PixelAt(240, 480), SDL_Color{0, 0, 255, 255}));
    EXPECT_TRUE(Same(PixelAt(290, 100), SDL_Color{0, 255, 0, 255}));
}

TEST_F(SceneRendererTest, AFocusedFieldShowsItsFrameAndCaret) {
    Draw();
    const SDL_Color unfocusedEdge = PixelAt(52, 302);
    PointerLook look;
    look.focused = field;
    Draw(look);
    EXPECT_FALSE(Same(PixelAt(50, 300), unfocusedEdge)) << "focus frame";
}

TEST(FrameSignature, ChangesWithWhatTheFrameShowsAndNothingElse) {
    engine::Scene scene;
    engine::GameObject& object = scene.root().CreateChild("gold_Txt");
    auto& text = object.AddComponent<engine::Text>();
    text.text = "100";
    const auto signature = [&scene](const PointerLook& look = {}) {
        return FrameSignature::Of(CanvasPlacement::Place(scene.root()), look, false, 540, 960);
    };
    const uint64_t before = signature();
    EXPECT_EQ(signature(), before);
    text.text = "101";
    EXPECT_NE(signature(), before);
    text.text = "100";
    EXPECT_EQ(signature(), before);
    object.rect.x = 5;
    EXPECT_NE(signature(), before);
    object.rect.x = 0;
    object.SetActive(false);
    EXPECT_NE(signature(), before);
    object.SetActive(true);
    auto& button = object.AddComponent<engine::Button>();
    const uint64_t withButton = signature();
    PointerLook look;
    look.hovered = &button;
    EXPECT_NE(signature(look), withButton);
}

}  // namespace
