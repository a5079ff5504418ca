/*
 * Watches the game and plays the sound that fits what happens. Some events are pushed: the
 * listeners set in Start bring strikes to OnStrike and message texts to OnMessage. Others are
 * polled: Update compares the click count and the role's grade with those last seen, and chooses
 * the music. A kill and the messages about its gains share rewardsDue_ and rewardPlayed_, so that
 * they give one chime, delayed. Start has to run first, as it records the starting values.
 */
#include "scene/SoundCues.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/FrameDemand.h"
#include "engine/Sound.h"
#include "engine/Time.h"
#include "game/config/EnumNames.h"
#include "game/config/EquipmentQuality.h"
#include "game/config/SkillQuality.h"
#include "game/config/SpiritType.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/manager/PoolManager.h"
#include "game/panel/panel1/BattleStage.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/tool/ConstValue.h"
#include "scene/SoundBook.h"

namespace {

// The tier of a grade among `Last`'s members, 0 to the sound book's top tier.
template <auto Last>
int TierOf(decltype(Last) grade) {
    // Spreads the grades evenly over the five draw tiers by whole division: of ten grades, index 7
    // gives 7 * 5 / 10 = 3. The clamp keeps a stray value in range, so the result stays below
    // kDrawTiers.
    const int index = std::clamp(static_cast<int>(grade), 0, EnumNames<Last>::kCount - 1);
    return index * SoundBook::kDrawTiers / EnumNames<Last>::kCount;
}

// The gains the profile announces, each "<what>+<amount>".
constexpr const char* kGainPrefixes[] = {"金币+", "钻石+", "经验+"};

}  // namespace

void SoundCues::Start() {
    const JsonManager& tables = JsonManager::Instance();
    // The keys are whole message texts, a name followed by +1, because CueOf looks up the message
    // as it stands. Entries without a name are skipped, and for a name met twice the first tier
    // stays.
    for (const auto& item : tables.EquipmentConfigs())
        if (item && item->name) drawTiers_.emplace(*item->name + "+1", TierOf<EquipmentQuality::神话>(item->quality));
    for (const auto& item : tables.SkillConfigs())
        if (item && item->name) drawTiers_.emplace(*item->name + "+1", TierOf<SkillQuality::九星>(item->quality));
    for (const auto& item : tables.SpiritConfigs())
        if (item && item->name) drawTiers_.emplace(*item->name + "+1", TierOf<SpiritType::SSS>(item->type));
    for (BattlePanel* battle : battles)
        battle->strikeView.AddStrikeListener([this](int32_t, bool killed) { OnStrike(killed); });
    if (PoolManager* pool = PoolManager::Instance()) pool->Watch([this](const std::string& text) { OnMessage(text); });
    // Starting from the present count and grade keeps earlier clicks and levels from sounding on
    // the first Update.
    clicks_ = engine::Button::Clicks();
    grade_ = UserConfig::Instance().Role()->grade;
}

void SoundCues::Update() {
    // Cleared once per update, which lets the next reward chime again.
    rewardPlayed_ = false;
    if (engine::Button::Clicks() != clicks_) {
        // Only a difference is noticed, so several clicks between two updates make a single tap.
        clicks_ = engine::Button::Clicks();
        engine::Sound::Play(SoundBook::kTap);
    }
    const int32_t grade = UserConfig::Instance().Role()->grade;
    if (grade > grade_) engine::Sound::Play(SoundBook::kLevelUp);
    // Stored after a fall as well, so that a later climb from the lower grade is heard.
    grade_ = grade;
    for (float& due : rewardsDue_) due -= engine::Time::deltaTime();
    const size_t before = rewardsDue_.size();
    std::erase_if(rewardsDue_, [](float due) { return due <= 0; });
    // A shorter list means at least one wait has run out; however many ended together, they share
    // one chime.
    if (rewardsDue_.size() != before) PlayReward();
    // The nearest chime still waiting sets the time passed on, and the list must not be empty for
    // the minimum to exist.
    if (!rewardsDue_.empty()) engine::FrameDemand::Within(*std::min_element(rewardsDue_.begin(), rewardsDue_.end()));
    engine::Sound::PlayMusic(Track());
}

void SoundCues::OnStrike(bool killed) {
    engine::Sound::Play(SoundBook::kStrike);
    engine::Sound::Play(killed ? SoundBook::kKill : SoundBook::kMiss);
    // The reward is put off by kRewardDelay, and while it waits OnMessage drops the gain texts.
    if (killed) rewardsDue_.push_back(kRewardDelay);
}

void SoundCues::OnMessage(const std::string& text) {
    const std::string cue = CueOf(text);
    // A kill's gains chime when its coins arrive.
    if (cue == SoundBook::kReward && rewardsDue_.empty())
        PlayReward();
    else if (cue == SoundBook::kReward)
        return;
    else if (!cue.empty())
        engine::Sound::Play(cue);
}

void SoundCues::PlayReward() {
    // A handful of gains at once chime once.
    if (rewardPlayed_) return;
    rewardPlayed_ = true;
    engine::Sound::Play(SoundBook::kReward);
}

std::string SoundCues::CueOf(const std::string& text) const {
    if (text == ConstValue::BREACH_SUCCESS_MSG) return SoundBook::kBreakthrough;
    if (text == ConstValue::BREACH_FAIL_MSG) return SoundBook::kBreakthroughFailed;
    if (text == ConstValue::SUCCESS_CHALLENGE) return SoundBook::kBossWin;
    // Whole texts are tried before the prefixes, so a draw whose name happens to begin like a gain
    // still gets its draw cue.
    if (const auto draw = drawTiers_.find(text); draw != drawTiers_.end()) return SoundBook::DrawCue(draw->second);
    for (const char* prefix : kGainPrefixes)
        if (text.starts_with(prefix)) return SoundBook::kReward;
    // An empty cue tells OnMessage to stay silent.
    return {};
}

std::string SoundCues::Track() const {
    // The order is the priority: a boss fight wins over the tower, and the tower over the world's
    // tune. With none of these panels showing, the first world's music plays.
    if (stage->boss_root->activeSelf()) return SoundBook::kBossTrack;
    if (stage->endlessPanel->gameObject().activeSelf()) return SoundBook::kTowerTrack;
    if (!stage->levelPanel->gameObject().activeSelf()) return SoundBook::kWorldTracks[0];
    // A negative type becomes 0 before the cast, which would otherwise turn it into a huge index;
    // one beyond the list gets the last track, so type 7 plays index 2.
    const auto world = static_cast<size_t>(std::max(0, static_cast<int32_t>(stage->levelPanel->Map().type)));
    return SoundBook::kWorldTracks[std::min(world, std::size(SoundBook::kWorldTracks) - 1)];
}
