/*
 * Shows the odds text of one gacha shop and leads back to the shop screen.
 */
#include "game/panel/panel2/ProbabilityPanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/manager/UIManager.h"
#include "game/tool/ShopOdds.h"

void ProbabilityPanel::Awake() {
    back_Btn->AddListener([] { UIManager::Instance()->ShowPanel(PanelType::Shop); });
}

void ProbabilityPanel::SetShopConfig(std::shared_ptr<ShopConfig> shop) {
    shopConfig = std::move(shop);
    name_Txt->text = DisplayName(shopConfig->name) + "概率";
    std::optional<std::string> introduce = ShopOdds::Introduce(*shopConfig);
    // The title has already changed here, so only the odds text stays as it was.
    if (!introduce) return;
    // Each '+' separates two lines: "a+b" is shown as "a" above "b".
    std::replace(introduce->begin(), introduce->end(), '+', '\n');
    introduce_Txt->text = *introduce;
}
