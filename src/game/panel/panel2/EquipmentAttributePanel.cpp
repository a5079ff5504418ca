/*
 * Fills the weapon detail from one shared record and turns button presses into changes to that
 * record or to the profile. SetEquipmentConfig must have run with a non-null record before the
 * player equips, upgrades or strengthens, since those actions read the stored pointer. Each of
 * them tests its conditions first and refuses with a message before anything is changed.
 */
#include "game/panel/panel2/EquipmentAttributePanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/BagPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "game/tool/Refuse.h"

void EquipmentAttributePanel::SetEquipmentConfig(std::shared_ptr<EquipmentConfig> equipment) {
    equipmentConfig = std::move(equipment);
    const EquipmentConfig& shown = *equipmentConfig;
    ShowShared({shown.name, static_cast<int32_t>(shown.quality), DisplayName(shown.quality), shown.amount,
                shown.isequip, shown.introduce, ConstValue::STRENGTHSTONE_PROP, "强化"});
    grade_Txt->text = "等级:lv" + std::to_string(shown.grade);
    strengthgrade_Txt->text = "强化等级:" + std::to_string(shown.strengthgrade);
    aggressivity_Txt->text = ItemTexts::Damage(shown.GetAggressivity());
}

void EquipmentAttributePanel::OnEquip() {
    UserConfig& profile = UserConfig::Instance();
    // Compares pointers, so what is refused is the very record the profile wears, not another one
    // with equal fields.
    if (equipmentConfig == profile.GetEquipmentConfig()) return Refuse(ConstValue::EQUIP_ALREADY_MSG);
    profile.Equipment_Equip(equipmentConfig);
    equip_Txt->text = ItemTexts::WornState(equipmentConfig->isequip);
}

void EquipmentAttributePanel::OnUpGrade() {
    if (!MayUpgrade(equipmentConfig->amount, equipmentConfig->grade, equipmentConfig->maxgrade)) return;
    UserConfig::Instance().Equipment_UpGrade(equipmentConfig);
}

void EquipmentAttributePanel::OnImprove() {
    // The cap is tested before the stone is taken, so a weapon at its highest strengthening costs
    // none.
    if (equipmentConfig->strengthgrade == equipmentConfig->maxstrengthgrade) return Refuse(ConstValue::MAX_GRADE_MSG);
    if (!SpendStone(ConstValue::STRENGTHSTONE_PROP)) return;
    equipmentConfig->Strength();
    SetEquipmentConfig(equipmentConfig);
}

void EquipmentAttributePanel::OnCancel() {
    UIManager::Instance()->ShowPanel<BagPanel>(PanelType::Bag).equipmentPanel->Show();
}
