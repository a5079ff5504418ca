/*
 * Animates a battle panel's fighters from ages counted in seconds. A strike heard from the strike
 * view restarts the strike's age, Update advances the ages and picks the shapes that move, and the
 * Pose methods compute each position afresh from the age and a resting place, so errors do not
 * build up. When nothing but the hero's breath is left, Update asks for a frame no sooner than the
 * next visible step.
 */
#include "scene/StageMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/FrameDemand.h"
#include "engine/Time.h"
#include "game/panel/panel1/BattlePanel.h"
#include "scene/StageShapes.h"
#include "scene/Theme.h"

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// The lunge's spring forward, of its whole time; the rest brings the hero back.
constexpr float kLungeOut = 1.0f / 3;
constexpr float kShakesPerSecond = 12;

// Fast at first, then slowing: halfway in time it has covered 0.75. It expects 0 to 1; beyond 1 it
// would turn back, so times that can overshoot go through Clamped first.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
float Clamped(float t) { return std::clamp(t, 0.0f, 1.0f); }

engine::GameObject& Shape(engine::GameObject& parent, const char* name, engine::Rect rect,
                          std::vector<engine::Point> points, engine::Color color) {
    engine::GameObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& polygon = object.AddComponent<engine::Polygon>();
    polygon.points = std::move(points);
    polygon.color = color;
    object.SetActive(false);
    return object;
}

// Corners of a circle touching the box from 0 to size: with a size of 10 the first lies at (10,
// 5), the fourth at (5, 10).
std::vector<engine::Point> Round(float size) {
    constexpr int kCorners = 12;
    std::vector<engine::Point> points;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / kCorners;
        points.push_back({size / 2 * (1 + std::cos(angle)), size / 2 * (1 + std::sin(angle))});
    }
    return points;
}

engine::Point CanvasCorner(const engine::GameObject& object) {
    engine::Point corner;
    // Rectangles are relative to their parents, so the corners are summed from the object up to
    // the root.
    for (const engine::GameObject* at = &object; at; at = at->parent()) {
        corner.x += at->rect.x;
        corner.y += at->rect.y;
    }
    return corner;
}

}  // namespace

StageMotion& StageMotion::Build(engine::GameObject& panelObject, BattlePanel& panel, engine::GameObject& hero,
                                EnemyFigure& enemy, const engine::Text* coins) {
    auto& motion = panelObject.AddComponent<StageMotion>();
    motion.panel_ = &panel;
    motion.hero_ = &hero;
    motion.enemy_ = &enemy;
    motion.coins_ = coins;
    // The plate must already be a child of the panel, as Stage::Actors ensures.
    motion.heroPlate_ = panelObject.Find("hero_plate");
    const engine::Rect figure = enemy.gameObject().rect;
    // The ward is centred on the enemy's left edge, the side facing the hero, and shares its
    // floor.
    motion.ward_ = &Shape(panelObject, "ward",
                          {figure.x - StageShapes::kWardWidth / 2, figure.y + figure.h - StageShapes::kWardHeight,
                           StageShapes::kWardWidth, StageShapes::kWardHeight},
                          {std::begin(StageShapes::kWard), std::end(StageShapes::kWard)}, Theme::kWard);
    motion.coin_ = &Shape(panelObject, "reward_coin", {0, 0, StageShapes::kTokenSize, StageShapes::kTokenSize},
                          Round(StageShapes::kTokenSize), Theme::kGold);
    motion.orb_ = &Shape(panelObject, "reward_orb", {0, 0, StageShapes::kTokenSize, StageShapes::kTokenSize},
                         Round(StageShapes::kTokenSize), Theme::kExperienceOrb);
    return motion;
}

void StageMotion::Start() {
    // The rest position is kept once because PoseHero overwrites the rectangle.
    heroRest_ = hero_->rect;
    // The listener captures this component, so it must outlive the strike view's calls.
    panel_->strikeView.AddStrikeListener([this](int32_t, bool killed) { OnStrike(killed); });
}

void StageMotion::OnStrike(bool killed) {
    strikeAge_ = 0;
    killed_ = killed;
    // A walk still under way is dropped, since PoseEnemy lets walking hide the reaction to a
    // strike.
    walkAge_.reset();
    const engine::Rect figure = enemy_->gameObject().rect;
    // Remembered at the strike, so the tokens keep one starting point for their whole flight.
    tokenStart_ = {figure.x + figure.w / 2, figure.y + figure.h / 2};
}

void StageMotion::Update() {
    const float dt = engine::Time::deltaTime();
    time_ += dt;
    // The time of the breath is kept within one breath, where single precision stays fine.
    while (time_ >= kBreathSeconds) {
        // Both move back together, keeping the wait between them: with a breath of 4 seconds, 4.1
        // and 4.3 become about 0.1 and 0.3.
        time_ -= kBreathSeconds;
        nextBreath_ -= kBreathSeconds;
    }
    const uint32_t enemyChanges = panel_->EnemyChanges();
    // A new enemy walks in when an ended round gives way to a running one, or when the change
    // count differs. Clearing killed_ makes it whole again after the last one scattered.
    if ((roundEnded_ && !panel_->RoundEnded()) || enemyChanges != enemyChanges_) {
        walkAge_ = 0;
        killed_ = false;
        enemyChanges_ = enemyChanges;
    } else if (walkAge_ && (*walkAge_ += dt) >= kWalkSeconds) {
        walkAge_.reset();
    }
    // Stored after the comparison above, which needs the previous frame's value.
    roundEnded_ = panel_->RoundEnded();
    // A strike's motion runs until its enemy is gone and its coins are home.
    const float strikeSeconds = killed_ ? std::max(kScatterStart + kScatterSeconds, kFlightSeconds) : kWardSeconds;
    if (strikeAge_ && (*strikeAge_ += dt) >= strikeSeconds) strikeAge_.reset();
    // Each shape is posed while it moves and once more as it comes to rest; the hero at rest only
    // when the breath has come to its next step.
    const Moving now{.hero = strikeAge_ && *strikeAge_ < kLungeSeconds,
                     .enemy = walkAge_ || (strikeAge_ && killed_),
                     .ward = strikeAge_ && !killed_,
                     .tokens = strikeAge_ && killed_ && *strikeAge_ < kFlightSeconds};
    // posed_ still holds the last frame's flags here; they give each shape its closing pose,
    // without which it would freeze just short of rest.
    if (now.hero || posed_.hero || time_ >= nextBreath_) {
        PoseHero();
        nextBreath_ = NextBreathStep(time_);
    }
    if (now.enemy || posed_.enemy) PoseEnemy();
    if (now.ward || posed_.ward) PoseWard();
    if (now.tokens || posed_.tokens) PoseTokens();
    posed_ = now;
    // Zero while a strike or a walk is running, for the next frame at once; otherwise the time
    // left until the breath's next step.
    engine::FrameDemand::Within(strikeAge_ || walkAge_ ? 0 : nextBreath_ - time_);
}

// Rounded to whole units, so the hero stays still between steps and those frames can be spared.
float StageMotion::Breath(float time) { return std::round(kBreath * std::sin(kTwoPi * time / kBreathSeconds)); }

float StageMotion::NextBreathStep(float time) {
    // The breath steps where kBreath·sin(phase) crosses a half: at the phases whose sine is
    // (k + 1/2) / kBreath, either side of a quarter turn; the times of a breath's steps, in order.
    static const std::vector<float> steps = [] {
        std::vector<float> times;
        // Were kBreath 2, half would run from -2 to 1, giving sines of -0.75, -0.25, 0.25 and
        // 0.75; each is met twice in a turn, making eight steps.
        for (int half = -static_cast<int>(kBreath); half < static_cast<int>(kBreath); ++half) {
            const double rising = std::asin((half + 0.5) / kBreath);
            for (const double phase : {rising, std::numbers::pi - rising}) {
                // Adding a turn before the remainder brings negative phases into the breath: -0.1
                // of a turn becomes 0.9.
                const double turns = std::fmod(phase / (2 * std::numbers::pi) + 1, 1.0);
                times.push_back(static_cast<float>(turns * kBreathSeconds));
            }
        }
        std::sort(times.begin(), times.end());
        return times;
    }();
    // Strictly later than the given time; past the last step, the first one of the next breath is
    // used, and Update's wrap brings it back into range.
    const auto later = std::upper_bound(steps.begin(), steps.end(), time);
    const float step = later != steps.end() ? *later : steps.front() + kBreathSeconds;
    // A little early rather than late: a pose asked for before its step finds the breath unchanged.
    return std::max(time, step - kBreathMargin);
}

// A third of the lunge goes forward and the rest returns. After a kill, two thirds through, the
// way back is half over in time and a quarter of the reach remains. When turned aside, both halves
// of the return meet at -kRecoil, so there is no jump.
void StageMotion::PoseHero() {
    float forward = 0;
    if (strikeAge_ && *strikeAge_ < kLungeSeconds) {
        const float t = *strikeAge_ / kLungeSeconds;
        if (t < kLungeOut)
            forward = kLungeReach * EaseOut(t / kLungeOut);
        else if (killed_)
            forward = kLungeReach * (1 - EaseOut((t - kLungeOut) / (1 - kLungeOut)));
        else {
            // Turned aside: thrown back past where it stood, then settling there.
            const float back = (t - kLungeOut) / (1 - kLungeOut);
            forward = back < 0.5f ? kLungeReach - (kLungeReach + kRecoil) * EaseOut(back * 2)
                                  : -kRecoil * (1 - EaseOut(back * 2 - 1));
        }
    }
    hero_->rect.x = heroRest_.x + std::round(forward);
    hero_->rect.y = heroRest_.y - Breath(time_);
}

void StageMotion::PoseEnemy() {
    EnemyFigure::Pose pose;
    // Walking takes precedence; with neither a walk nor a kill the default pose puts the figure at
    // rest.
    if (walkAge_) {
        pose.offset = std::round(kWalkDistance * (1 - EaseOut(Clamped(*walkAge_ / kWalkSeconds))));
    } else if (killed_) {
        // Once the strike's age has run out, the end of the scattering stands in for it, so a
        // killed enemy stays invisible until the next walks in.
        const float t = strikeAge_ ? *strikeAge_ : kScatterStart + kScatterSeconds;
        pose.flash = t < kFlashSeconds ? 1 - t / kFlashSeconds : 0;
        if (t < kShakeSeconds)
            pose.offset = std::round(kShake * std::sin(kTwoPi * kShakesPerSecond * t) * (1 - t / kShakeSeconds));
        // Before kScatterStart the quotient is negative and clamps to 0, leaving the enemy opaque
        // and whole while it flashes and shakes.
        const float gone = Clamped((t - kScatterStart) / kScatterSeconds);
        pose.opacity = 1 - gone;
        pose.scatter = EaseOut(gone);
    }
    enemy_->SetPose(pose);
}

void StageMotion::PoseWard() {
    const bool shown = strikeAge_ && !killed_ && *strikeAge_ < kWardSeconds;
    ward_->SetActive(shown);
    // Computed from the theme's alpha, not the current one, which would fade faster with each
    // frame.
    if (shown) ward_->GetComponent<engine::Polygon>()->color.a = Theme::kWard.a * (1 - *strikeAge_ / kWardSeconds);
}

void StageMotion::PoseTokens() {
    // The tokens need both targets; without a coin counter or hero plate they stay hidden. They
    // are switched off before the return, which is how the closing pose clears them.
    const bool flying = strikeAge_ && killed_ && *strikeAge_ < kFlightSeconds && coins_ && heroPlate_;
    coin_->SetActive(flying);
    orb_->SetActive(flying);
    if (!flying) return;
    const float t = EaseOut(*strikeAge_ / kFlightSeconds);
    // Targets are worked out anew each frame, so the flight follows a counter that moves.
    const engine::Point coinsAt = OnPanel(coins_->gameObject());
    const engine::Point coinTarget{coinsAt.x + coins_->gameObject().rect.w / 4,
                                   coinsAt.y + coins_->gameObject().rect.h / 2};
    const engine::Point plateAt = OnPanel(*heroPlate_);
    const engine::Point orbTarget{plateAt.x + heroPlate_->rect.w / 2, plateAt.y + heroPlate_->rect.h / 2};
    const float half = StageShapes::kTokenSize / 2;
    // Each rises in an arc on its way.
    const float lift = StageShapes::kTokenArc * std::sin(std::numbers::pi_v<float> * t);
    coin_->rect.x = tokenStart_.x + (coinTarget.x - tokenStart_.x) * t - half;
    coin_->rect.y = tokenStart_.y + (coinTarget.y - tokenStart_.y) * t - lift - half;
    orb_->rect.x = tokenStart_.x + (orbTarget.x - tokenStart_.x) * t - half;
    orb_->rect.y = tokenStart_.y + (orbTarget.y - tokenStart_.y) * t - lift - half;
}

engine::Point StageMotion::OnPanel(const engine::GameObject& object) const {
    // Shared ancestors cancel out, so this works for objects outside the panel too: a counter at
    // (300, 20) seen from a panel at (0, 100) is at (300, -80).
    const engine::Point at = CanvasCorner(object), panel = CanvasCorner(gameObject());
    return {at.x - panel.x, at.y - panel.y};
}
