/*
 * Browses the profile's artefacts and runs the actions on them. Awake keeps a pointer to the
 * profile's own list, and index walks that list for the last and next buttons. UpGrade, Equip and
 * Wash check first, let the profile make the change, then call Refresh, which redraws both the
 * artefact on show and the entries. Refresh reads the list pointer, so it needs Awake to have run.
 */
#include "game/panel/panel1/MagicPanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/panel/panel1/MagicListPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/OneToSpend.h"
#include "game/tool/ItemTexts.h"
#include "game/tool/PurchaseCheck.h"

void MagicPanel::Awake() {
    list = &UserConfig::Instance().MagicList();
    magicListPanel->Init(*list);
    if (!list->empty()) SetMagicConfig(list->front());
    // The handlers read magicConfig when pressed, so they act on the artefact shown at that
    // moment.
    up_Btn->AddListener([this] { UpGrade(magicConfig); });
    equip_Btn->AddListener([this] { Equip(magicConfig); });
    wash_Btn->AddListener([this] { Wash(); });
    last_Btn->AddListener([this] { Last(); });
    next_Btn->AddListener([this] { Next(); });
}

void MagicPanel::SetMagicConfig(std::shared_ptr<MagicConfig> magic) {
    magicConfig = std::move(magic);
    // A sect level equal to the unlock level is enough: at 5 an artefact with unlockgrade 5 shows
    // its details.
    if (UserConfig::Instance().GetSectConfig()->grade < magicConfig->unlockgrade)
        ShowLocked();
    else
        ShowDetails();
}

void MagicPanel::Refresh() {
    if (magicConfig) SetMagicConfig(magicConfig);
    for (const std::shared_ptr<MagicConfig>& magic : *list) magicListPanel->RefreshMagicPrefab(magic);
}

void MagicPanel::ShowLocked() {
    root1->SetActive(false);
    root2->SetActive(true);
    unlock_Txt->text = "宗门等级:" + std::to_string(magicConfig->unlockgrade) + "解锁";
}

void MagicPanel::ShowDetails() {
    root1->SetActive(true);
    root2->SetActive(false);
    const MagicConfig& magic = *magicConfig;
    name_Txt->text = "法宝:" + magic.name.value_or("");
    aggressivity_Txt->text = "攻击:" + std::to_string(magic.GetAggressivity());
    range_Txt->text = "浮动:" + std::to_string(magic.minrange) + "~" + std::to_string(magic.maxrange);
    grow_Txt->text = "成长:" + std::to_string(magic.grow);
    grade_Txt->text = "等级:lv" + std::to_string(magic.grade);
    gold_Txt->text = "金币:" + std::to_string(magic.gold);
    equip_Txt->text = ItemTexts::WornState(magic.isequip);
}

void MagicPanel::Last() {
    if (index <= 0) return;
    index -= 1;
    SetMagicConfig((*list)[index]);
}

void MagicPanel::Next() {
    // The size is cast to a signed type to match index. With three artefacts index stops at 2, and
    // an empty list returns here too, since 1 >= 0.
    if (index + 1 >= static_cast<int32_t>(list->size())) return;
    index += 1;
    SetMagicConfig((*list)[index]);
}

// The artefact comes as a parameter because an entry may pass one that is not on show; Refresh
// then updates that entry as well.
void MagicPanel::UpGrade(const std::shared_ptr<MagicConfig>& magic) {
    // A save may hold no artefact at all: then none is shown and the actions have nothing to act on.
    if (!magic) return;
    if (!PurchaseCheck::LevelUp(magic->gold, magic->grade, magic->maxgrade)) return;
    UserConfig::Instance().Magic_UpGrade(magic);
    Refresh();
}

void MagicPanel::Equip(const std::shared_ptr<MagicConfig>& magic) {
    // An artefact already worn is left as it is, without a message.
    if (!magic || magic->isequip) return;
    UserConfig::Instance().Magic_Equip(magic);
    Refresh();
}

void MagicPanel::Wash() {
    // Tested before the stone, so that without an artefact no stone is asked for.
    if (!magicConfig) return;
    if (!OneToSpend::Stone(ConstValue::WASHSTONE_PROP, ConstValue::PROP_NOT_ENOUGH_MSG)) return;
    UserConfig::Instance().Magic_Wash(magicConfig);
    Refresh();
}
