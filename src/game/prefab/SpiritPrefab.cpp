/*
 * Draws a spirit's entry from its record and passes that same shared record to the detail panel on
 * a tap.
 */
#include "game/prefab/SpiritPrefab.h"

#include <string>

#include "game/manager/UIManager.h"
#include "game/panel/panel2/SpiritAttributePanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"

void SpiritPrefab::SetSpiritConfig(std::shared_ptr<SpiritConfig> spirit) {
    spiritConfig = std::move(spirit);
    name_Txt->text = spiritConfig->name.value_or("");
    // When GradeColor gives no colour, the label keeps the one it has.
    if (const auto color = ItemTexts::GradeColor(static_cast<int32_t>(spiritConfig->type))) name_Txt->color = *color;
    ItemTexts::TintSeal(seal, static_cast<int32_t>(spiritConfig->type));
    // Written in both cases, so a redraw clears the mark once the spirit is no longer deployed.
    equip_Txt->text = spiritConfig->isequip ? ConstValue::SPIRIT_DEPLOYED : "";
    grade_Txt->text = "lv" + std::to_string(spiritConfig->grade);
}

void SpiritPrefab::Awake() {
    t_Btn->AddListener([this] { OpenDetail(); });
}

void SpiritPrefab::OpenDetail() {
    auto& detail = UIManager::Instance()->ShowPanel<SpiritAttributePanel>(PanelType::SpiritAttribute);
    detail.SetSpiritConfig(spiritConfig);
}
