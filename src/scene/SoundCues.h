#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "scene/StageMotion.h"

class BattlePanel;
class BattleStage;

// Says what the game sounds like as it is played: a tap on any button, each strike and whether it
// killed or was turned aside, the reward of a kill once its coins reach their counter, the gains,
// breakthroughs, boss wins and draws that the floating messages announce, a level-up, and the music
// of the place on the stage. It only listens and plays through engine::Sound; the game goes on
// exactly as without it. The combat screens' builder makes it.
class SoundCues : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    // The cue a floating message's text sounds, or empty.
    std::string CueOf(const std::string& text) const;
    // The music of the stage as it stands.
    std::string Track() const;

    // Set by the scene.
    BattleStage* stage = nullptr;
    std::vector<BattlePanel*> battles;

    // Seconds from a kill to its reward's chime: the coins' flight to their counter.
    static constexpr float kRewardDelay = StageMotion::kFlightSeconds;

private:
    void OnStrike(bool killed);
    void OnMessage(const std::string& text);
    void PlayReward();

    std::map<std::string, int> drawTiers_;  // an item's name, the tier of its grade
    uint64_t clicks_ = 0;
    int32_t grade_ = 0;
    std::vector<float> rewardsDue_;  // seconds until each kill's chime
    bool rewardPlayed_ = false;      // this frame already chimed
};
