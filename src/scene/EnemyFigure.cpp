/*
 * Draws an enemy as a group of polygons picked by its name and colour variant. Update rebuilds the
 * group when either changes, and SetPose moves, scatters and tints what is there. Four vectors run
 * in parallel, one slot per part: polygon, base colour, flight direction and resting corner.
 * Whatever adds a part must push to all four, since ApplyPose reads them by one index.
 */
#include "scene/EnemyFigure.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "scene/EnemyKinds.h"
#include "scene/EnemyShapes.h"

namespace {

engine::Color ColorOf(EnemyShapes::Role role, const EnemyKinds::Palette& palette) {
    switch (role) {
        case EnemyShapes::Role::Accent: return palette.accent;
        case EnemyShapes::Role::Eyes: return palette.eyes;
        case EnemyShapes::Role::Body: break;
    }
    return palette.body;
}

// The part's way out from the middle of a box of that size, of length one (straight up when the
// part sits in the middle).
engine::Point Outwards(const std::vector<engine::Point>& points, float w, float h) {
    // Averages the points and measures from the box's centre: an average of (80, 50) in a 100 by
    // 100 box gives (30, 0), hence direction (1, 0). The part needs at least one point.
    float x = 0, y = 0;
    for (const engine::Point& point : points) {
        x += point.x;
        y += point.y;
    }
    x = x / static_cast<float>(points.size()) - w / 2;
    y = y / static_cast<float>(points.size()) - h / 2;
    const float length = std::hypot(x, y);
    if (length < 1) return {0, -1};
    return {x / length, y / length};
}

// A burst of rays filling a box: its tips on the box's inscribed ellipse, its hollows `depth` of
// the way in.
std::vector<engine::Point> Burst(float w, float h, float depth) {
    constexpr int kRays = 20;
    std::vector<engine::Point> points;
    // Tips and hollows alternate, so 20 rays take 40 points, and steps of pi/20 close the full
    // circle. With a depth of 0.2, hollows lie at 0.8 of the radius.
    for (int i = 0; i < 2 * kRays; ++i) {
        const double angle = std::numbers::pi * i / kRays;
        const float reach = i % 2 == 0 ? 1 : 1 - depth;
        points.push_back({w / 2 * (1 + reach * static_cast<float>(std::cos(angle))),
                          h / 2 * (1 + reach * static_cast<float>(std::sin(angle)))});
    }
    return points;
}

// Flash blends towards white: a red of 0.4 at flash 0.5 becomes 0.7. Opacity scales the colour's
// own alpha.
engine::Color Mixed(engine::Color color, float flash, float opacity) {
    color.r += (1 - color.r) * flash;
    color.g += (1 - color.g) * flash;
    color.b += (1 - color.b) * flash;
    color.a *= opacity;
    return color;
}

}  // namespace

void EnemyFigure::Update() {
    // Without a label the name is compared with itself, so only the variant or the first build can
    // trigger a rebuild.
    const std::string& name = name_Txt ? name_Txt->text : name_;
    const size_t variant = band ? band() : 0;
    if (!built_ || name != name_ || variant != variant_) Rebuild(name, variant);
}

void EnemyFigure::Rebuild(const std::string& name, size_t variant) {
    engine::GameObject& figure = gameObject();
    built_ = true;
    name_ = name;
    variant_ = variant;
    for (engine::Polygon* part : parts_) engine::Destroy(part->gameObject());
    parts_.clear();
    colors_.clear();
    directions_.clear();
    corners_.clear();
    const EnemyKinds& kinds = EnemyKinds::Shipped();
    kind_ = kinds.KindOf(name);
    const EnemyKinds::Palette& palette = kinds.PaletteOf(kind_, variant);
    if (aura) AddAura();
    const float w = figure.rect.w, h = figure.rect.h;
    for (const EnemyShapes::Part& shape : EnemyShapes::Of(kind_)) {
        engine::GameObject& object = figure.CreateChild("enemy_part");
        object.rect = {0, 0, w, h};
        auto& part = object.AddComponent<engine::Polygon>();
        for (const engine::Point& point : shape.points) part.points.push_back({point.x * scale, point.y * scale});
        parts_.push_back(&part);
        colors_.push_back(ColorOf(shape.role, palette));
        directions_.push_back(Outwards(part.points, w, h));
        corners_.push_back({0, 0});
    }
    // Gives the new parts the current pose at once; SetPose would skip it as unchanged.
    ApplyPose();
}

void EnemyFigure::AddAura() {
    engine::GameObject& figure = gameObject();
    const float w = figure.rect.w, h = figure.rect.h;
    engine::GameObject& object = figure.CreateChild("enemy_aura");
    object.rect = {-kAuraReach, -kAuraReach, w + 2 * kAuraReach, h + 2 * kAuraReach};
    auto& glow = object.AddComponent<engine::Polygon>();
    glow.points = Burst(object.rect.w, object.rect.h, kAuraDepth);
    parts_.push_back(&glow);
    colors_.push_back(auraColor);
    // A zero direction keeps the aura in place while the other parts scatter.
    directions_.push_back({0, 0});
    corners_.push_back({object.rect.x, object.rect.y});
}

void EnemyFigure::SetPose(const Pose& pose) {
    if (pose == pose_) return;
    // A figure that only walks or shakes moves as one: its parts stay as they are on it.
    Pose moved = pose_;
    // If copying the offset alone makes the poses equal, nothing else differs and the parts need
    // no update.
    moved.offset = pose.offset;
    const bool partsStay = moved == pose;
    pose_ = pose;
    if (partsStay)
        PlaceFigure();
    else
        ApplyPose();
}

void EnemyFigure::PlaceFigure() {
    // The place the scene gave it, before any pose moved it.
    if (!restX_) restX_ = gameObject().rect.x;
    gameObject().rect.x = *restX_ + pose_.offset;
}

// Works from the stored corners and base colours, never from the last result, so repeated poses
// cannot drift.
void EnemyFigure::ApplyPose() {
    PlaceFigure();
    const float flight = pose_.scatter * kScatterDistance;
    for (size_t i = 0; i < parts_.size(); ++i) {
        engine::GameObject& object = parts_[i]->gameObject();
        object.rect.x = corners_[i].x + directions_[i].x * flight;
        object.rect.y = corners_[i].y + directions_[i].y * flight;
        parts_[i]->color = Mixed(colors_[i], pose_.flash, pose_.opacity);
    }
}
