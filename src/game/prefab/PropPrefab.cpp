/*
 * Opens the prop attribute panel and gives it the entry's shared record, not a copy.
 */
#include "game/prefab/PropPrefab.h"

#include "game/manager/UIManager.h"
#include "game/panel/panel2/PropAttributePanel.h"

void PropPrefab::OpenDetail(const std::shared_ptr<PropConfig>& prop) {
    UIManager::Instance()->ShowPanel<PropAttributePanel>(PanelType::PropAttribute).SetPropConfig(prop);
}
