#pragma once
#include <memory>
#include <string>

#include "game/config/DanConfig.h"
#include "game/panel/panel3/GoodsAmountPanel.h"

// How many pills of one kind to refine: each costs its gold and one of the sect's refinings of
// the day, and joins the pill list and the bag. A refining list entry shows it with its pill.
class DanAmountPanel : public GoodsAmountPanel {
public:
    PanelType panelType() const override { return PanelType::DanAmount; }

    const std::shared_ptr<DanConfig>& GetDanConfig() const { return danConfig; }
    // Keeps the pill table's record and shows its name.
    void SetDanConfig(std::shared_ptr<DanConfig> dan);

protected:
    const std::optional<std::string>& GoodsName() const override { return danConfig->name; }
    int32_t GoodsPrice() const override { return danConfig->gold; }
    // No more than the sect's refinings left today ("炼丹次数不足").
    bool CountAllowed(int32_t count) const override;
    void Deliver(int32_t count) override;
    // Spends the refinings and redraws the refining list's count.
    void AfterPayment(int32_t count) override;
    void Back() override;

private:
    std::shared_ptr<DanConfig> danConfig;
};
