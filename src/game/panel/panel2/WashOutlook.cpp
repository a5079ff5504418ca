/*
 * Each Refresh rewrites four labels from three sources: the artefact held by the wash panel, the
 * profile's stock of re-roll stones and the prop table's row for that stone.
 */
#include "game/panel/panel2/WashOutlook.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"

void WashOutlook::Refresh() {
    const MagicConfig* magic = panel->GetMagicConfig().get();
    // Until the panel holds an artefact, all four labels keep their earlier text.
    if (!magic) return;
    attack_Txt->text = "攻击:" + std::to_string(magic->GetAggressivity());
    growth_Txt->text = "每升一级攻击+" + std::to_string(magic->grow);
    const auto held = UserConfig::Instance().Prop_Find(ConstValue::WASHSTONE_PROP);
    // A profile without a stack of the stones shows 0颗.
    held_Txt->text = std::to_string(held ? held->amount : 0) + "颗";
    for (const auto& prop : JsonManager::Instance().PropConfigs())
        if (prop->name == ConstValue::WASHSTONE_PROP)
            price_Txt->text = "金币:" + std::to_string(prop->gold) + "，宗门" + std::to_string(prop->grade) + "级可购";
}
