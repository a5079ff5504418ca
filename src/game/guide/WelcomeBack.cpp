/*
 * Turns the minutes away into one welcome moment, queued when its object is disabled.
 */
#include "game/guide/WelcomeBack.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/config/UserConfig.h"
#include "game/guide/DurationText.h"
#include "game/rules/OfflineReward.h"

namespace {

constexpr float kWorth = 0.6f;

}  // namespace

std::optional<MomentQueue::Moment> WelcomeBack::After(int64_t minutes) {
    if (!OfflineReward::Pays(minutes)) return std::nullopt;
    return MomentQueue::Moment{"welcome", "欢迎回来", "离开了" + DurationText::Minutes(minutes), kWorth,
                               "离线奖励已在「其他」等候"};
}

void WelcomeBack::OnDisable() {
    const engine::Scene* scene = gameObject().scene();
    // A disable before the scene has started does not use up the greeting; the first one after it
    // does, even when no moment is due.
    if (greeted_ || !scene || !scene->started()) return;
    greeted_ = true;
    if (auto moment = After(UserConfig::Instance().GetUserInfo().offline_minutes)) queue_.Push(std::move(*moment));
}
