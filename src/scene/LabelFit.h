#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Text.h"

// Keeps a name on one line of its label, for the stage's enemy plate and the tower's long enemy
// names: a text wider than the label at its size shrinks to fit, counting a character beyond the
// Latin ones an em wide and the rest half of one; it looks again only when the text has changed.
class LabelFit : public engine::Behaviour {
public:
    // From now on the label's size is its present one, or less to fit, but never below `smallest`.
    void Fit(float smallest);
    void Update() override;

    // How many ems wide the text is, by that count.
    static float Ems(const std::string& text);

private:
    engine::Text* label_ = nullptr;  // its object's label, from Fit on
    std::string fitted_;
    float largest_ = 0;
    float smallest_ = 0;
};
