#include "game/guide/MomentWatch.h"

#include "engine/Button.h"
#include "game/config/UserConfig.h"
#include "game/rules/Gates.h"

namespace {

bool Opened(const Gate& gate, int32_t gradeBefore, StateType realmBefore, const RoleConfig& now) {
    return !gate.OpenAt(realmBefore, gradeBefore) && gate.OpenTo(now);
}

}  // namespace

MomentWatch::Seen MomentWatch::Now() {
    UserConfig& profile = UserConfig::Instance();
    Seen seen;
    seen.grade = profile.Role()->grade;
    seen.realm = profile.Role()->stateConfig.type;
    seen.floor = profile.Endless_Index();
    seen.bossesLeft = profile.ChallengeList().size() + profile.GetUserInfo().all_challenge_List.size();
    if (!profile.ChallengeList().empty()) seen.firstBoss = profile.ChallengeList().front()->enemy.name.value_or("");
    return seen;
}

void MomentWatch::Refresh() {
    const Seen now = Now();
    if (seen_) Compare(*seen_, now);
    seen_ = now;
    LookAtHoldings();
}

// Weapons, techniques and spirits come and go only by a tap (a draw, a purchase, an upgrade), so
// the whole bag is looked at again only after one; between taps only the diamonds are followed
// (the tower pays them), and the idle income's revisions cost no walk of a long bag.
void MomentWatch::LookAtHoldings() {
    const uint64_t clicks = engine::Button::Clicks();
    if (held_ && clicks == heldAtClicks_) {
        held_->FollowDiamonds();
        return;
    }
    HeldItems now = HeldItems::Now();
    if (held_)
        if (auto draw = HeldItems::DrawBetween(*held_, now)) queue_.Push(std::move(*draw));
    held_ = std::move(now);
    heldAtClicks_ = clicks;
}

void MomentWatch::Compare(const Seen& before, const Seen& now) {
    if (now.grade > before.grade) queue_.Push({"level", "升级", "等级 lv" + std::to_string(now.grade), 0});
    if (now.realm > before.realm) queue_.Push({"realm", "突破", "境界 " + DisplayName(now.realm), 1});
    if (now.bossesLeft < before.bossesLeft) queue_.Push({"boss", "首领击败", before.firstBoss, 1});
    if (now.floor / TOWER_MILESTONE > before.floor / TOWER_MILESTONE)
        queue_.Push(
            {"tower", "镇妖塔", "登上第" + std::to_string(now.floor / TOWER_MILESTONE * TOWER_MILESTONE) + "层", 0.5f});
    Unlocks(before, now);
}

void MomentWatch::Unlocks(const Seen& before, const Seen&) {
    const RoleConfig& role = *UserConfig::Instance().Role();
    struct Feature {
        const Gate& gate;
        const char* name;
    };
    const Feature features[] = {{Gates::SECT, "宗门"},
                                {Gates::TOWER, "镇妖塔"},
                                {Gates::BOSSES, "首领挑战"},
                                {Gates::SPIRIT_MAPS, "灵界"},
                                {Gates::FAIRYLAND_MAPS, "仙界"}};
    for (const Feature& feature : features)
        if (Opened(feature.gate, before.grade, before.realm, role))
            queue_.Push({"unlock", "新的去处", feature.name + std::string("已开启"), 0.5f});
}
