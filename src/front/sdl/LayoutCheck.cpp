/*
 * Draws the scene into an off-screen surface with the label text left out, then measures the
 * recorded label rectangles against boxes, plates, clips and the pixels behind them.
 * LayoutCheck::Run drives it: Draw arranges, places and renders into a Picture, and CheckPicture
 * puts the readable labels through the single-label checks before comparing them in pairs. The
 * checks share no state but the Picture they read and the fault list they append to. A second pass
 * moves the scroll views to their ends, and their offsets are put back afterwards.
 */
#include "front/sdl/LayoutCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/Button.h"
#include "engine/Gradient.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Layout.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/canvas/LabelPlacement.h"
#include "front/canvas/TouchTargets.h"
#include "front/sdl/Letterbox.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"

namespace {

constexpr int kTolerance = 1;     // pixels a text may stray past an edge, for rounding
constexpr int kLeastOverlap = 2;  // pixels two texts must share each way to count as drawn over each other

using Label = SceneRenderer::DrawnLabel;

// The canvas drawn without the labels' text, where each label and each object lies on it, and
// the controls too small to tap.
struct Picture {
    SurfaceHandle surface;
    std::vector<Label> labels;
    // The keys point into the scene, so a Picture is usable only while the scene's objects stand.
    std::map<const engine::GameObject*, SDL_Rect> boxes;
    std::vector<Placement> smallControls;
};

// Rounds both edges and takes the size from their difference, so that boxes which touch still
// touch in pixels. With x 10.4 and w 10.4 the edges become 10 and 21, a width of 11, where
// rounding w alone would give 10.
SDL_Rect ToPixels(const engine::Rect& rect) {
    const int x = static_cast<int>(std::lround(rect.x)), y = static_cast<int>(std::lround(rect.y));
    return {x, y, static_cast<int>(std::lround(rect.x + rect.w)) - x,
            static_cast<int>(std::lround(rect.y + rect.h)) - y};
}

Picture Draw(engine::Scene& scene, FontSet& fonts) {
    const int width = static_cast<int>(Letterbox::kCanvasWidth), height = static_cast<int>(Letterbox::kCanvasHeight);
    Picture picture;
    picture.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture.surface)
        throw std::runtime_error(std::string("cannot make the layout check's surface: ") + SDL_GetError());
    // The renderer draws straight into the picture's surface. It goes away when Draw returns,
    // while the surface lives on in the Picture for CheckContrast to read.
    RendererHandle renderer(SDL_CreateSoftwareRenderer(picture.surface.get()));
    if (!renderer) throw std::runtime_error(std::string("cannot make the layout check's renderer: ") + SDL_GetError());
    SceneRenderer drawer(*renderer, fonts, picture.surface.get());
    // With the text left out, the pixels under a label are purely its background, which is what
    // Behind samples.
    drawer.ShowLabels(false);
    // Arranging comes before placing, so that the placements are taken from the laid-out scene.
    engine::Layout::Arrange(scene.root());
    const std::vector<Placement> placed = CanvasPlacement::Place(scene.root());
    drawer.Draw(placed, {}, false);
    // SDL may hold draw commands back in a batch; the flush makes them reach the surface before
    // its pixels are read directly.
    SDL_RenderFlush(renderer.get());
    picture.labels = drawer.Labels();
    // The surface has the canvas's own size, so canvas units become pixels by rounding alone,
    // without a scale.
    for (const Placement& placement : placed) picture.boxes[placement.object] = ToPixels(placement.box);
    picture.smallControls = TouchTargets::TooSmall(placed);
    return picture;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    // Stops below the root, whose name is left out: a Title in a Panel under the root gives
    // "Panel/Title".
    for (const engine::GameObject* up = object.parent(); up && up->parent(); up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

bool Ignored(const engine::GameObject& object, const std::vector<std::string>& ignored) {
    // The search starts at the object itself, so naming either the object or an ancestor leaves it
    // out; names must match exactly.
    for (const engine::GameObject* up = &object; up; up = up->parent())
        if (std::find(ignored.begin(), ignored.end(), up->name()) != ignored.end()) return true;
    return false;
}

bool PaintsBox(const engine::GameObject& object) {
    // Having one of these components is enough; its colour or transparency is not looked at.
    return object.GetComponent<engine::Image>() || object.GetComponent<engine::Button>() ||
           object.GetComponent<engine::InputField>() || object.GetComponent<engine::Gradient>();
}

// The box a label's text is to stay within: its own object's, when that paints one (a button's
// caption), else the nearest painted ancestor's; none for a text on the bare canvas.
const engine::GameObject* ContainerOf(const engine::GameObject& object) {
    // The root has no parent and ends the loop, so it is never a container, even if it paints a
    // box.
    for (const engine::GameObject* up = &object; up && up->parent(); up = up->parent())
        if (PaintsBox(*up)) return up;
    return nullptr;
}

const engine::GameObject* ScrollViewOf(const engine::GameObject& object) {
    // Starts at the parent, so a scroll view is not its own view, and the nearest one wins when
    // they are nested.
    for (const engine::GameObject* up = object.parent(); up; up = up->parent())
        if (up->GetComponent<engine::ScrollRect>()) return up;
    return nullptr;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    // With a tolerance of 1, an inner left edge at 9 still passes for an outer edge at 10, but 8
    // does not.
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.w <= outer.x + outer.w + kTolerance && inner.y + inner.h <= outer.y + outer.h + kTolerance;
}

// Brightness, for ordering pixels: how far the colour reads from black.
double Brightness(const engine::Color& color) { return engine::Color::Contrast(color, engine::Color::Black()); }

std::string Hex(const engine::Color& color) {
    // Channels are clamped first, so each gives two digits and the text fits its 8 bytes with the
    // ending null; 0.5 becomes 127.5, rounds to 128 and prints as 80.
    const auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

// The colour most of the area is drawn in behind the text: the median of its pixels by brightness.
engine::Color Behind(const SDL_Surface& surface, const SDL_Rect& area) {
    std::vector<std::pair<double, engine::Color>> pixels;
    const auto* bytes = static_cast<const uint8_t*>(surface.pixels);
    // Sampling every second pixel both ways reads about a quarter of the area, which is enough for
    // a median. The coordinates index the pixels directly, so the area has to lie on the surface.
    for (int y = area.y; y < area.y + area.h; y += 2)
        for (int x = area.x; x < area.x + area.w; x += 2) {
            // Rows are stepped by pitch, which may be larger than width * 4; the RGBA32 format
            // puts R, G, B and A in that byte order.
            const uint8_t* p = bytes + static_cast<ptrdiff_t>(y) * surface.pitch + static_cast<ptrdiff_t>(x) * 4;
            const engine::Color color = engine::Color::FromBytes(p[0], p[1], p[2]);
            pixels.emplace_back(Brightness(color), color);
        }
    if (pixels.empty()) return engine::Color::Black();
    // Only the middle element needs its sorted place, so a full sort is spared. An even count
    // takes the upper middle: of 4 pixels, the third darkest. The result is a colour really drawn
    // there, not a blend.
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return middle->second;
}

engine::Color Over(const engine::Color& top, const engine::Color& bottom) {
    // The bottom is taken as opaque whatever its alpha, and the result is opaque too: white at
    // alpha 0.25 over black gives 0.25 in each channel.
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1};
}

void CheckBox(const Label& label, const Picture& picture, std::vector<std::string>& faults) {
    const engine::GameObject* container = ContainerOf(*label.object);
    const SDL_Rect canvas{0, 0, static_cast<int>(Letterbox::kCanvasWidth), static_cast<int>(Letterbox::kCanvasHeight)};
    const auto box = container ? picture.boxes.find(container) : picture.boxes.end();
    // Tests the label's full extent rather than the shown part, so text that a clip hides still
    // counts as reaching outside.
    if (!Inside(label.at, box != picture.boxes.end() ? box->second : canvas))
        faults.push_back(PathOf(*label.object) + " reaches outside " + (container ? PathOf(*container) : "the canvas"));
}

// A text stands whole on the plate drawn for it.
void CheckPlate(const Label& label, std::vector<std::string>& faults) {
    if (label.plate && !Inside(label.at, *label.plate))
        faults.push_back(PathOf(*label.object) + " reaches outside its plate");
}

// How much of its row a label could take, on the side its text grows to (both for a centred
// one): up to the nearest text drawn or box painted (a seal, a button) beside it on the box it
// sits on, or its own edge where nothing stands beside it.
int RoomOf(const Label& label, const Picture& picture) {
    const engine::GameObject* container = ContainerOf(*label.object);
    // Throws std::out_of_range for a label whose object has no entry among the placed boxes.
    const SDL_Rect box = picture.boxes.at(label.object);
    const int column =
        LabelPlacement::ColumnOf(LabelPlacement::JustifyOf(label.object->GetComponent<engine::Text>()->alignment));
    // Neighbours are sorted to a side by the middle of the label's box; one that spans the middle
    // limits neither side.
    const int middle = box.x + box.w / 2;
    std::optional<int> left, right;
    const auto beside = [&](const SDL_Rect& other) {
        // Boxes that merely touch the row's top or bottom edge are not beside it, and neither is
        // one without width.
        if (other.y >= box.y + box.h || other.y + other.h <= box.y || other.w <= 0) return;
        if (other.x >= middle) right = std::min(right.value_or(other.x), other.x);
        if (other.x + other.w <= middle) left = std::max(left.value_or(other.x + other.w), other.x + other.w);
    };
    for (const Label& other : picture.labels)
        if (&other != &label && other.shown.w > 0 && ContainerOf(*other.object) == container) beside(other.shown);
    for (const auto& [object, rect] : picture.boxes)
        if (object != container && object->parent() && PaintsBox(*object) &&
            ContainerOf(*object->parent()) == container)
            beside(rect);
    // Column 0 keeps the box's left edge and column 2 its right edge, as the text does not grow
    // that way. For column 0, a box at x 100 with width 300 and a neighbour at 320 gives 320 - 100
    // = 220. A neighbour at 500 gives 400, more than the box itself.
    const int from = column == 0 ? box.x : left.value_or(box.x);
    const int to = column == 2 ? box.x + box.w : right.value_or(box.x + box.w);
    return to - from;
}

// A name broken over two lines where its row would hold it on one.
void CheckWrap(const Label& label, const Picture& picture, std::vector<std::string>& faults) {
    // RoomOf reads the alignment from the Text component, so a label without one has to stop here.
    if (!label.wrapped || !label.object->GetComponent<engine::Text>()) return;
    if (label.unwrappedWidth <= RoomOf(label, picture))
        faults.push_back(PathOf(*label.object) + " wraps though its row has room");
}

// A text cut by a list's edge is whole once the list scrolls on, unless the list is at that end.
void CheckCut(const Label& label, std::vector<std::string>& faults) {
    if (Inside(label.at, label.clip)) return;
    const engine::GameObject* view = ScrollViewOf(*label.object);
    const engine::ScrollRect* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    // The same tolerance as in Inside, so a label that failed there is cut on at least one of
    // these sides.
    const bool cutTop = label.at.y < label.clip.y - kTolerance;
    const bool cutBottom = label.at.y + label.at.h > label.clip.y + label.clip.h + kTolerance;
    const bool cutSide =
        label.at.x < label.clip.x - kTolerance || label.at.x + label.at.w > label.clip.x + label.clip.w + kTolerance;
    // Scrolling is vertical here, so a sideways cut is always a fault. A cut at the bottom is
    // forgiven at scroll 300 of 500 but not at 500, and a cut at both ends needs room to scroll
    // both ways.
    const bool scrollsOn =
        scroll && !cutSide && (!cutTop || scroll->scroll > 0) && (!cutBottom || scroll->scroll < scroll->maxScroll());
    if (!scrollsOn)
        faults.push_back(PathOf(*label.object) + " is cut by the edge of " + (view ? PathOf(*view) : "the canvas"));
}

void CheckContrast(const Label& label, const Picture& picture, std::vector<std::string>& faults) {
    // An outlined label's glyphs stand on their outline, whatever lies further behind.
    const engine::Text* text = label.object->GetComponent<engine::Text>();
    // Samples the shown part, since what a clip hides is not on the picture.
    const engine::Color ground = Behind(*picture.surface, label.shown);
    const engine::Color behind = text && text->outline ? Over(text->outline->color, ground) : ground;
    // Large text gets the lower bar, starting at exactly kLargeText.
    const double bar = label.fontSize >= LayoutCheck::kLargeText ? LayoutCheck::kLargeContrast : LayoutCheck::kContrast;
    // colors and grounds run in parallel, one entry per run, so faults are found for each run on
    // its own.
    for (size_t i = 0; i < label.colors.size(); ++i) {
        const engine::Color& color = label.colors[i];
        // A run on a plate of its own reads against that plate.
        const engine::Color under = label.grounds[i] ? Over(*label.grounds[i], behind) : behind;
        // A translucent text colour is blended onto its ground first, so fading a text lowers its
        // measured contrast.
        const double ratio = engine::Color::Contrast(Over(color, under), under);
        if (ratio >= bar) continue;
        char figures[64];
        std::snprintf(figures, sizeof figures, "%.2f:1, under %.1f:1", ratio, bar);
        faults.push_back(PathOf(*label.object) + ": " + Hex(color) + " on " + Hex(under) + " has a contrast of " +
                         figures);
    }
}

void CheckOverlaps(const std::vector<const Label*>& labels, std::vector<std::string>& faults) {
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            SDL_Rect both;
            // Both sides of the shared area must reach the limit, so a strip 1 wide and 20 high is
            // let through.
            if (SDL_IntersectRect(&labels[i]->shown, &labels[j]->shown, &both) && both.w >= kLeastOverlap &&
                both.h >= kLeastOverlap)
                faults.push_back(PathOf(*labels[i]->object) + " and " + PathOf(*labels[j]->object) + " overlap");
        }
}

void CheckTargets(const Picture& picture, const std::vector<std::string>& ignored, std::vector<std::string>& faults) {
    for (const Placement& control : picture.smallControls) {
        if (Ignored(*control.object, ignored)) continue;
        char figures[96];
        std::snprintf(figures, sizeof figures, " is %.0f x %.0f, under %.0f each way", control.box.w, control.box.h,
                      TouchTargets::Least());
        faults.push_back(PathOf(*control.object) + figures);
    }
}

void CheckPicture(const Picture& picture, const std::vector<std::string>& ignored, std::vector<std::string>& faults) {
    CheckTargets(picture, ignored, faults);
    // Holds pointers into picture.labels, gathering the labels that passed the filter so that
    // CheckOverlaps compares no others.
    std::vector<const Label*> read;
    for (const Label& label : picture.labels) {
        if (label.shown.w <= 0 || label.shown.h <= 0 || label.veiled || Ignored(*label.object, ignored)) continue;
        read.push_back(&label);
        CheckBox(label, picture, faults);
        CheckPlate(label, faults);
        CheckWrap(label, picture, faults);
        CheckCut(label, faults);
        CheckContrast(label, picture, faults);
    }
    CheckOverlaps(read, faults);
}

void CollectScrollViews(engine::GameObject& object, std::vector<engine::ScrollRect*>& views) {
    // An inactive object ends the descent, so the views beneath it are neither scrolled nor
    // restored.
    if (!object.activeInHierarchy()) return;
    if (auto* view = object.GetComponent<engine::ScrollRect>()) views.push_back(view);
    for (const auto& child : object.children()) CollectScrollViews(*child, views);
}

}  // namespace

std::vector<std::string> LayoutCheck::Run(engine::Scene& scene, FontSet& fonts,
                                          const std::vector<std::string>& ignored) {
    std::vector<std::string> faults;
    CheckPicture(Draw(scene, fonts), ignored, faults);

    // Collected after the first Draw, when the scene has been arranged, and before any offset is
    // changed.
    std::vector<engine::ScrollRect*> views;
    CollectScrollViews(scene.root(), views);
    std::vector<float> kept;
    bool scrolled = false;
    for (engine::ScrollRect* view : views) {
        kept.push_back(view->scroll);
        // Noted before the offset is overwritten. When no view has further to go, the second
        // picture would show nothing new and is not drawn.
        scrolled |= view->maxScroll() > view->scroll;
        view->scroll = view->maxScroll();
    }
    if (scrolled) CheckPicture(Draw(scene, fonts), ignored, faults);
    // kept was filled in the order of views, so the same index gives each view its old offset
    // back.
    for (size_t i = 0; i < views.size(); ++i) views[i]->scroll = kept[i];

    std::vector<std::string> once;
    std::set<std::string> seen;
    // The set takes a copy before the string is moved out, and the faults stay in the order they
    // were first found.
    for (std::string& fault : faults)
        if (seen.insert(fault).second) once.push_back(std::move(fault));
    return once;
}
