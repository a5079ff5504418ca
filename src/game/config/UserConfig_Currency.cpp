// The profile's currency and experience: gold and diamond rewards and prices, the idle income
// tick, experience for the character and the spirit in use, and the player's total attack.
#include <string>

#include "engine/Mathf.h"
#include "game/guide/ProfileRevision.h"
#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/panel/panel1/SpiritPanel.h"
#include "game/panel/panel1/UpPanel.h"

namespace {

void ShowMessage(std::string text) {
    if (PoolManager* pool = PoolManager::Instance()) pool->OutMsg(std::move(text));
}

void ShowGold(int64_t gold) {
    ProfileRevision::Bump();
    if (UpPanel* bar = UpPanel::Instance()) bar->Update_Gold(gold);
}

void ShowDiamond(int64_t diamond) {
    ProfileRevision::Bump();
    if (UpPanel* bar = UpPanel::Instance()) bar->Update_Diamond(diamond);
}

// The attack an item in use adds, or 0 when none is in use.
template <class T>
int32_t AttackOf(const std::shared_ptr<T>& item) {
    return item ? item->GetAggressivity() : 0;
}

}  // namespace

void UserConfig::Gold_UpdateMsg(int32_t amount) {
    userinfo->gold += amount;
    ShowGold(userinfo->gold);
    if (amount > 0) ShowMessage("金币+" + std::to_string(amount));
}

void UserConfig::GoldUpdate(int64_t amount) {
    userinfo->gold += amount;
    ShowGold(userinfo->gold);
}

void UserConfig::Gold_Update() {
    userinfo->gold += 1;
    ShowGold(userinfo->gold);
}

void UserConfig::Diamond_Update(int32_t amount) {
    userinfo->diamond += amount;
    ShowDiamond(userinfo->diamond);
    if (amount > 0) ShowMessage("钻石+" + std::to_string(amount));
}

void UserConfig::Role_AddEp(int32_t epamount) {
    ProfileRevision::Bump();
    userinfo->roleconfig->AddEp(epamount);
    if (const std::shared_ptr<SpiritConfig>& spirit = userinfo->spiritconfig) {
        const int32_t grade = spirit->grade;
        spirit->AddEp(epamount);
        if (SpiritPanel* list = SpiritPanel::Find(); list && spirit->grade != grade) list->RefreshSpiritPrefab(spirit);
    }
}

void UserConfig::Role_AddEpMsg(int32_t epamount) {
    Role_AddEp(epamount);
    ShowMessage("经验+" + std::to_string(epamount));
}

int32_t UserConfig::Aggressivity() const {
    // 32-bit sum (wrapping), then the sect's percentage as a single-precision factor.
    const int32_t sum = AttackOf(userinfo->equipmentconfig) + AttackOf(userinfo->skillconfig) +
                        AttackOf(userinfo->magicconfig) + AttackOf(userinfo->spiritconfig) +
                        userinfo->roleconfig->GetAggressivity();
    const SectConfig& sect = *userinfo->sectconfig;
    const float factor = static_cast<float>(sect.grade * sect.temp) / 100.0f + 1.0f;
    return engine::Mathf::SaturatingInt32(factor * static_cast<float>(sum));
}
