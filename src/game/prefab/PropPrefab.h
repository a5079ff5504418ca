#pragma once
#include <memory>
#include <utility>

#include "game/config/PropConfig.h"
#include "game/prefab/StackEntry.h"

// One prop of the bag's prop list: its name and how many are held; a tap opens the prop's detail
// panel. PropPanel makes one per prop.
class PropPrefab : public StackEntry<PropConfig> {
public:
    const std::shared_ptr<PropConfig>& GetPropConfig() const { return record(); }
    // Keeps the profile's record itself and redraws both labels from it.
    void SetPropConfig(std::shared_ptr<PropConfig> prop) { SetRecord(std::move(prop)); }

private:
    void OpenDetail(const std::shared_ptr<PropConfig>& prop) override;
};
