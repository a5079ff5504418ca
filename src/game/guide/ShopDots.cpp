/*
 * Walks the shop panel's entries and matches each draw button's dot to whether a draw waits.
 */
#include "game/guide/ShopDots.h"

#include "game/config/UserConfig.h"
#include "game/guide/DotRules.h"
#include "game/panel/panel1/ShopPanel.h"

void ShopDots::Refresh() {
    UserConfig& profile = UserConfig::Instance();
    for (ShopPrefab* entry : panel->Entries()) {
        engine::GameObject* dot = entry->buy_Btn->gameObject().Find(DotRules::DOT);
        // An entry without a shop config counts as having no draw waiting.
        const bool on = entry->GetShopConfig() && DotRules::DrawWaits(profile, *entry->GetShopConfig());
        if (dot && dot->activeSelf() != on) dot->SetActive(on);
    }
}
