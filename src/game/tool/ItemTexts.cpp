#include "game/tool/ItemTexts.h"

#include "game/tool/ConstValue.h"

std::optional<engine::Color> ItemTexts::GradeColor(int32_t grade) {
    const auto& colors = ConstValue::Colors();
    if (grade < 0 || grade >= static_cast<int32_t>(colors.size())) return std::nullopt;
    return colors[grade];
}
