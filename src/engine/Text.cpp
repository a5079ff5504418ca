/*
 * Picks the plate a label is drawn on, judging contrast lazily and caching the verdict.
 */
#include "engine/Text.h"

namespace engine {

void Text::KeepLegibleOn(const LegibleGround& ground) {
    legible_ = ground;
    // A new ground makes the old verdict stale even if the colour stays.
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

}  // namespace engine
