/*
 * Shows one artefact as either a lock notice or its full details, depending on the character's
 * level, and wires its three buttons. Level-up and equip are forwarded to the artefact panel,
 * while the wash button opens its own panel on the same shared record.
 */
#include "game/prefab/MagicPrefab.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/MagicPanel.h"
#include "game/panel/panel2/MagicWashPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/ItemTexts.h"

namespace {
MagicPanel& Screen() { return UIManager::Instance()->GetPanel<MagicPanel>(PanelType::Magic); }
}  // namespace

void MagicPrefab::SetMagicConfig(std::shared_ptr<MagicConfig> magic) {
    magicConfig = std::move(magic);
    const MagicConfig& m = *magicConfig;
    // Reaching the level exactly unlocks: 10 against 10 goes on. A locked artefact returns here,
    // so its other labels and both roots stay as they were.
    if (UserConfig::Instance().Role()->grade < m.unlockgrade) {
        unlock_Txt->text = "lv" + std::to_string(m.unlockgrade) + "解锁";
        return;
    }
    name_Txt->text = m.name.value_or("");
    grade_Txt->text = "lv" + std::to_string(m.grade);
    grow_Txt->text = "成长:" + std::to_string(m.grow);
    introduce_Txt->text = ItemTexts::Damage(m.GetAggressivity());
    equip_Txt->text = m.isequip ? ConstValue::EQUIP_ALREADY_MSG : "配备";
    gold_Txt->text = "金币:" + std::to_string(m.gold);
    root1->SetActive(true);
    root2->SetActive(false);
}

void MagicPrefab::Awake() {
    // The handlers read magicConfig when pressed, so Awake may run before a record is set, but a
    // press may not.
    up_Btn->AddListener([this] { Screen().UpGrade(magicConfig); });
    equip_Btn->AddListener([this] { Screen().Equip(magicConfig); });
    wash_Btn->AddListener([this] { ShowWash(); });
}

void MagicPrefab::ShowWash() {
    auto& wash = UIManager::Instance()->ShowPanel<MagicWashPanel>(PanelType::MagicWash);
    wash.SetMagicConfig(magicConfig);
}
