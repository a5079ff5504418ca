/*
 * Shows one weapon record and runs the player's actions on it. SetEquipmentConfig stores the
 * shared record and draws the labels; the button handlers wired in Awake then work on that same
 * record, so it has to be set before a button is pressed. Wearing and upgrading go through the
 * profile, while strengthening changes the record here and draws it again.
 */
#include "game/panel/panel2/EquipmentAttributePanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/BagPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "game/tool/OneToSpend.h"
#include "game/tool/Refuse.h"

// Reads through the member, since `equipment` is empty after the move. The record must not be
// null.
void EquipmentAttributePanel::SetEquipmentConfig(std::shared_ptr<EquipmentConfig> equipment) {
    equipmentConfig = std::move(equipment);
    const EquipmentConfig& shown = *equipmentConfig;
    name_Txt->text = shown.name.value_or("");
    ItemTexts::TintSeal(seal, static_cast<int32_t>(shown.quality));
    grade_Txt->text = "等级:lv" + std::to_string(shown.grade);
    amount_Txt->text = ItemTexts::Amount(shown.amount);
    type_Txt->text = ItemTexts::Quality(DisplayName(shown.quality));
    strengthgrade_Txt->text = "强化等级:" + std::to_string(shown.strengthgrade);
    aggressivity_Txt->text = ItemTexts::Damage(shown.GetAggressivity());
    equip_Txt->text = ItemTexts::WornState(shown.isequip);
    about_Txt->text = ItemTexts::About(shown.introduce);
    needs_Txt->text = ItemTexts::Needs(shown.amount, ConstValue::STRENGTHSTONE_PROP, "强化");
}

void EquipmentAttributePanel::Awake() {
    equip_Btn->AddListener([this] { OnEquip(); });
    up_Btn->AddListener([this] { OnUpGrade(); });
    strengthen_Btn->AddListener([this] { OnStrengthen(); });
    cancel_Btn->AddListener([this] { OnCancel(); });
}

void EquipmentAttributePanel::OnEquip() {
    UserConfig& profile = UserConfig::Instance();
    // Compares pointers, not contents: a second record with equal fields is not taken for the worn
    // one.
    if (equipmentConfig == profile.GetEquipmentConfig()) return Refuse(ConstValue::EQUIP_ALREADY_MSG);
    profile.Equipment_Equip(equipmentConfig);
    equip_Txt->text = ItemTexts::WornState(equipmentConfig->isequip);
}

// Copies are checked before the level, so a weapon at its top level with too few copies is refused
// for the copies.
void EquipmentAttributePanel::OnUpGrade() {
    if (equipmentConfig->amount < ConstValue::UPGRADE_AMOUNT) return Refuse(ConstValue::AMOUNT_NOT_ENOUGH);
    if (equipmentConfig->grade == equipmentConfig->maxgrade) return Refuse(ConstValue::MAX_GRADE_MSG);
    UserConfig::Instance().Equipment_UpGrade(equipmentConfig);
}

void EquipmentAttributePanel::OnStrengthen() {
    if (equipmentConfig->strengthgrade == equipmentConfig->maxstrengthgrade) return Refuse(ConstValue::MAX_GRADE_MSG);
    // Looked up after the cap check, so a weapon already at its limit costs no stone.
    const OneToSpend stone = OneToSpend::Stone(ConstValue::STRENGTHSTONE_PROP);
    if (!stone) return;
    stone.Spend();
    equipmentConfig->Strength();
    // Redraws last, so that the labels show the record after Strength.
    SetEquipmentConfig(equipmentConfig);
}

void EquipmentAttributePanel::OnCancel() {
    UIManager::Instance()->ShowPanel<BagPanel>(PanelType::Bag).equipmentPanel->Show();
}
