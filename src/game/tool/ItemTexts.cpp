#include "game/tool/ItemTexts.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/tool/ConstValue.h"

std::optional<engine::Color> ItemTexts::GradeColor(int32_t grade) {
    const auto& colors = ConstValue::Colors();
    if (grade < 0 || grade >= static_cast<int32_t>(colors.size())) return std::nullopt;
    return colors[grade];
}

void ItemTexts::TintSeal(engine::GameObject* seal, int32_t grade) {
    const auto color = GradeColor(grade);
    if (!seal || !color) return;
    seal->GetComponent<engine::Image>()->color = *color;
    // Relative luminance of the fill: dark characters on light seals, light ones on dark.
    const float luminance = 0.2126f * color->r + 0.7152f * color->g + 0.0722f * color->b;
    seal->GetComponent<engine::Text>()->color = luminance > 0.45f ? engine::Color::Black() : engine::Color::White();
}
