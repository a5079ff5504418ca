#pragma once
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Text.h"

// Keeps a label readable whatever colour its panel gives it: while the label's colour reads under
// Theme::kNameContrast against the ground it lies on, the label stands on Theme's light name plate.
// Entry cards put one on their name, whose grade colours the game tables fix.
class LegibleBacking : public engine::Behaviour {
public:
    LegibleBacking(engine::Text& label, engine::Color ground) : label_(label), ground_(ground) {}

    void Update() override;

private:
    engine::Text& label_;
    engine::Color ground_;
};
