/*
 * Draws scenes with SDL's software renderer into memory surfaces and reads the pixels back. One
 * fixture probes single pixels for shapes, blending, clipping, letterboxing and text caching. A
 * further test covers the signature that tells whether an object looks different from before. The
 * last part draws the same frames twice, whole and by changed areas, and demands identical bytes,
 * first over a scripted list of changes and then during a simulated battle. Canvas units are 1080
 * by 1920, so on a 540 by 960 surface a canvas coordinate halves to give the pixel.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <ostream>

#include "engine/Button.h"
#include "engine/Gradient.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Layout.h"
#include "engine/Polygon.h"
#include "engine/Scene.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/canvas/PlacementSignature.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"
#include "support/BootedGame.h"

namespace {

// A scene drawn by the software renderer into a memory surface of a chosen size.
class SceneRendererTest : public testing::Test {
protected:
    // Tears down in reverse order of use: the drawer refers to the renderer, and the renderer
    // draws into the surface. The new ones are then made from the surface up. It may be called
    // again in a test to change the size, which also starts with a new drawer.
    void Open(int width, int height) {
        drawer.reset();
        renderer.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        drawer = std::make_unique<SceneRenderer>(*renderer, fonts);
    }
    // A blue panel over the full canvas, a green rounded card with a label, and a field that shows
    // its placeholder. Pure colours let a probe tell from the pixel which object it hit.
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
    // Placements are computed anew for each call, so a test can change the scene and simply draw
    // again. The last argument lets the caret show.
    void Draw(const PointerLook& look = {}) { drawer->Draw(CanvasPlacement::Place(scene.root()), look, true); }
    // RGBA32 names the byte order in memory, so the four bytes can be read as red, green, blue and
    // alpha on any machine.
    SDL_Color PixelAt(int x, int y) const {
        const auto* pixel = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch +
                            static_cast<ptrdiff_t>(x) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    // Alpha is left out, as the tests care about the visible colour.
    static bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    FontSet fonts{FontLocator::Find("")};
    engine::Scene scene;
    SurfaceHandle surface;
    RendererHandle renderer;
    std::unique_ptr<SceneRenderer> drawer;
    engine::Text* label = nullptr;
    engine::InputField* field = nullptr;
};

// The counter grows when a text has to be rasterised, so a difference of one after a change means
// that one text was renewed and the other came from the cache.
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
    // Typed text takes the place of the placeholder, so this also costs a single new rendering.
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
    // The corner probe at 51,51 lies about 26 pixels from the corner's centre at 70,70, outside
    // the radius of 20. The two green probes lie at the left part of the middle and on the
    // straight stretch of the top edge.
    EXPECT_TRUE(Same(PixelAt(60, 100), green));
    EXPECT_TRUE(Same(PixelAt(100, 52), green));
}

TEST_F(SceneRendererTest, AnOpaqueColourCoversWhatIsBelowAndATranslucentOneBlendsWithIt) {
    struct Case {
        float alpha;
        SDL_Color expected;  // red of that alpha over the blue panel
    };
    // Red is 255 times alpha and blue the rest: 0.25 gives 63.75 and 191.25, so 64 and 191. The
    // comparison allows one step for rounding.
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

// A renderer that skips what opaque objects cover must still draw the parts that stick out. The
// probes therefore sit on both sides of the edges, where a cover taken one pixel too large or too
// small would show.
TEST_F(SceneRendererTest, AnOpaqueObjectHidesOnlyWhatLiesUnderIt) {
    // A red sheet over the blue panel, a translucent veil across both, then white cards: one
    // inside the sheet, one across its lower right corner, one across its whole width.
    const auto add = [this](const char* name, engine::Rect rect, engine::Color color) {
        engine::GameObject& object = scene.root().Find("panel")->CreateChild(name);
        object.rect = rect;
        object.AddComponent<engine::Image>().color = color;
    };
    add("sheet", {200, 1000, 600, 400}, engine::Color::FromBytes(255, 0, 0));
    // Drawn after the sheet and before the cards: being translucent it must not count as hiding
    // the sheet below it.
    add("veil", {0, 1050, 1080, 40}, engine::Color{0, 0, 0, 0.5f});
    add("inside", {300, 1100, 200, 100}, engine::Color::White());
    add("corner", {700, 1300, 300, 300}, engine::Color::White());
    add("across", {100, 1240, 800, 20}, engine::Color::White());
    Draw();
    const SDL_Color blue{0, 0, 255, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255};
    struct Probe {
        int x, y;  // window pixels: canvas units halved
        SDL_Color expected;
    };
    // In pixels the sheet is 100..400 by 500..700, the veil rows 525..545, the inner card 150..250
    // by 550..600, the corner card 350..500 by 650..800 and the strip 50..450 by 620..630. Row 545
    // is thus the first one below the veil, and 420,621 is on the strip but beyond the sheet.
    const Probe probes[] = {
        {110, 510, red},   {140, 520, red},   {260, 560, red},  {200, 580, white}, {145, 555, red},   {255, 555, red},
        {200, 545, red},   {200, 605, red},   {345, 640, red},  {395, 660, white}, {355, 670, white}, {450, 640, blue},
        {450, 660, white}, {95, 640, blue},   {405, 600, blue}, {60, 621, white},  {300, 621, white}, {200, 615, red},
        {200, 635, red},   {420, 621, white}, {460, 621, blue}, {345, 690, red},   {340, 710, blue}};
    for (const Probe& probe : probes)
        EXPECT_TRUE(Same(PixelAt(probe.x, probe.y), probe.expected)) << probe.x << "," << probe.y;
    // Half black over red leaves 127.5 of red; blue here would mean the panel showed through where
    // the sheet should be.
    const SDL_Color veiled = PixelAt(150, 535);
    EXPECT_NEAR(veiled.r, 128, 1) << "the veil darkens the sheet";
    EXPECT_EQ(veiled.b, 0);
}

TEST_F(SceneRendererTest, ALabelLongerThanItsBoxShowsBeyondIt) {
    label->gameObject().rect = {100, 1000, 300, 60};
    Draw();
    // The box spans window rows 500..530; the wrapped lines of a longer text reach above it.
    std::vector<SDL_Color> above;
    // Row 495 is five pixels above the box. It is recorded with the short text first, so that the
    // text is the one thing that differs in the second picture.
    for (int x = 50; x < 200; ++x) above.push_back(PixelAt(x, 495));
    label->text = "一段很长很长的文字越过它的框，一直写到下面";
    Draw();
    int changed = 0;
    for (int x = 50; x < 200; ++x) changed += !Same(PixelAt(x, 495), above[static_cast<size_t>(x - 50)]);
    EXPECT_GT(changed, 0);
}

// The scale is the smaller of 1000/1080 and 960/1920, which is 0.5, and the bars are (1000 - 540)
// / 2 wide.
TEST_F(SceneRendererTest, AWideWindowLetterboxesTheCanvasAndDrawsAtItsPixelSize) {
    Open(1000, 960);
    Draw();
    // Canvas 540 x 960 pixels, centred: bars of 230 pixels on both sides.
    EXPECT_TRUE(Same(PixelAt(100, 480), SDL_Color{0, 0, 0, 255}));
    EXPECT_TRUE(Same(PixelAt(900, 480), SDL_Color{0, 0, 0, 255}));
    // Ten pixels right of the left bar, so already on the panel. The next probe is the card's
    // 60,100 moved right by 230.
    EXPECT_TRUE(Same(PixelAt(240, 480), SDL_Color{0, 0, 255, 255}));
    EXPECT_TRUE(Same(PixelAt(290, 100), SDL_Color{0, 255, 0, 255}));
}

TEST_F(SceneRendererTest, AGradientBlendsFromItsTopColourToItsBottomColourRowByRow) {
    engine::GameObject& sky = scene.root().Find("panel")->CreateChild("sky");
    sky.rect = {0, 1000, 1080, 400};  // window rows 500..700
    auto& gradient = sky.AddComponent<engine::Gradient>();
    gradient.top = engine::Color::FromBytes(0, 0, 0);
    gradient.bottom = engine::Color::FromBytes(200, 100, 0);
    Draw();
    struct Probe {
        int y;
        int red;  // the mix at the row's centre
    };
    // The 200 rows run from 0 to 200 red, and a row's centre is half a row down: row 549 mixes
    // 49.5 / 200 and so has 49.5 red. Rows 499 and 700 are just outside and keep the panel's zero.
    const Probe probes[] = {{499, 0}, {500, 1}, {549, 50}, {600, 101}, {699, 200}, {700, 0}};
    for (const Probe& probe : probes) {
        const SDL_Color got = PixelAt(300, probe.y);
        EXPECT_NEAR(got.r, probe.red, 1) << "row " << probe.y;
        if (probe.y >= 500 && probe.y < 700) {
            // The bottom colour has half as much green as red, so the green of a row follows from
            // the red.
            EXPECT_NEAR(got.g, probe.red / 2, 1) << "row " << probe.y;
        }
    }
    EXPECT_EQ(PixelAt(300, 499).b, 255) << "the panel above the sky";
    EXPECT_EQ(PixelAt(300, 700).b, 255) << "the panel below the sky";
}

TEST_F(SceneRendererTest, APolygonFillsWhatItsOutlineEnclosesWithinItsBox) {
    engine::GameObject& ridge = scene.root().Find("panel")->CreateChild("ridge");
    ridge.rect = {0, 1000, 1080, 400};  // window 0..540 x 500..700
    // The hole is part of the same outline: the line runs from the foot at 0,400 to the hole,
    // around it, and closes back to the foot. That connecting stretch is walked twice and cancels
    // out under the even-odd rule.
    auto& polygon = ridge.AddComponent<engine::Polygon>();
    // A peak at canvas (540, 0) of the box, its foot along the bottom; a spur reaching past the
    // box's right edge; a square hole cut by the even-odd rule.
    polygon.points = {{0, 400},   {540, 0},   {1300, 300}, {1080, 400}, {0, 400},
                      {500, 300}, {580, 300}, {580, 380},  {500, 380},  {500, 300}};
    polygon.color = engine::Color::FromBytes(255, 255, 255);
    Draw();
    const SDL_Color blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    struct Probe {
        int x, y;
        SDL_Color expected;
        const char* where;
    };
    // The hole covers pixels 250..290 by 650..690. At x 40 the slope stands at canvas height 341,
    // or row 670, which puts row 510 in the sky and row 695 in the hill.
    const Probe probes[] = {{270, 502, white, "just under the peak"},
                            {40, 510, blue, "the sky left of the slope"},
                            {40, 695, white, "the foot at the left"},
                            {270, 495, blue, "above the box"},
                            {270, 670, blue, "in the hole"},
                            {300, 690, white, "below the hole"},
                            {535, 660, white, "the spur at the box's edge"},
                            {270, 705, blue, "below the box"}};
    for (const Probe& probe : probes) EXPECT_TRUE(Same(PixelAt(probe.x, probe.y), probe.expected)) << probe.where;
}

TEST_F(SceneRendererTest, ATranslucentPolygonBlendsOnceOverWhatLiesBelow) {
    engine::GameObject& mist = scene.root().Find("panel")->CreateChild("mist");
    mist.rect = {0, 1000, 1080, 400};
    auto& polygon = mist.AddComponent<engine::Polygon>();
    // The fifth point lies on the straight left edge, so it adds a vertex without changing the
    // shape.
    polygon.points = {{0, 0}, {1080, 0}, {1080, 400}, {0, 400}, {0, 200}};
    polygon.color = engine::Color{1, 0, 0, 0.5f};
    Draw();
    // The rows are near the top, at the height of the extra vertex and near the bottom. A place
    // covered by two overlapping pieces would blend twice and show red 191 and blue 64 instead of
    // an even half.
    for (const int y : {501, 600, 698}) {
        const SDL_Color got = PixelAt(300, y);
        EXPECT_NEAR(got.r, 128, 1) << "row " << y;
        EXPECT_NEAR(got.b, 127, 1) << "row " << y;
    }
}

// The plate's own colours are opaque throughout; what changes is the alpha of the text, which has
// to carry over to the plate.
TEST_F(SceneRendererTest, ALabelsPlateFadesWithItsText) {
    engine::GameObject& number = scene.root().Find("panel")->CreateChild("damage_Txt");
    number.rect = {100, 1000, 600, 120};
    auto& text = number.AddComponent<engine::Text>();
    text.text = "16";
    text.plate = engine::TextPlate{engine::Color::FromBytes(255, 0, 0), engine::Color::FromBytes(255, 0, 0), 40};
    struct Case {
        float alpha;
        SDL_Color expected;  // the red plate at the text's alpha over the blue panel
    };
    const Case cases[] = {{1, {255, 0, 0, 255}}, {0.5f, {128, 0, 127, 255}}, {0, {0, 0, 255, 255}}};
    for (const Case& c : cases) {
        text.color.a = c.alpha;
        Draw();
        SDL_Rect at{0, 0, 0, 0};
        // The drawer reports where it put each label, which spares the test from working out the
        // text's width. At alpha 0 the label must still be listed, as the assertion below asks for
        // a width.
        for (const SceneRenderer::DrawnLabel& drawn : drawer->Labels())
            if (drawn.object == &number) at = drawn.at;
        ASSERT_GT(at.w, 0) << "alpha " << c.alpha;
        // Ten pixels left of the text and halfway down, where the plate shows without a glyph over
        // it.
        const SDL_Color got = PixelAt(at.x - 10, at.y + at.h / 2);
        EXPECT_NEAR(got.r, c.expected.r, 1) << "alpha " << c.alpha;
        EXPECT_NEAR(got.b, c.expected.b, 1) << "alpha " << c.alpha;
    }
}

TEST_F(SceneRendererTest, ADisplayLabelIsDrawnInTheDisplayFace) {
    Draw();
    std::vector<SDL_Color> body;
    // Row 100 is the middle of the card, where the label's line runs, so the strokes of the two
    // faces cross it at different places.
    for (int x = 50; x < 250; ++x) body.push_back(PixelAt(x, 100));
    label->face = engine::TextFace::Display;
    Draw();
    int changed = 0;
    for (int x = 50; x < 250; ++x) changed += !Same(PixelAt(x, 100), body[static_cast<size_t>(x - 50)]);
    EXPECT_GT(changed, 0) << "the same text in the other face";
}

TEST_F(SceneRendererTest, AFocusedFieldShowsItsFrameAndCaret) {
    Draw();
    // Two pixels inside the field's top left corner at 50,300. The frame is then looked for at the
    // corner itself.
    const SDL_Color unfocusedEdge = PixelAt(52, 302);
    PointerLook look;
    look.focused = field;
    Draw(look);
    EXPECT_FALSE(Same(PixelAt(50, 300), unfocusedEdge)) << "focus frame";
}

// Walks one object through a series of changes. A property is normally put back before the next is
// tried, and a new base value is taken after a component is added, so each comparison differs in a
// single respect.
TEST(PlacementSignature, ChangesWithWhatTheObjectShowsAndNothingElse) {
    engine::Scene scene;
    engine::GameObject& object = scene.root().CreateChild("gold_Txt");
    auto& text = object.AddComponent<engine::Text>();
    text.text = "100";
    const auto signature = [&scene](const PointerLook& look = {}, bool caretShown = false) {
        // The object is the last one placed, hence back(). The placements are temporary and live
        // just until the signature has been computed.
        return PlacementSignature::Of(CanvasPlacement::Place(scene.root()).back(), look, caretShown);
    };
    const uint64_t before = signature();
    EXPECT_EQ(signature(), before);
    text.text = "101";
    EXPECT_NE(signature(), before);
    text.text = "100";
    // Going back to the old text gives the old value, so the signature depends on content and not
    // on how often something was changed.
    EXPECT_EQ(signature(), before);
    object.rect.x = 5;
    EXPECT_NE(signature(), before);
    object.rect.x = 0;
    auto& button = object.AddComponent<engine::Button>();
    const uint64_t withButton = signature();
    PointerLook look;
    look.hovered = &button;
    EXPECT_NE(signature(look), withButton);
    // Hovering is cleared so that pressing is tested alone.
    look.hovered = nullptr;
    look.pressed = &button;
    EXPECT_NE(signature(look), withButton);
    // Uses a fresh look without focus, so the flag for the caret has nothing to act on. The last
    // check of the test turns the same flag on with a focused field.
    EXPECT_EQ(signature({}, true), withButton) << "the caret shows only in a focused field";
    text.face = engine::TextFace::Display;
    EXPECT_NE(signature(), withButton) << "the face";
    text.face = engine::TextFace::Body;
    auto& gradient = object.AddComponent<engine::Gradient>();
    const uint64_t withGradient = signature();
    gradient.bottom = engine::Color::White();
    EXPECT_NE(signature(), withGradient);
    auto& polygon = object.AddComponent<engine::Polygon>();
    polygon.points = {{0, 0}, {10, 0}, {5, 8}};
    const uint64_t withPolygon = signature();
    // One point moves by one unit while the box and the number of points stay the same, so the
    // coordinates themselves must count.
    polygon.points[2].y = 9;
    EXPECT_NE(signature(), withPolygon);
    polygon.points[2].y = 8;
    EXPECT_EQ(signature(), withPolygon);
    polygon.color.a = 0.5f;
    EXPECT_NE(signature(), withPolygon);
    auto& field = object.AddComponent<engine::InputField>();
    look = {};
    look.focused = &field;
    const uint64_t focused = signature(look);
    EXPECT_NE(signature(look, true), focused);
}

// One scene drawn onto two software surfaces alike: one drawn whole every frame, the other only
// where the frame changed.
class TwoOutputs {
public:
    // Both outputs share the fonts and have the same size and format, which the byte comparison
    // requires.
    TwoOutputs(FontSet& fonts, int width, int height, Uint32 format)
        : whole_(fonts, width, height, format), changed_(fonts, width, height, format) {}

    // Draws the frame both ways; the areas the second way drew.
    std::vector<SDL_Rect> Draw(engine::GameObject& root, const PointerLook& look, bool caretShown) {
        // Layout may move objects, so it has to run before the placements are taken. One list of
        // placements then serves both drawers, and a difference between the pictures can come only
        // from the way of drawing.
        engine::Layout::Arrange(root);
        const std::vector<Placement> placed = CanvasPlacement::Place(root);
        whole_.drawer.Draw(placed, look, caretShown);
        return changed_.drawer.DrawChanges(placed, look, caretShown);
    }
    // Where the two pictures first differ ("" when they are the same byte for byte).
    std::string FirstDifference() const {
        // Assumes four bytes per pixel, which holds for the formats used here.
        const SDL_Surface& a = *whole_.surface;
        const SDL_Surface& b = *changed_.surface;
        for (int y = 0; y < a.h; ++y) {
            const auto* rowA = static_cast<const uint8_t*>(a.pixels) + static_cast<ptrdiff_t>(y) * a.pitch;
            const auto* rowB = static_cast<const uint8_t*>(b.pixels) + static_cast<ptrdiff_t>(y) * b.pitch;
            // Compares the pixels of a row and leaves out the padding that pitch may add, since
            // its content is arbitrary.
            if (std::memcmp(rowA, rowB, static_cast<size_t>(a.w) * 4) == 0) continue;
            // The scan needs no upper bound, because the row is already known to differ somewhere.
            ptrdiff_t x = 0;
            while (std::memcmp(rowA + x * 4, rowB + x * 4, 4) == 0) ++x;
            return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
        return "";
    }
    // Whole means one area equal to the full surface, bars included. Several areas count as a
    // partial redraw even if together they cover everything.
    bool IsWhole(const std::vector<SDL_Rect>& areas) const {
        const SDL_Rect all{0, 0, whole_.surface->w, whole_.surface->h};
        return areas.size() == 1 && SDL_RectEquals(&areas[0], &all);
    }

private:
    // Members are initialised in the order they are declared, and each is built from the one
    // before, so surface, renderer and drawer must keep this order.
    struct Output {
        Output(FontSet& fonts, int width, int height, Uint32 format)
            : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
              renderer(SDL_CreateSoftwareRenderer(surface.get())),
              drawer(*renderer, fonts) {}
        SurfaceHandle surface;
        RendererHandle renderer;
        SceneRenderer drawer;
    };
    Output whole_;
    Output changed_;
};

// The size and pixel format of an output.
struct OutputShape {
    int width;
    int height;
    Uint32 format;
    friend void PrintTo(const OutputShape& c, std::ostream* out) {
        *out << c.width << "x" << c.height << "_Format" << c.format;
    }
};

// A screen with what a redraw must get right: a label that outgrows its box, a translucent veil over
// it, a rounded card, a gauge, a button and a field; drawn on outputs of several sizes and formats.
class PartialRedrawTest : public testing::TestWithParam<OutputShape> {
protected:
    // Built anew for each output shape. The rectangles are chosen so that a change in one object
    // often touches others, which then have to be redrawn in the right order.
    void SetUp() override {
        panel = &scene.root().CreateChild("panel");
        panel->rect = {0, 0, 1080, 1920};
        panel->AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 255);
        card = &panel->CreateChild("card");
        card->rect = {100, 100, 400, 200};
        auto& image = card->AddComponent<engine::Image>();
        image.color = engine::Color::FromBytes(0, 255, 0);
        image.cornerRadius = 40;
        card->AddComponent<engine::Text>().text = "筑基期";
        note = &panel->CreateChild("note").AddComponent<engine::Text>();
        // The veil covers canvas rows 350 to 650 and so lies over this label, including the lines
        // that later spill out of its 60 units of height.
        note->gameObject().rect = {60, 400, 300, 60};
        note->text = "短";
        veil = &panel->CreateChild("veil");
        veil->rect = {0, 350, 1080, 300};
        veil->AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.5f};
        engine::GameObject& bar = panel->CreateChild("bar");
        bar.rect = {100, 800, 800, 40};
        auto& track = bar.AddComponent<engine::Image>();
        track.color = engine::Color::FromBytes(90, 90, 90);
        track.cornerRadius = 10;
        gauge = &bar.AddComponent<engine::Scrollbar>();
        gauge->size = 0.3f;
        gauge->fillColor = engine::Color::FromBytes(200, 30, 30);
        engine::GameObject& buttonObject = panel->CreateChild("button");
        buttonObject.rect = {100, 900, 300, 120};
        buttonObject.AddComponent<engine::Image>().cornerRadius = 16;
        buttonObject.AddComponent<engine::Text>().text = "历练";
        button = &buttonObject.AddComponent<engine::Button>();
        engine::GameObject& fieldObject = panel->CreateChild("field");
        fieldObject.rect = {100, 1100, 800, 120};
        fieldObject.AddComponent<engine::Image>();
        field = &fieldObject.AddComponent<engine::InputField>();
        field->placeholder = "请输入数量";
    }

    // How much a step may redraw. Checking this as well as the pixels catches a drawer that gets
    // the picture right by repainting everything.
    enum class Redrawn { Nothing, Part, Whole };
    struct Step {
        const char* what;
        std::function<void()> change;
        Redrawn expected;
    };

    // Draws the screen both ways after each step and compares the pictures.
    void Play(int width, int height, Uint32 format) {
        // One pair of outputs lasts through the whole play, so an area missed in one step stays
        // wrong and is seen in the comparison.
        TwoOutputs outputs(fonts, width, height, format);
        // The first frame has no earlier picture to build on, so it must be drawn whole.
        ASSERT_TRUE(outputs.IsWhole(outputs.Draw(scene.root(), look, caretShown)));
        for (const Step& step : Steps()) {
            step.change();
            const std::vector<SDL_Rect> areas = outputs.Draw(scene.root(), look, caretShown);
            const Redrawn redrawn = areas.empty()            ? Redrawn::Nothing
                                    : outputs.IsWhole(areas) ? Redrawn::Whole
                                                             : Redrawn::Part;
            EXPECT_EQ(redrawn, step.expected) << step.what;
            EXPECT_EQ(outputs.FirstDifference(), "") << step.what << " at " << width << "x" << height;
        }
    }

    // The steps build on each other and must run in this order: the badge is added before it is
    // removed, the ridge before its peak moves. Bringing the card to the front changes the
    // stacking order and is the one step expected to redraw everything. The last step changes
    // nothing and must redraw nothing.
    std::vector<Step> Steps() {
        return {
            {"the label's text grows past its box",
             [this] { note->text = "一段很长很长的文字越过它的框，一直写到下面"; }, Redrawn::Part},
            {"the card moves", [this] { card->rect.x = 300; }, Redrawn::Part},
            {"the gauge fills", [this] { gauge->size = 0.8f; }, Redrawn::Part},
            {"the pointer hovers the button", [this] { look.hovered = button; }, Redrawn::Part},
            {"the pointer presses the button", [this] { look.pressed = button; }, Redrawn::Part},
            {"the veil hides", [this] { veil->SetActive(false); }, Redrawn::Part},
            {"the veil shows again, lighter",
             [this] {
                 veil->SetActive(true);
                 // The new alpha makes sure the area is not simply filled with the picture from
                 // before the veil was hidden.
                 veil->GetComponent<engine::Image>()->color.a = 0.25f;
             },
             Redrawn::Part},
            {"a badge appears over the card",
             [this] {
                 badge = &panel->CreateChild("badge");
                 badge->rect = {420, 80, 100, 100};
                 // Translucent, so the card and the panel below have to be painted again first, or
                 // the badge would blend with stale pixels.
                 badge->AddComponent<engine::Image>().color = engine::Color{1, 0.8f, 0, 0.7f};
             },
             Redrawn::Part},
            {"the badge goes", [this] { panel->DetachChild(*badge); }, Redrawn::Part},
            {"the card moves on top of the others", [this] { panel->AddChild(panel->DetachChild(*card)); },
             Redrawn::Whole},
            {"the field takes the focus, its caret shown",
             [this] {
                 // Clearing the look also ends the hover and press on the button, so this step
                 // changes two places at once.
                 look = {};
                 look.focused = field;
                 caretShown = true;
             },
             Redrawn::Part},
            {"the caret blinks off", [this] { caretShown = false; }, Redrawn::Part},
            {"the button is disabled", [this] { button->interactable = false; }, Redrawn::Part},
            {"a sky fading to translucent is laid over the top of the screen",
             [this] {
                 // Opaque at the top and 60 percent at the foot, so it must not be treated as
                 // hiding the objects under it.
                 sky = &panel->CreateChild("sky");
                 sky->rect = {0, 0, 1080, 700};
                 auto& gradient = sky->AddComponent<engine::Gradient>();
                 gradient.top = engine::Color::FromBytes(20, 30, 60);
                 gradient.bottom = engine::Color{0.8f, 0.6f, 0.4f, 0.6f};
             },
             Redrawn::Part},
            {"a translucent ridge rises over the sky",
             [this] {
                 engine::GameObject& ridgeObject = panel->CreateChild("ridge");
                 ridgeObject.rect = {0, 200, 1080, 500};
                 ridge = &ridgeObject.AddComponent<engine::Polygon>();
                 // The outline runs from -40 to 1200 and so leaves the box on both sides, where it
                 // has to be cut in both ways of drawing.
                 ridge->points = {{-40, 500}, {310, 90}, {500, 260}, {777, 13}, {1200, 500}};
                 ridge->color = engine::Color{0.1f, 0.4f, 0.3f, 0.7f};
             },
             Redrawn::Part},
            {"the ridge's peak moves",
             [this] {
                 // The box stays as it was; the change can be noticed only from the points, and
                 // the place of the old peak has to be cleaned up too.
                 ridge->points[3] = {640, 140};
             },
             Redrawn::Part},
            {"the sky darkens at the foot", [this] { sky->GetComponent<engine::Gradient>()->bottom.g = 0.2f; },
             Redrawn::Part},
            {"nothing changes", [] {}, Redrawn::Nothing},
        };
    }

    FontSet fonts{FontLocator::Find("")};
    engine::Scene scene;
    engine::GameObject* panel = nullptr;
    engine::GameObject* card = nullptr;
    engine::GameObject* veil = nullptr;
    engine::GameObject* badge = nullptr;
    engine::GameObject* sky = nullptr;
    engine::Polygon* ridge = nullptr;
    engine::Text* note = nullptr;
    engine::Scrollbar* gauge = nullptr;
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    // Kept in the fixture because the steps change it through this and later steps rely on what
    // earlier ones left.
    PointerLook look;
    bool caretShown = false;
};

TEST_P(PartialRedrawTest, RedrawingOnlyWhatChangedGivesTheSamePixelsAsRedrawingAll) {
    Play(GetParam().width, GetParam().height, GetParam().format);
}

// The shape of 1000 by 960 has bars at the sides. That of 333 by 777 scales by 333/1080, about
// 0.308, so object edges fall between pixels (100 becomes 30.8), where rounding an area the wrong
// way would leave a seam. The two formats differ in whether the surface has an alpha channel.
INSTANTIATE_TEST_SUITE_P(Outputs, PartialRedrawTest,
                         testing::Values(OutputShape{540, 960, SDL_PIXELFORMAT_RGBA32},
                                         OutputShape{540, 960, SDL_PIXELFORMAT_RGB888},
                                         OutputShape{1000, 960, SDL_PIXELFORMAT_RGB888},
                                         OutputShape{333, 777, SDL_PIXELFORMAT_RGBA32}));

// The game in a map battle, where the enemy's bar and the battle report change under a screen that
// stands still, drawn as the window draws it.
class BattleRedrawTest : public BootedGame {
protected:
    // Looks for the button inside its panel, so a button of the same name elsewhere is not pressed
    // by mistake. Both must exist, as the results of the searches are used unchecked.
    static void Tap(engine::GameObject& root, const char* panel, const char* name) {
        root.Find(panel)->Find(name)->GetComponent<engine::Button>()->Click();
    }
};

TEST_F(BattleRedrawTest, RedrawingOnlyWhatChangedDuringABattleGivesTheSamePixelsAsRedrawingAll) {
    FontSet fonts{FontLocator::Find("")};
    // The three taps lead from the start screen to the map and into a battle, each needing the
    // panel that the one before relies on.
    Tap(scene->root(), "StartPanel", "start_Btn");
    Tap(scene->root(), "DownPanel", "map_Btn");
    Tap(scene->root(), "MapPanel", "t_Btn");
    TwoOutputs outputs(fonts, 540, 960, SDL_PIXELFORMAT_RGB888);
    int partFrames = 0;
    // Ten seconds of play at 60 frames a second, each frame drawn both ways with no pointer and no
    // caret.
    for (int frame = 0; frame < 600; ++frame) {
        scene->Tick(1.0f / 60);
        const std::vector<SDL_Rect> areas = outputs.Draw(scene->root(), {}, false);
        // Leaves out frames without a change and frames drawn whole, such as the first.
        if (!areas.empty() && !outputs.IsWhole(areas)) ++partFrames;
        // Stops at the first frame that differs, since the error would otherwise be carried into
        // the frames after it and be reported again and again.
        ASSERT_EQ(outputs.FirstDifference(), "") << "frame " << frame;
    }
    // Guards against a hollow pass: if every frame were drawn whole, the pictures would agree
    // without partial redrawing ever being used.
    EXPECT_GT(partFrames, 0) << "the battle redrew only parts of the screen";
}

}  // namespace
