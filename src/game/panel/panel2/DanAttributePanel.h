#pragma once
#include <memory>

#include "game/config/DanConfig.h"
#include "game/panel/panel2/CountedItemPanel.h"

// The detail of one kind of pill of the bag, with the way back to the bag's pill list. A pill
// entry of the bag opens it.
class DanAttributePanel : public CountedItemPanel<DanConfig, PanelType::DanAttribute, &BagPanel::danPanel> {
public:
    const std::shared_ptr<DanConfig>& GetDanConfig() const { return record; }
    void SetDanConfig(std::shared_ptr<DanConfig> dan) { Fill(std::move(dan)); }
};
