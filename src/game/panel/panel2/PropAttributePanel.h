#pragma once
#include <memory>

#include "game/config/PropConfig.h"
#include "game/panel/panel2/CountedItemPanel.h"

// The detail of one prop of the bag, with the way back to the bag's prop list. A prop entry of
// the bag opens it.
class PropAttributePanel : public CountedItemPanel<PropConfig, PanelType::PropAttribute, &BagPanel::propPanel> {
public:
    void SetPropConfig(std::shared_ptr<PropConfig> prop) { Fill(std::move(prop)); }
};
