/*
 * Checks that the shortcut for translucent fills gives byte for byte what SDL's software renderer
 * gives, first alone and then inside the scene renderer. The first tests fill two copies of one
 * generated surface, one by each way, and compare memory. The fixture draws one scene into two
 * surfaces, only one of which is handed to its drawer, and compares them after a whole draw and
 * after a partial redraw.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "front/sdl/BlendedFill.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"

namespace {

// A surface whose pixels come from `colours` distinct values in runs of a few pixels, as a
// screen's flat areas and anti-aliased text give them.
SurfaceHandle Painted(Uint32 format, int width, int height, uint32_t colours) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    // The fixed start value makes the generated picture the same on every run.
    uint32_t state = 7;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // A new value is drawn every fifth pixel, so a surface of 400 by 300 has 24,000 runs:
            // 700 colours repeat often among them, while 1 << 24 colours hardly repeat.
            if (x % 5 == 0) state = state * 1664525u + 1013904223u;
            // The multiplier is odd, so different indices stay different pixels after the product
            // wraps at 32 bits, and the number of colours never exceeds the one asked for.
            row[x] = (state >> 8) % colours * 2654435761u;
        }
    }
    return surface;
}

// Both surfaces are created with the same width and format, so their pitches agree and one block
// copy takes the rows across.
SurfaceHandle Copy(const SDL_Surface& surface) {
    SurfaceHandle copy(SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, surface.format->format));
    std::memcpy(copy->pixels, surface.pixels, static_cast<size_t>(surface.pitch) * surface.h);
    return copy;
}

// The fill as SDL's software renderer blends it.
void SdlFill(SDL_Surface& surface, const SDL_Rect& area, SDL_Color colour) {
    RendererHandle renderer(SDL_CreateSoftwareRenderer(&surface));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer.get(), &area);
    // SDL may queue drawing commands; the flush puts the fill into the surface's pixels before the
    // caller compares them.
    SDL_RenderFlush(renderer.get());
}

// Compares raw memory, alpha included, and expects two surfaces of equal pitch and height.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    return std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * a.h) == 0;
}

TEST(BlendedFill, GivesThePixelsOfSdlsOwnBlendedFill) {
    struct Case {
        Uint32 format;
        SDL_Color colour;
        SDL_Rect area;
    };
    // Alphas from the faintest to the nearly opaque; an area reaching past the surface's edge.
    for (const Case& c : {Case{SDL_PIXELFORMAT_RGBA32, {8, 10, 14, 242}, {0, 0, 400, 300}},
                          Case{SDL_PIXELFORMAT_RGBA32, {255, 255, 255, 36}, {13, 7, 301, 251}},
                          Case{SDL_PIXELFORMAT_RGBA32, {0, 0, 0, 1}, {50, 40, 400, 300}},
                          Case{SDL_PIXELFORMAT_ARGB8888, {200, 30, 90, 254}, {0, 20, 400, 280}},
                          Case{SDL_PIXELFORMAT_ARGB8888, {90, 200, 30, 128}, {-30, -20, 390, 300}}}) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(c.format)) + " alpha " + std::to_string(c.colour.a));
        // Both fills must start from identical pixels, since a blend depends on what lies beneath.
        // The last case's area, from -30 and -20, covers only 360 by 280 pixels of the surface.
        const SurfaceHandle ours = Painted(c.format, 400, 300, 700);
        const SurfaceHandle sdls = Copy(*ours);
        ASSERT_TRUE(BlendedFill::Apply(*ours, c.area, c.colour));
        SdlFill(*sdls, c.area, c.colour);
        EXPECT_TRUE(SamePixels(*ours, *sdls));
    }
}

TEST(BlendedFill, LeavesToSdlWhatDoesNotPay) {
    // Noise of too many colours, and an area too small for the shortcut: nothing is changed.
    const SurfaceHandle noise = Painted(SDL_PIXELFORMAT_RGBA32, 400, 300, 1u << 24);
    const SurfaceHandle before = Copy(*noise);
    EXPECT_FALSE(BlendedFill::Apply(*noise, {0, 0, 400, 300}, {0, 0, 0, 128}));
    EXPECT_TRUE(SamePixels(*noise, *before));
    // Three colours are few enough, so the refusal here comes from the area's 10,000 pixels; the
    // noise above was refused over 120,000.
    const SurfaceHandle flat = Painted(SDL_PIXELFORMAT_RGBA32, 400, 300, 3);
    EXPECT_FALSE(BlendedFill::Apply(*flat, {0, 0, 100, 100}, {0, 0, 0, 128}));
}

// A scene drawn into a memory surface with and without handing the surface to the renderer: a
// translucent veil over the whole canvas, over a label and under another.
class SurfaceDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& ground = Child(scene.root(), {0, 0, 1080, 1920});
        ground.AddComponent<engine::Image>().color = engine::Color::FromBytes(40, 60, 90);
        // Kept so that a test can change the text under the veil; the veil is created after this
        // label and the last label after the veil, which gives the drawing order.
        below = &Child(ground, {0, 200, 1080, 800}).AddComponent<engine::Text>();
        below->text = "一念问道";
        Child(ground, {0, 0, 1080, 1920}).AddComponent<engine::Image>().color =
            engine::Color{0.03f, 0.04f, 0.05f, 0.95f};
        Child(ground, {100, 900, 800, 120}).AddComponent<engine::Text>().text = "开始修行";
    }
    static engine::GameObject& Child(engine::GameObject& parent, engine::Rect rect) {
        engine::GameObject& child = parent.CreateChild("child");
        child.rect = rect;
        return child;
    }
    // Members are destroyed in reverse order: the drawer goes before the renderer it refers to,
    // and the renderer before the surface it draws on.
    struct Output {
        SurfaceHandle surface;
        RendererHandle renderer;
        std::unique_ptr<SceneRenderer> drawer;
    };
    Output Open(bool handedTheSurface) {
        Output output;
        // Half the canvas of 1080 by 1920 in each direction, so the scene is scaled as it is
        // drawn.
        output.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32));
        output.renderer.reset(SDL_CreateSoftwareRenderer(output.surface.get()));
        output.drawer =
            std::make_unique<SceneRenderer>(*output.renderer, fonts, handedTheSurface ? output.surface.get() : nullptr);
        return output;
    }

    FontSet fonts{FontLocator::Find("")};
    engine::Scene scene;
    engine::Text* below = nullptr;
};

TEST_F(SurfaceDrawingTest, TheVeilBlendsAsTheRendererBlendsItInAWholeDrawAndInAPartialRedraw) {
    Output direct = Open(true), rendered = Open(false);
    direct.drawer->Draw(CanvasPlacement::Place(scene.root()), {}, false);
    rendered.drawer->Draw(CanvasPlacement::Place(scene.root()), {}, false);
    EXPECT_TRUE(SamePixels(*direct.surface, *rendered.surface));

    // The partial redraw blends the veil again only where the label changed.
    below->text = "踏上仙途，一念问道";
    // The drawer compares with its own previous draw, so the whole draw above has to come first.
    const std::vector<SDL_Rect>& redrawn = direct.drawer->DrawChanges(CanvasPlacement::Place(scene.root()), {}, false);
    ASSERT_EQ(redrawn.size(), 1u);
    // The changed label's box is 800 canvas units high, about 400 pixels here; a height of 960
    // would mean that everything was redrawn.
    EXPECT_LT(redrawn.front().h, 960);
    // The other surface is drawn anew in full, as the reference the partial redraw must match,
    // including the pixels it left alone.
    rendered.drawer->Draw(CanvasPlacement::Place(scene.root()), {}, false);
    EXPECT_TRUE(SamePixels(*direct.surface, *rendered.surface));
}

}  // namespace
