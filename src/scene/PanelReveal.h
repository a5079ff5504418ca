#pragma once
#include "engine/Behaviour.h"
#include "engine/Scene.h"

// Slides a managed panel into its place as it opens: each time its object is shown it is drawn
// `rise` units below its place and rises to it, easing out, over `seconds`; then it stands still
// and costs nothing. It moves only the panel's object, never what it holds or does. The panel
// manager's screen context puts one on every panel; pictures and the layout check settle it first.
class PanelReveal : public engine::Behaviour {
public:
    void Play(float seconds, float rise);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Finish(); }

    // How far below its place the panel is drawn now.
    float offset() const { return offset_; }
    // Puts the panel in its place at once.
    void Finish();
    // Puts every shown panel of the scene in its place at once.
    static void SettleAll(engine::Scene& scene);

private:
    void MoveTo(float offset);

    float seconds_ = 0;
    float rise_ = 0;
    float age_ = 0;
    float offset_ = 0;
};
