#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/PropConfig.h"

// One prop of the bag's prop list: its name and how many are held; a tap opens the prop's detail
// panel. PropPanel makes one per prop.
class PropPrefab : public engine::Behaviour {
public:
    const std::shared_ptr<PropConfig>& GetPropConfig() const { return propConfig; }
    // Keeps the profile's record itself and redraws both labels from it.
    void SetPropConfig(std::shared_ptr<PropConfig> prop);

    void Awake() override;

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::Text* amount_Txt = nullptr;
    engine::Button* t_Btn = nullptr;

private:
    std::shared_ptr<PropConfig> propConfig;
};
