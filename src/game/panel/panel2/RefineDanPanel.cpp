/*
 * Builds the refining list from the pill table, then writes the sect's refining count, which
 * UpdateRefineAmount can redraw alone.
 */
#include "game/panel/panel2/RefineDanPanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"

void RefineDanPanel::Init() {
    ListPanel::Init(JsonManager::Instance().DanConfigs());
    UpdateRefineAmount();
}

void RefineDanPanel::UpdateRefineAmount() {
    refineamount_Txt->text = "炼丹次数:" + std::to_string(UserConfig::Instance().GetSectConfig()->refineamount);
}
