#pragma once
#include <cstdint>
#include <memory>

#include "game/config/SpiritConfig.h"
#include "game/panel/panel3/PillFeedPanel.h"

// The spirit-feeding panel: feeds spirit-gathering pills to a spirit, each worth
// PillYield::SPIRIT_EP experience, levelling it up as far as the experience reaches. The spirit detail panel's feed button opens
// it; after a use the detail panel and the spirit's list entry show the spirit again.
class SpiritEpPanel : public PillFeedPanel {
public:
    PanelType panelType() const override { return PanelType::SpiritEp; }

    const std::shared_ptr<SpiritConfig>& GetSpiritConfig() const { return spiritConfig; }
    // Stores the profile's own record, shows its name and resets the preview to 0.
    void SetSpiritConfig(std::shared_ptr<SpiritConfig> spirit);

protected:
    const Feed& GetFeed() const override;
    void Gain(int64_t amount) override { spiritConfig->AddEp(amount); }
    void Return() override;
    // Back to the spirit list, not the detail panel.
    void Back() override;

private:
    std::shared_ptr<SpiritConfig> spiritConfig;
};
