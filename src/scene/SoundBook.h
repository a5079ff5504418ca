#pragma once
#include <string>

#include "engine/SoundScore.h"

// The game's sounds, written for the synthesiser: an effect for each cue the stage and the game's
// moments play (a tap, a strike, a kill, a blow turned aside, a reward, a level-up, a breakthrough
// won and lost, a boss beaten, a draw by its grade) and a looping tune for each world, the tower
// and a boss fight, all on the pentatonic scale with plucked strings, bells and drums. The scene
// hands it to the front ends, which render its scores once, away from any frame.
class SoundBook {
public:
    static engine::SoundScores Scores();

    // The cues.
    static constexpr const char* kTap = "tap";
    static constexpr const char* kStrike = "strike";
    static constexpr const char* kKill = "kill";
    static constexpr const char* kMiss = "miss";  // a strike turned aside
    static constexpr const char* kReward = "reward";
    static constexpr const char* kLevelUp = "level-up";
    static constexpr const char* kBreakthrough = "breakthrough";
    static constexpr const char* kBreakthroughFailed = "breakthrough-failed";
    static constexpr const char* kBossWin = "boss-win";

    // The cue of a draw of that grade tier, 0 (plainest) to kDrawTiers - 1.
    static std::string DrawCue(int tier);
    static constexpr int kDrawTiers = 5;
    // The music of each place: a world of the map, the tower, a boss fight.
    static constexpr const char* kWorldTracks[] = {"human", "spirit", "fairy"};
    static constexpr const char* kTowerTrack = "tower";
    static constexpr const char* kBossTrack = "boss";
};
