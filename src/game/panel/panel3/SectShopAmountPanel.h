#pragma once
#include <memory>

#include "game/config/PropConfig.h"
#include "game/panel/panel3/GoodsAmountPanel.h"

// How many of one prop to buy in the sect shop: each costs its gold and joins the prop list and
// the bag. A sect shop entry shows it with its prop.
class SectShopAmountPanel : public GoodsAmountPanel {
public:
    PanelType panelType() const override { return PanelType::SectShopAmount; }

    const std::shared_ptr<PropConfig>& GetPropConfig() const { return propConfig; }
    // Keeps the prop table's record and shows its name.
    void SetPropConfig(std::shared_ptr<PropConfig> prop);

protected:
    const std::optional<std::string>& GoodsName() const override { return propConfig->name; }
    int32_t GoodsPrice() const override { return propConfig->gold; }
    void Deliver(int32_t count) override;
    void Back() override;

private:
    std::shared_ptr<PropConfig> propConfig;
};
