#pragma once
#include <memory>
#include <utility>

#include "game/config/DanConfig.h"
#include "game/prefab/StackEntry.h"

// One kind of pill in the bag's pill list: its name and how many are held; a tap opens the pill's
// detail panel. DanPanel makes one per pill record.
class DanPrefab : public StackEntry<DanConfig> {
public:
    const std::shared_ptr<DanConfig>& GetDanConfig() const { return record(); }
    // Keeps the profile's record itself and redraws both labels from it.
    void SetDanConfig(std::shared_ptr<DanConfig> dan) { SetRecord(std::move(dan)); }

private:
    void OpenDetail(const std::shared_ptr<DanConfig>& dan) override;
};
