/*
 * Plays queued moments one at a time. Update takes a moment when none is running and no object in
 * `yieldTo` is active, then ages it until it ends. Begin fills the banner or the card, sets the
 * burst's size and rays through Light, and records the visible colours. Show then derives each
 * frame's fade and burst from those records and the age. Each pass that needs another asks
 * FrameDemand for it, so a steady moment need not be redrawn.
 */
#include "game/guide/MomentOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/FrameDemand.h"
#include "engine/Gradient.h"
#include "engine/Time.h"
#include "game/tool/ItemTexts.h"

namespace {

// A star of `rays` points about (cx, cy), its points at `outer` and its notches at `inner`.
std::vector<engine::Point> Star(float cx, float cy, float outer, float inner, int rays) {
    std::vector<engine::Point> points;
    for (int i = 0; i < 2 * rays; ++i) {
        // Points and notches alternate, so 8 rays make 16 corners 22.5 degrees apart. Subtracting
        // the cosine puts the first point straight up, as y grows downward.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(rays);
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    return points;
}

constexpr float kNotch = 0.45f;      // a notch's depth, of the star's radius
constexpr int kFewestRays = 8;       // of a moment worth 0
constexpr int kMoreRays = 16;        // what a moment worth 1 adds
constexpr float kBloomStart = 0.6f;  // of its size, the burst's as it shows

}  // namespace

float MomentOverlay::Opacity(float age) {
    if (age < 0 || age >= MOMENT_SECONDS) return 0;
    // The quotient is above 1 until the last FADE_SECONDS, where it falls evenly to 0; the cap
    // holds full opacity before that.
    return std::min(1.0f, (MOMENT_SECONDS - age) / FADE_SECONDS);
}

float MomentOverlay::Bloom(float age) { return std::clamp(age / BLOOM_SECONDS, 0.0f, 1.0f); }

float MomentOverlay::NextChange(float age) {
    const float fadeFrom = MOMENT_SECONDS - FADE_SECONDS;
    // 0 while the burst grows or the fade runs, since each frame differs then. Between them
    // nothing moves, so the wait lasts until the fade begins.
    return age < BLOOM_SECONDS || age >= fadeFrom ? 0 : fadeFrom - age;
}

void MomentOverlay::Update() {
    if (!age_) {
        if (queue->Empty()) return;
        // The moment stays queued while something else is showing. The request brings Update back
        // to look again, without which the wait might not be noticed to have ended.
        if (Yielding()) {
            engine::FrameDemand::Within(0);
            return;
        }
        // Begin sets the age to 0 and no time is added in this pass, so the moment is first shown
        // from its very start.
        Begin(*queue->Pop());
    } else {
        *age_ += engine::Time::deltaTime();
    }
    if (*age_ >= MOMENT_SECONDS) {
        age_.reset();
        root->SetActive(false);
        // The next moment begins in a later Update, so one has to be asked for.
        if (!queue->Empty()) engine::FrameDemand::Within(0);
        return;
    }
    Show(*age_);
    engine::FrameDemand::Within(NextChange(*age_));
}

bool MomentOverlay::Yielding() const {
    return std::any_of(yieldTo.begin(), yieldTo.end(),
                       [](const engine::GameObject* object) { return object->activeInHierarchy(); });
}

void MomentOverlay::Begin(const MomentQueue::Moment& moment) {
    age_ = 0;
    // Each moment starts from its colours at full strength; the last one's fade is undone.
    for (const auto& [colour, alpha] : colours_) colour->a = alpha;
    // A drawn item is shown as a banner when the scene supplied no card.
    if (card && moment.drawn)
        ShowCard(moment, *moment.drawn);
    else
        ShowBanner(moment);
    root->SetActive(true);
    // Must follow the activation and the colouring above: Capture skips inactive objects and
    // records the opacities it finds as full strength. Clearing first drops the previous moment's
    // entries.
    colours_.clear();
    Capture(*root);
}

void MomentOverlay::ShowBanner(const MomentQueue::Moment& moment) {
    banner.root->SetActive(true);
    if (card) card->root->SetActive(false);
    banner.banner_Txt->text = moment.banner;
    banner.detail_Txt->text = moment.detail;
    if (banner.note_Txt) banner.note_Txt->text = moment.note;
    Light(moment.worth, burstLight);
}

void MomentOverlay::ShowCard(const MomentQueue::Moment& moment, const MomentQueue::Drawn& drawn) {
    banner.root->SetActive(false);
    card->root->SetActive(true);
    // A grade with no colour of its own takes the burst's.
    const engine::Color grade = ItemTexts::GradeColor(drawn.grade).value_or(burstLight);
    card->edge->color = grade;
    card->seal_Txt->text = drawn.glyph;
    card->seal_Txt->color = ItemTexts::InkOn(grade);
    if (card->seal_Txt->plate) card->seal_Txt->plate->fill = card->seal_Txt->plate->edge = grade;
    card->name_Txt->text = moment.detail;
    card->grade_Txt->text = moment.note;
    card->grade_Txt->color = grade;
    // The grade gives the hue, while the opacity stays the one set for the burst.
    Light(moment.worth, {grade.r, grade.g, grade.b, burstLight.a});
}

void MomentOverlay::Light(float worth, engine::Color color) {
    worth = std::clamp(worth, 0.0f, 1.0f);
    radius_ = burstRadius + burstReach * worth;
    // Worth 0.5 gives 8 + 8 = 16 rays and half of `burstReach` on top of `burstRadius`.
    rays_ = kFewestRays + static_cast<int>(std::lround(static_cast<float>(kMoreRays) * worth));
    burst->color = color;
}

// Every colour under `object` that shows now, with its opacity as built.
void MomentOverlay::Capture(engine::GameObject& object) {
    // Stopping here leaves out the whole subtree, so the hidden one of banner and card is not
    // recorded.
    if (!object.activeSelf()) return;
    if (auto* text = object.GetComponent<engine::Text>()) colours_.emplace_back(&text->color, text->color.a);
    if (auto* polygon = object.GetComponent<engine::Polygon>())
        colours_.emplace_back(&polygon->color, polygon->color.a);
    if (auto* gradient = object.GetComponent<engine::Gradient>()) {
        colours_.emplace_back(&gradient->top, gradient->top.a);
        colours_.emplace_back(&gradient->bottom, gradient->bottom.a);
    }
    for (const auto& child : object.children()) Capture(*child);
}

void MomentOverlay::Show(float age) {
    const float opacity = Opacity(age);
    // Scales the recorded opacity, not the current one, so the fade does not compound from frame
    // to frame: 0.8 at half opacity is 0.4.
    for (const auto& [colour, alpha] : colours_) colour->a = alpha * opacity;
    // The burst is centred on the overlay; its own box only bounds how far its rays reach.
    const engine::Rect box = burst->gameObject().rect;
    // Starts at 0.6 of the full radius and reaches 0.8 of it halfway through the bloom.
    const float radius = radius_ * (kBloomStart + (1 - kBloomStart) * Bloom(age));
    // The points are relative to the burst's own box, so its origin is subtracted from the root's
    // centre: a root 400 wide and a box at x 50 put the centre at 150.
    burst->points = Star(root->rect.w / 2 - box.x, root->rect.h / 2 - box.y, radius, radius * kNotch, rays_);
}
