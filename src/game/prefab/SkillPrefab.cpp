#include "game/prefab/SkillPrefab.h"

#include <string>

#include "game/manager/UIManager.h"
#include "game/panel/panel2/SkillAttributePanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"

void SkillPrefab::SetSkillConfig(std::shared_ptr<SkillConfig> skill) {
    skillConfig = std::move(skill);
    name_Txt->text = skillConfig->name.value_or("");
    equip_Txt->text = skillConfig->isepuipment ? ConstValue::EQUIP_ALREADY_MSG : "";
    grade_Txt->text = "熟练度" + std::to_string(skillConfig->skilled);
    // Coloured by the technique's tier, not by its stars.
    if (const auto color = ItemTexts::GradeColor(static_cast<int32_t>(skillConfig->type))) name_Txt->color = *color;
    ItemTexts::TintSeal(seal, static_cast<int32_t>(skillConfig->type));
}

void SkillPrefab::Awake() {
    t_Btn->AddListener([this] {
        UIManager::Instance()->ShowPanel<SkillAttributePanel>(PanelType::SkillAttribute).SetSkillConfig(skillConfig);
    });
}
