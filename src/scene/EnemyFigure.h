#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Polygon.h"
#include "engine/Rect.h"
#include "engine/Text.h"

// An enemy on the battle stage, drawn as the figure of its kind: it follows the name its plate
// shows, and whenever that changes it rebuilds its parts from the kind's outline in the colours
// of the variant its band gives (a world, a band of tower floors); a boss's has an aura behind it.
// The stage builder makes one per battle panel and one for the boss fight; the stage's motion
// poses it.
class EnemyFigure : public engine::Behaviour {
public:
    // How the figure stands this frame: moved `offset` canvas units along the floor, whitened by
    // `flash` (0 to 1), at `opacity` (0 to 1), its parts flown `scatter` (0 to 1) of the way apart.
    struct Pose {
        float offset = 0;
        float flash = 0;
        float opacity = 1;
        float scatter = 0;
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    using Band = std::function<size_t()>;

    void Update() override;
    void SetPose(const Pose& pose);
    const std::string& Kind() const { return kind_; }

    // Set by the scene.
    const engine::Text* name_Txt = nullptr;
    Band band;
    float scale = 1;
    bool aura = false;
    engine::Color auraColor;

    static constexpr float kScatterDistance = 160;  // canvas units a part flies on a kill
    static constexpr float kAuraReach = 36;         // canvas units the aura reaches past the figure
    static constexpr float kAuraDepth = 0.2f;       // how deep its rays are cut, of its reach

private:
    void Rebuild(const std::string& name, size_t variant);
    void AddAura();
    // Moves the figure along the floor by the pose's offset; and that and its parts by the whole pose.
    void PlaceFigure();
    void ApplyPose();

    std::string name_;
    size_t variant_ = 0;
    bool built_ = false;
    std::string kind_;
    std::vector<engine::Polygon*> parts_;
    std::vector<engine::Color> colors_;      // each part's own colour
    std::vector<engine::Point> directions_;  // each part's way out from the figure's middle
    std::vector<engine::Point> corners_;     // each part's corner at rest
    std::optional<float> restX_;
    Pose pose_;
};
