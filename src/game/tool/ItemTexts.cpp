/*
 * Builds the wording and colours that item entries share, from ConstValue's colour table and the
 * player's profile. TintSeal takes its fill from GradeColor, which does the range check, and
 * passes that fill to InkOn for the character's colour.
 */
#include "game/tool/ItemTexts.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/config/UserConfig.h"
#include "game/tool/ConstValue.h"

std::optional<engine::Color> ItemTexts::GradeColor(int32_t grade) {
    const auto& colors = ConstValue::Colors();
    // Grades 0 to 9 index the table; -1 or 10 gives no colour instead of a read outside the array.
    if (grade < 0 || grade >= static_cast<int32_t>(colors.size())) return std::nullopt;
    return colors[grade];
}

void ItemTexts::TintSeal(engine::GameObject* seal, int32_t grade) {
    const auto color = GradeColor(grade);
    if (!seal || !color) return;
    seal->GetComponent<engine::Image>()->color = *color;
    seal->GetComponent<engine::Text>()->color = InkOn(*color);
}

engine::Color ItemTexts::InkOn(const engine::Color& fill) {
    // Relative luminance of the fill: dark characters on light fills, light ones on dark.
    const float luminance = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
    // Pure green weighs 0.7152 and gets black; pure red weighs 0.2126 and gets white.
    return luminance > 0.45f ? engine::Color::Black() : engine::Color::White();
}

std::string ItemTexts::Needs(int32_t copies, const std::string& stone, const std::string& action) {
    // A null stack is shown as 0 held.
    const std::shared_ptr<PropConfig> held = UserConfig::Instance().Prop_Find(stone);
    return "升级需" + std::to_string(ConstValue::UPGRADE_AMOUNT) + "件（持有" + std::to_string(copies) + "） · " +
           action + "消耗" + stone + "（持有" + std::to_string(held ? held->amount : 0) + "）";
}

std::string ItemTexts::About(const std::optional<std::string>& introduce) {
    return introduce && !introduce->empty() ? *introduce : "此物来历不明，尚无记载";
}
