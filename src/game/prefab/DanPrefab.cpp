#include "game/prefab/DanPrefab.h"

#include "game/manager/UIManager.h"
#include "game/panel/panel2/DanAttributePanel.h"
#include "game/tool/ItemTexts.h"

void DanPrefab::SetDanConfig(std::shared_ptr<DanConfig> dan) {
    danConfig = std::move(dan);
    name_Txt->text = danConfig->name.value_or("");
    amount_Txt->text = ItemTexts::Amount(danConfig->amount);
}

void DanPrefab::Awake() {
    t_Btn->AddListener([this] {
        UIManager::Instance()->ShowPanel<DanAttributePanel>(PanelType::DanAttribute).SetDanConfig(danConfig);
    });
}
