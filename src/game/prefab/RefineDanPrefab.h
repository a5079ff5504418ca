#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/DanConfig.h"

// One pill of the refining list: its name, the gold one costs and the sect level it needs, and the
// button that opens the refining amount panel. RefineDanPanel makes one per pill of the table.
class RefineDanPrefab : public engine::Behaviour {
public:
    const std::shared_ptr<DanConfig>& GetDanConfig() const { return danConfig; }
    // Keeps the pill table's record and fills the three labels from it.
    void SetDanConfig(std::shared_ptr<DanConfig> dan);

    void Awake() override;

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::Text* gold_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Button* refine_Btn = nullptr;

private:
    // The gold for one pill, the sect level, a refining left today; then the amount panel.
    void Refine();

    std::shared_ptr<DanConfig> danConfig;
};
