/*
 * Fills the prop detail's three labels from a record that it goes on sharing, and leads back to
 * the bag's prop list.
 */
#include "game/panel/panel2/PropAttributePanel.h"

#include "game/manager/UIManager.h"
#include "game/panel/panel1/BagPanel.h"
#include "game/tool/ItemTexts.h"

// `prop` must not be null; a missing name or introduction shows as empty text.
void PropAttributePanel::SetPropConfig(std::shared_ptr<PropConfig> prop) {
    propConfig = std::move(prop);
    name_Txt->text = propConfig->name.value_or("");
    amount_Txt->text = ItemTexts::Amount(propConfig->amount);
    introduce_Txt->text = propConfig->introduce.value_or("");
}

void PropAttributePanel::Awake() {
    cancel_Btn->AddListener([] { UIManager::Instance()->ShowPanel<BagPanel>(PanelType::Bag).propPanel->Show(); });
}
