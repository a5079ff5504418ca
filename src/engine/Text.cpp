#include "engine/Text.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void Text::KeepLegibleOn(const LegibleGround& ground) {
    legible_ = ground;
    judged_.reset();
}

const std::optional<TextPlate>& Text::PlateShown() const {
    if (plate || !legible_) return plate;
    if (judged_ != color) {
        judged_ = color;
        if (Color::Contrast(color, legible_->ground) < legible_->contrast)
            groundPlate_ = legible_->plate;
        else
            groundPlate_.reset();
    }
    return groundPlate_;
}

void Text::ShrinkToFit(float smallest) {
    smallest_ = smallest;
    fitted_.reset();
}

float Text::SizeShown() const {
    if (!smallest_) return fontSize;
    const float width = gameObject().rect.w;
    if (!fitted_ || fitted_->text != text || fitted_->size != fontSize || fitted_->width != width) {
        const float ems = Ems(text);
        const float fitting = ems > 0 ? width / ems : fontSize;
        fitted_ = Fitted{text, fontSize, width, std::max(*smallest_, std::min(fitting, fontSize))};
    }
    return fitted_->shown;
}

float Text::Ems(const std::string& text) {
    float ems = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte of the character before
        // A lead byte of three or four bytes starts a character from U+0800 on: the CJK ones among them.
        ems += byte >= 0xE0 ? 1.0f : 0.5f;
    }
    return ems;
}

}  // namespace engine
