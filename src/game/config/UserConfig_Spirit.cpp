// The profile's spirits: deploying one, a spirit won in the shop and a spirit bought for
// diamonds; the spirit list follows each change.
#include <memory>
#include <stdexcept>

#include "engine/Random.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/manager/PoolManager.h"
#include "game/panel/panel1/SpiritPanel.h"

namespace {

void RefreshEntry(const std::shared_ptr<SpiritConfig>& spirit) {
    if (SpiritPanel* list = SpiritPanel::Find()) list->RefreshSpiritPrefab(spirit);
}

void AddEntry(const std::shared_ptr<SpiritConfig>& spirit) {
    if (SpiritPanel* list = SpiritPanel::Find()) list->AddSpiritPrefab(spirit);
}

}  // namespace

// Swaps the deployed spirit and refreshes both entries. The old flag is cleared before the new one
// is set, so passing the spirit already in use still leaves it flagged.
void UserConfig::Spirit_Equip(const std::shared_ptr<SpiritConfig>& spiritConfig) {
    if (const std::shared_ptr<SpiritConfig> previous = userinfo->spiritconfig) {
        previous->isequip = false;
        RefreshEntry(previous);
    }
    spiritConfig->isequip = true;
    userinfo->spiritconfig = spiritConfig;
    RefreshEntry(spiritConfig);
}

void UserConfig::Spirit_UpdateAmount(const std::shared_ptr<SpiritConfig>& spirit) {
    // The list gets an object of its own, so UpdateQualification changes the copy and leaves the
    // record passed in as it was.
    auto copy = std::make_shared<SpiritConfig>(*spirit);
    copy->UpdateQualification();
    userinfo->spirit_List.push_back(copy);
    AddEntry(copy);
    // A spirit without a name gives the bare text "+1".
    if (PoolManager* pool = PoolManager::Instance()) pool->OutMsg(spirit->name.value_or("") + "+1");
}

void UserConfig::Spirit_Buy() {
    const auto& spirits = JsonManager::Instance().SpiritConfigs();
    // Checked before the payment, so an empty table costs no diamonds.
    if (spirits.empty()) throw std::runtime_error("精灵表为空");
    // Range must exclude its upper bound: with 5 spirits the valid indices are 0 to 4.
    const SpiritConfig& bought = *spirits[engine::Random::Range(0, static_cast<int32_t>(spirits.size()))];
    Diamond_Update(-SPIRIT_PRICE);
    auto copy = std::make_shared<SpiritConfig>(bought);
    userinfo->spirit_List.push_back(copy);
    AddEntry(copy);
}
