/*
 * Gives the shared sale its prop, delivery and way back; the prop must be set before a count is
 * typed, since the price is read from it.
 */
#include "game/panel/panel3/SectShopAmountPanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"

void SectShopAmountPanel::SetPropConfig(std::shared_ptr<PropConfig> prop) {
    propConfig = std::move(prop);
    name_Txt->text = propConfig->name.value_or("");
}

void SectShopAmountPanel::Deliver(int32_t count) { UserConfig::Instance().Prop_Buy(propConfig, count); }

void SectShopAmountPanel::Back() { UIManager::Instance()->ShowPanel(PanelType::SectShop); }
