/*
 * Hands the game's prop table to the list base to build the entries.
 */
#include "game/panel/panel1/SectShopPanel.h"

#include "game/manager/JsonManager.h"

void SectShopPanel::Init() { ListPanel::Init(JsonManager::Instance().PropConfigs()); }
