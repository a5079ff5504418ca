/*
 * Shows one technique and applies equipping, upgrading and star raising to the shared record,
 * which must be set before those buttons are used. Upgrading and star raising meet at the mastery
 * cap: below it only the upgrade can pass, at it only the star can. After a star is raised the
 * record is set again so that its labels are redrawn.
 */
#include "game/panel/panel2/SkillAttributePanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "game/tool/Refuse.h"

namespace {

// The last star a technique can reach.
constexpr SkillQuality MAX_STAR = SkillQuality::九星;

}  // namespace

void SkillAttributePanel::SetSkillConfig(std::shared_ptr<SkillConfig> skill) {
    skillConfig = std::move(skill);
    const SkillConfig& shown = *skillConfig;
    // The type fills both the grade and the quality slot, because this record's quality field
    // holds the stars shown below.
    ShowShared({shown.name, static_cast<int32_t>(shown.type), DisplayName(shown.type), shown.amount, shown.isepuipment,
                shown.introduce, ConstValue::UPSTARSTONE_PROP, "升星"});
    skilled_Txt->text = "熟练度:" + std::to_string(shown.skilled);
    introduce_Txt->text = ItemTexts::Damage(shown.GetAggressivity());
    star_Txt->text = "星级:" + DisplayName(shown.quality);
}

void SkillAttributePanel::OnEquip() {
    UserConfig& profile = UserConfig::Instance();
    if (skillConfig == profile.GetSkillConfig()) return Refuse(ConstValue::EQUIP_ALREADY_MSG);
    profile.Skill_Equip(skillConfig);
    equip_Txt->text = skillConfig->isepuipment ? ConstValue::EQUIP_ALREADY_MSG : EQUIP_TEXT;
}

void SkillAttributePanel::OnUpGrade() {
    if (!MayUpgrade(skillConfig->amount, skillConfig->skilled, skillConfig->maxskilled)) return;
    UserConfig::Instance().Skill_UpGrade(skillConfig);
}

void SkillAttributePanel::OnImprove() {
    // With mastery at 80 of 100 it refuses; at 100 it goes on to the star cap and then the stone,
    // so neither refusal costs a stone.
    if (skillConfig->skilled < skillConfig->maxskilled) return Refuse(ConstValue::SKILLED_NOTENOUGH_MSG);
    if (skillConfig->quality == MAX_STAR) return Refuse(MAX_STAR_MSG);
    if (!SpendStone(ConstValue::UPSTARSTONE_PROP)) return;
    skillConfig->UpStar();
    SetSkillConfig(skillConfig);
}

void SkillAttributePanel::OnCancel() { UIManager::Instance()->ShowPanel(PanelType::Bag); }
