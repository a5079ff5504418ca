/*
 * Hands the profile's shops to the list base to build the entries.
 */
#include "game/panel/panel1/ShopPanel.h"

#include "game/config/UserConfig.h"

void ShopPanel::Init() { ListPanel::Init(UserConfig::Instance().ShopList()); }
