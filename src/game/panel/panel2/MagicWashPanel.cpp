/*
 * Shows one artefact's growth and range and re-rolls the growth on request. SetMagicConfig must
 * supply the artefact before Wash runs, since Wash works on the stored record.
 */
#include "game/panel/panel2/MagicWashPanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/MagicPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/OneToSpend.h"

void MagicWashPanel::Awake() {
    wash_Btn->AddListener([this] { Wash(); });
    back_Btn->AddListener([] { UIManager::Instance()->ShowPanel(PanelType::Magic); });
}

void MagicWashPanel::SetMagicConfig(std::shared_ptr<MagicConfig> magic) {
    magicConfig = std::move(magic);
    name_Txt->text = magicConfig->name.value_or("");
    grow_Txt->text = "当前成长:" + std::to_string(magicConfig->grow);
    introduce_Txt->text =
        "浮动:" + std::to_string(magicConfig->minrange) + "--" + std::to_string(magicConfig->maxrange);
}

void MagicWashPanel::Wash() {
    // Only tests for a stone; this method makes no Spend call itself.
    if (!OneToSpend::Stone(ConstValue::WASHSTONE_PROP)) return;
    UserConfig::Instance().Magic_Wash(magicConfig);
    // Both redraws follow Magic_Wash, so they read the record after the re-roll.
    SetMagicConfig(magicConfig);
    UIManager::Instance()->GetPanel<MagicPanel>(PanelType::Magic).Refresh();
}
