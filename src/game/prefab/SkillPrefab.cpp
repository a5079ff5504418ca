/*
 * Feeds a technique's in-use mark, proficiency and tier to DrawUse, and passes its shared record
 * to the attribute panel.
 */
#include "game/prefab/SkillPrefab.h"

#include <string>

#include "game/manager/UIManager.h"
#include "game/panel/panel2/SkillAttributePanel.h"
#include "game/tool/ConstValue.h"

// Coloured by the technique's tier, not by its stars.
void SkillPrefab::Draw(const SkillConfig& skill) {
    DrawUse(skill.isepuipment ? ConstValue::EQUIP_ALREADY_MSG : "", "熟练度" + std::to_string(skill.skilled),
            static_cast<int32_t>(skill.type));
}

void SkillPrefab::OpenDetail(const std::shared_ptr<SkillConfig>& skill) {
    // ShowPanel comes first because it returns the panel that takes the record.
    UIManager::Instance()->ShowPanel<SkillAttributePanel>(PanelType::SkillAttribute).SetSkillConfig(skill);
}
