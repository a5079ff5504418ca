/*
 * Passes the tapped entry's own pill record to the detail panel it shows.
 */
#include "game/prefab/DanPrefab.h"

#include "game/manager/UIManager.h"
#include "game/panel/panel2/DanAttributePanel.h"

void DanPrefab::OpenDetail(const std::shared_ptr<DanConfig>& dan) {
    UIManager::Instance()->ShowPanel<DanAttributePanel>(PanelType::DanAttribute).SetDanConfig(dan);
}
