/*
 * Compares the contrast again on each Update, so the plate follows later changes of the label's
 * colour.
 */
#include "scene/LegibleBacking.h"

#include "scene/Theme.h"

void LegibleBacking::Update() {
    if (engine::Color::Contrast(label_.color, ground_) < Theme::kNameContrast)
        label_.plate = Theme::kNamePlate;
    else
        label_.plate.reset();
}
