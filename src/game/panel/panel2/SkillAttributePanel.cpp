/*
 * Shows one technique record and runs the player's actions on it. SetSkillConfig stores the shared
 * record and draws the labels, and must come before a button is pressed. Using and training go
 * through the profile; raising a star changes the record here and draws it again. Training stops
 * at full proficiency, which is where raising a star begins.
 */
#include "game/panel/panel2/SkillAttributePanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "game/tool/OneToSpend.h"
#include "game/tool/Refuse.h"

namespace {

// The last star a technique can reach.
constexpr SkillQuality MAX_STAR = SkillQuality::九星;

}  // namespace

void SkillAttributePanel::SetSkillConfig(std::shared_ptr<SkillConfig> skill) {
    skillConfig = std::move(skill);
    const SkillConfig& shown = *skillConfig;
    name_Txt->text = shown.name.value_or("");
    ItemTexts::TintSeal(seal, static_cast<int32_t>(shown.type));
    skilled_Txt->text = "熟练度:" + std::to_string(shown.skilled);
    amount_Txt->text = ItemTexts::Amount(shown.amount);
    // `type` is the tier here and `quality` holds the stars, whereas a weapon's tier is its
    // `quality`.
    type_Txt->text = ItemTexts::Quality(DisplayName(shown.type));
    // Despite its name this label carries the attack; the description goes to about_Txt.
    introduce_Txt->text = ItemTexts::Damage(shown.GetAggressivity());
    star_Txt->text = "星级:" + DisplayName(shown.quality);
    equip_Txt->text = ItemTexts::WornState(shown.isepuipment);
    about_Txt->text = ItemTexts::About(shown.introduce);
    needs_Txt->text = ItemTexts::Needs(shown.amount, ConstValue::UPSTARSTONE_PROP, "升星");
}

void SkillAttributePanel::Awake() {
    equip_Btn->AddListener([this] { OnEquip(); });
    up_Btn->AddListener([this] { OnUpGrade(); });
    upstar_Btn->AddListener([this] { OnUpStar(); });
    // OnCancel is static, so its address serves as the listener without capturing the panel.
    cancel_Btn->AddListener(&SkillAttributePanel::OnCancel);
}

void SkillAttributePanel::OnEquip() {
    UserConfig& profile = UserConfig::Instance();
    if (skillConfig == profile.GetSkillConfig()) return Refuse(ConstValue::EQUIP_ALREADY_MSG);
    profile.Skill_Equip(skillConfig);
    // Reads the flag back after Skill_Equip instead of assuming the outcome, and redraws this one
    // label.
    equip_Txt->text = skillConfig->isepuipment ? ConstValue::EQUIP_ALREADY_MSG : EQUIP_TEXT;
}

void SkillAttributePanel::OnUpGrade() {
    if (skillConfig->amount < ConstValue::UPGRADE_AMOUNT) return Refuse(ConstValue::AMOUNT_NOT_ENOUGH);
    if (skillConfig->skilled == skillConfig->maxskilled) return Refuse(ConstValue::MAX_GRADE_MSG);
    UserConfig::Instance().Skill_UpGrade(skillConfig);
}

void SkillAttributePanel::OnUpStar() {
    // With maxskilled at 100, a technique at 99 is refused here and one at 100 goes on. The star
    // cap is tested next, before the stone, so neither refusal costs one.
    if (skillConfig->skilled < skillConfig->maxskilled) return Refuse(ConstValue::SKILLED_NOTENOUGH_MSG);
    if (skillConfig->quality == MAX_STAR) return Refuse(MAX_STAR_MSG);
    const OneToSpend stone = OneToSpend::Stone(ConstValue::UPSTARSTONE_PROP);
    if (!stone) return;
    stone.Spend();
    skillConfig->UpStar();
    SetSkillConfig(skillConfig);
}

// The technique panel goes back to the bag as it was; the list shown there stays.
void SkillAttributePanel::OnCancel() { UIManager::Instance()->ShowPanel(PanelType::Bag); }
