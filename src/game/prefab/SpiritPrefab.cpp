#include "game/prefab/SpiritPrefab.h"

#include <string>

#include "game/manager/UIManager.h"
#include "game/panel/panel2/SpiritAttributePanel.h"
#include "game/tool/ConstValue.h"

void SpiritPrefab::SetSpiritConfig(std::shared_ptr<SpiritConfig> spirit) {
    spiritConfig = std::move(spirit);
    name_Txt->text = spiritConfig->name.value_or("");
    const auto grade = static_cast<size_t>(spiritConfig->type);
    if (grade < ConstValue::Colors().size()) name_Txt->color = ConstValue::Colors()[grade];
    equip_Txt->text = spiritConfig->isequip ? SpiritAttributePanel::DEPLOYED : "";
    grade_Txt->text = "lv" + std::to_string(spiritConfig->grade);
}

void SpiritPrefab::Awake() {
    t_Btn->AddListener([this] { OpenDetail(); });
}

void SpiritPrefab::OpenDetail() {
    auto& detail = dynamic_cast<SpiritAttributePanel&>(UIManager::Instance()->ShowPanel(PanelType::SpiritAttribute));
    detail.SetSpiritConfig(spiritConfig);
}
