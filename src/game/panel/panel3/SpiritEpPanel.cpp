/*
 * Feeds pills to one shared spirit record through the common amount flow: once Gain has changed
 * the record, Return redraws it here, in the detail panel and in its list entry.
 */
#include "game/panel/panel3/SpiritEpPanel.h"

#include "game/manager/UIManager.h"
#include "game/panel/panel1/SpiritPanel.h"
#include "game/panel/panel2/SpiritAttributePanel.h"
#include "game/rules/PillYield.h"
#include "game/tool/ConstValue.h"

void SpiritEpPanel::SetSpiritConfig(std::shared_ptr<SpiritConfig> spirit) {
    spiritConfig = std::move(spirit);
    name_Txt->text = spiritConfig->name.value_or("");
    ShowPreview(0);
}

const PillFeedPanel::Feed& SpiritEpPanel::GetFeed() const {
    static const Feed feed{ConstValue::JULING_DAN, PillYield::SPIRIT_EP, EP_PREVIEW_TEXT, EP_GAINED_TEXT};
    return feed;
}

void SpiritEpPanel::Return() {
    // The pointer is copied into the parameter, so storing it again keeps the record and resets
    // the preview to 0.
    SetSpiritConfig(spiritConfig);
    UIManager::Instance()->ShowPanel<SpiritAttributePanel>(PanelType::SpiritAttribute).SetSpiritConfig(spiritConfig);
    SpiritPanel::Find()->RefreshSpiritPrefab(spiritConfig);
}

void SpiritEpPanel::Back() { UIManager::Instance()->ShowPanel(PanelType::Spirit); }
