#include "scene/LabelFit.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Text.h"

void LabelFit::Fit(float smallest) {
    label_ = gameObject().GetComponent<engine::Text>();
    largest_ = label_->fontSize;
    smallest_ = smallest;
    fitted_.clear();
}

void LabelFit::Update() {
    if (!label_ || label_->text == fitted_) return;
    fitted_ = label_->text;
    const float ems = Ems(fitted_);
    const float fitting = ems > 0 ? gameObject().rect.w / ems : largest_;
    label_->fontSize = std::clamp(fitting, smallest_, largest_);
}

float LabelFit::Ems(const std::string& text) {
    float ems = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte of the character before
        // A lead byte of three or four bytes starts a character from U+0800 on: the CJK ones among them.
        ems += byte >= 0xE0 ? 1.0f : 0.5f;
    }
    return ems;
}
