#include "game/prefab/PropPrefab.h"

#include "game/manager/UIManager.h"
#include "game/panel/panel2/PropAttributePanel.h"
#include "game/tool/ItemTexts.h"

void PropPrefab::SetPropConfig(std::shared_ptr<PropConfig> prop) {
    propConfig = std::move(prop);
    name_Txt->text = propConfig->name.value_or("");
    amount_Txt->text = ItemTexts::Amount(propConfig->amount);
}

void PropPrefab::Awake() {
    t_Btn->AddListener([this] {
        UIManager::Instance()->ShowPanel<PropAttributePanel>(PanelType::PropAttribute).SetPropConfig(propConfig);
    });
}
