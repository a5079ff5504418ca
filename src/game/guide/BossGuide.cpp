/*
 * Writes two lines on each boss row of the challenge panel: what beating the boss pays, and
 * whether the profile's present total attack reaches its life. The attack is read once per
 * refresh, so every row is judged against the same figure.
 */
#include "game/guide/BossGuide.h"

#include "engine/GameObject.h"
#include "game/config/UserConfig.h"
#include "game/guide/BossRowLook.h"
#include "game/panel/panel1/ChallengePanel.h"
#include "game/prefab/ChallengePrefab.h"

std::string BossGuide::RewardLine(const ChallengeConfig& boss) {
    return "奖励:金币" + std::to_string(boss.gold) + " 钻石" + std::to_string(boss.dimoand);
}

std::string BossGuide::VerdictLine(const ChallengeConfig& boss, int32_t attack) {
    const std::string damage = "你的伤害" + std::to_string(attack);
    if (attack >= boss.enemy.hp) return damage + ",可以取胜";
    // Subtracts in 64 bits, so a negative attack cannot overflow the gap; life 500 against attack
    // 380 reads 120.
    return damage + ",还差" + std::to_string(static_cast<int64_t>(boss.enemy.hp) - attack);
}

void BossGuide::Refresh() {
    const int32_t attack = UserConfig::Instance().Aggressivity();
    for (const auto& child : panel->content->children()) {
        auto* row = child->GetComponent<ChallengePrefab>();
        auto* look = child->GetComponent<BossRowLook>();
        if (!row || !look || !row->GetChallengeConfig()) continue;
        const ChallengeConfig& boss = *row->GetChallengeConfig();
        look->reward_Txt->text = RewardLine(boss);
        look->verdict_Txt->text = VerdictLine(boss, attack);
        look->verdict_Txt->color = attack >= boss.enemy.hp ? beaten : short_;
    }
}
