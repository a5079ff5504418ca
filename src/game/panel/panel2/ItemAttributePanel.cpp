/*
 * Writes the labels that both kinds of item share and routes button presses to the derived panel
 * through virtual calls, while MayUpgrade and SpendStone give those panels their common refusals.
 */
#include "game/panel/panel2/ItemAttributePanel.h"

#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"
#include "game/tool/OneToSpend.h"
#include "game/tool/Refuse.h"

void ItemAttributePanel::Awake() {
    equip_Btn->AddListener([this] { OnEquip(); });
    up_Btn->AddListener([this] { OnUpGrade(); });
    ImproveButton()->AddListener([this] { OnImprove(); });
    cancel_Btn->AddListener([this] { OnCancel(); });
}

void ItemAttributePanel::ShowShared(const Shared& item) {
    name_Txt->text = item.name.value_or("");
    ItemTexts::TintSeal(seal, item.grade);
    amount_Txt->text = ItemTexts::Amount(item.amount);
    type_Txt->text = ItemTexts::Quality(item.quality);
    equip_Txt->text = ItemTexts::WornState(item.worn);
    about_Txt->text = ItemTexts::About(item.about);
    needs_Txt->text = ItemTexts::Needs(item.amount, item.stone, item.improvement);
}

bool ItemAttributePanel::MayUpgrade(int32_t amount, int32_t level, int32_t cap) {
    // Copies are tested before the cap, so an item that fails both tests is refused for its
    // copies.
    if (amount < ConstValue::UPGRADE_AMOUNT) return Refused(ConstValue::AMOUNT_NOT_ENOUGH);
    if (level == cap) return Refused(ConstValue::MAX_GRADE_MSG);
    return true;
}

bool ItemAttributePanel::SpendStone(const std::string& stone) {
    // The stone is looked up first and spent only when found. Callers must finish their own checks
    // before this, as a true result means it is gone.
    const OneToSpend found = OneToSpend::Stone(stone);
    if (!found) return false;
    found.Spend();
    return true;
}
