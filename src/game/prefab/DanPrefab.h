#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/DanConfig.h"

// One kind of pill in the bag's pill list: its name and how many are held; a tap opens the pill's
// detail panel. DanPanel makes one per pill record.
class DanPrefab : public engine::Behaviour {
public:
    const std::shared_ptr<DanConfig>& GetDanConfig() const { return danConfig; }
    // Keeps the profile's record itself and redraws both labels from it.
    void SetDanConfig(std::shared_ptr<DanConfig> dan);

    void Awake() override;

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::Text* amount_Txt = nullptr;
    engine::Button* t_Btn = nullptr;

private:
    std::shared_ptr<DanConfig> danConfig;
};
