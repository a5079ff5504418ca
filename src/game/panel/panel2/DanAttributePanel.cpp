/*
 * Fills the pill detail's three labels from a record that it goes on sharing, and leads back to
 * the bag's pill list.
 */
#include "game/panel/panel2/DanAttributePanel.h"

#include "game/manager/UIManager.h"
#include "game/panel/panel1/BagPanel.h"
#include "game/tool/ItemTexts.h"

// `dan` must not be null; a missing name or introduction shows as empty text.
void DanAttributePanel::SetDanConfig(std::shared_ptr<DanConfig> dan) {
    danConfig = std::move(dan);
    name_Txt->text = danConfig->name.value_or("");
    amount_Txt->text = ItemTexts::Amount(danConfig->amount);
    introduce_Txt->text = danConfig->introduce.value_or("");
}

void DanAttributePanel::Awake() {
    cancel_Btn->AddListener([] { UIManager::Instance()->ShowPanel<BagPanel>(PanelType::Bag).danPanel->Show(); });
}
