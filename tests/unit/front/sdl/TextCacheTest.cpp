/*
 * Asks a text cache for the same label twice, with one change to its style in between, and counts
 * the renders that follow. Each case supplies the change and the extra renders it may cost: a fade
 * costs none, while another colour or text costs one. The opacity is then read back from the
 * texture, since a fade has to show up there without a new render.
 */
#include "front/sdl/TextCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <ostream>
#include <string>

#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/SdlHandles.h"
#include "support/CaseName.h"

namespace {

// What makes a label render again and what is only applied as it is drawn.
struct RenderCase {
    std::string name;
    void (*change)(TextStyle&);
    size_t renders;  // after the first
    friend void PrintTo(const RenderCase& c, std::ostream* out) { *out << c.name; }
};

class TextCacheRenders : public testing::TestWithParam<RenderCase> {
protected:
    // Declared before the renderer, which draws into it, so it is created first and destroyed
    // last.
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    FontSet fonts{FontLocator::Find("")};
};

TEST_P(TextCacheRenders, OnlyForWhatChangesItsPixels) {
    TextCache cache(*renderer, fonts);
    TextStyle style;
    style.text = "经验+48";
    style.pixels = 20;
    style.wrapWidth = 200;
    // Its address is the key, so both calls must pass the same one.
    const int owner = 0;
    cache.Get(&owner, style);
    GetParam().change(style);
    const RenderedText& drawn = cache.Get(&owner, style);
    EXPECT_EQ(cache.renders(), 1 + GetParam().renders);
    // For the fade, 0.4 * 255 rounds to 102.
    Uint8 opacity = 0;
    SDL_GetTextureAlphaMod(drawn.texture, &opacity);
    EXPECT_EQ(opacity, static_cast<Uint8>(std::lround(style.color.a * 255))) << "drawn at the label's opacity";
}

INSTANTIATE_TEST_SUITE_P(TextCache, TextCacheRenders,
                         testing::Values(RenderCase{"NothingChanged", [](TextStyle&) {}, 0},
                                         RenderCase{"AFadeIsNoNewRender", [](TextStyle& s) { s.color.a = 0.4f; }, 0},
                                         RenderCase{"AnotherColourIs", [](TextStyle& s) { s.color.g = 0; }, 1},
                                         RenderCase{"AnotherTextIs", [](TextStyle& s) { s.text = "经验+49"; }, 1}),
                         CaseName{});

}  // namespace
