#include "game/panel/panel1/ChallengePanel.h"

#include <algorithm>

#include "game/config/UserConfig.h"
#include "game/prefab/ChallengePrefab.h"

void ChallengePanel::Init() {
    const auto& challenges = UserConfig::Instance().ChallengeList();
    if (challenges.empty()) {
        finish_Txt->SetActive(true);
        return;
    }
    const size_t shown = std::min(challenges.size(), ChallengeConfig::ON_SHOW);
    for (size_t i = 0; i < shown; ++i) AddPrefab(challenges[i]);
}

void ChallengePanel::AddPrefab(const std::shared_ptr<ChallengeConfig>& challengeConfig) {
    auto* entry = engine::Instantiate(obj, *content).GetComponent<ChallengePrefab>();
    prefab_list.push_back(entry);
    entry->SetChallengeConfig(challengeConfig);
}

void ChallengePanel::RefreshPrefab(const std::shared_ptr<ChallengeConfig>& challengeConfig) {
    const auto entry = EntryOf(challengeConfig);
    if (entry != prefab_list.end()) (*entry)->SetChallengeConfig(challengeConfig);
}

void ChallengePanel::DestroyPrefab(const std::shared_ptr<ChallengeConfig>& challengeConfig) {
    const auto entry = EntryOf(challengeConfig);
    if (entry == prefab_list.end()) return;
    engine::GameObject& object = (*entry)->gameObject();
    prefab_list.erase(entry);
    engine::Destroy(object);
    if (prefab_list.empty()) finish_Txt->SetActive(true);
}

std::vector<ChallengePrefab*>::iterator ChallengePanel::EntryOf(
    const std::shared_ptr<ChallengeConfig>& challengeConfig) {
    return std::find_if(prefab_list.begin(), prefab_list.end(), [&](const ChallengePrefab* entry) {
        return entry->GetChallengeConfig() == challengeConfig;
    });
}
