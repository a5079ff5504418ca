/*
 * Checks which sound cues and music tracks the game asks for, by installing a recording sink where
 * an audio device would stand. Each case acts on the game through the fixture, lets some game time
 * pass in frames, and then compares what the sink has collected. Cues are compared as a whole
 * list, tracks by the last one asked for. The fixture owns the sink while the sound engine holds a
 * pointer to it, so it is installed after the boot and removed before the fixture goes away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <ostream>

#include "engine/Sound.h"
#include "game/config/ChallengeConfig.h"
#include "game/config/MapConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"
#include "scene/SoundBook.h"
#include "scene/SoundCues.h"
#include "unit/scene/CombatGame.h"

namespace {

// Hears what the game plays, as an audio device would.
class RecordingSink : public engine::SoundSink {
public:
    void Cue(std::string_view cue) override { cues.emplace_back(cue); }
    void Music(std::string_view track) override { tracks.emplace_back(track); }
    std::vector<std::string> cues;
    std::vector<std::string> tracks;
};

// The cases' steps reach the fixture's helpers through it.
class SoundCuesTest : public CombatGame {
public:
    using CombatGame::Profile;
    using CombatGame::Role;
    using CombatGame::Tap;

protected:
    // The start screen and the map are tapped through and given their frames before the sink is
    // installed, and the cues are then cleared, so that a case's list starts empty. The tracks are
    // not cleared.
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
        Tap("DownPanel/map_Btn");
        Pass(0.1f);
        engine::Sound::Install(&sink);
        sink.cues.clear();
    }
    void TearDown() override {
        // The sink is a member of the fixture, so the process-wide sound must let go of it here;
        // otherwise the next test's game would call into a destroyed object.
        engine::Sound::Install(nullptr);
        CombatGame::TearDown();
    }

    // Game time passing in frames of 1/60 s, as the driver's wait.
    void Pass(float seconds) {
        // Runs whole frames and so may pass slightly more than asked: 0.02 s takes two frames,
        // about 0.033 s.
        for (float gone = 0; gone < seconds; gone += 1.0f / 60) scene->Tick(1.0f / 60);
    }

public:
    // The attack is set before the fight starts, and the ratio of the two numbers decides its
    // course: 1000 against 10 kills with the first strike, 1 against 1000 does not.
    void FightOn(int32_t attack, int32_t hp, MapType world = MapType::人界) {
        SetAttack(attack);
        Profile().ChallengeMap(MapConfig{"map_t", "试炼之地", 1, 1, 1, 5, 5, hp, hp, world, {"灰毛狼"}});
    }
    // The boss is the only challenge in the list, so the selector without an index can mean no
    // other entry. An attack of 500 beats it and 499 does not.
    void FightBoss(int32_t attack) {
        SetAttack(attack);
        Role().grade = 100;
        auto boss =
            std::make_shared<ChallengeConfig>(ChallengeConfig{"boss_t", 1000, 50, EnemyConfig{"黑风妖王", 500, 0}});
        boss->isunlock = true;
        Info().challenge_List = {boss};
        Info().all_challenge_List = {};
        // The raised grade is noticed while frames run, so two frames pass here to bring its cue
        // out before the list is cleared.
        Pass(0.02f);
        sink.cues.clear();  // the level set above is no level-up of the game's
        Tap("MapPanel/challenge_Btn");
        Tap("ChallengePanel/ChallengePrefab/challenge_Btn");
    }
    // Sends the text as a game message; the cue follows from the wording alone, so a case needs no
    // real breakthrough or draw.
    static void Announce(const std::string& text) { PoolManager::Instance()->OutMsg(text); }
    // The name of the best spirit of the tables.
    static std::string BestSpirit() {
        // The first spirit of the highest type wins, since a later one of equal type does not
        // replace it. The tables must hold at least one spirit, or the return would dereference
        // null.
        std::shared_ptr<SpiritConfig> best;
        for (const auto& spirit : JsonManager::Instance().SpiritConfigs())
            if (!best || spirit->type > best->type) best = spirit;
        return best->name.value_or("");
    }

protected:
    RecordingSink sink;
};

struct CueCase {
    const char* event;
    std::function<void(SoundCuesTest&)> act;
    float seconds;  // game time after it
    std::vector<std::string> cues;
    friend void PrintTo(const CueCase& c, std::ostream* out) { *out << c.event; }
};

class GameEventCueTest : public SoundCuesTest, public testing::WithParamInterface<CueCase> {};

// The comparison covers order and number, so one cue too many fails a case just as a missing one
// does.
TEST_P(GameEventCueTest, EachMomentOfTheGamePlaysItsCues) {
    GetParam().act(*this);
    Pass(GetParam().seconds);
    EXPECT_EQ(sink.cues, GetParam().cues) << GetParam().event;
}

// The fight cases bracket the timing: nothing by 3.9 s, the strike and the kill soon after 4 s,
// and the reward kRewardDelay later, absent 0.1 s before that moment and present 0.05 s after it.
// In the boss case two taps fall in one frame and give a single tap cue, which comes last although
// the taps came first.
INSTANTIATE_TEST_SUITE_P(
    Events, GameEventCueTest,
    testing::Values(CueCase{"a tap", [](auto& game) { game.Tap("DownPanel/role_Btn"); }, 0.05f, {"tap"}},
                    CueCase{"a fight's first four seconds", [](auto& game) { game.FightOn(1000, 10); }, 3.9f, {}},
                    CueCase{"a kill, its reward once the coins arrive",
                            [](auto& game) { game.FightOn(1000, 10); },
                            4.0f + SoundCues::kRewardDelay + 0.05f,
                            {"strike", "kill", "reward"}},
                    CueCase{"a kill before its coins arrive",
                            [](auto& game) { game.FightOn(1000, 10); },
                            4.0f + SoundCues::kRewardDelay - 0.1f,
                            {"strike", "kill"}},
                    CueCase{
                        "a strike turned aside", [](auto& game) { game.FightOn(1, 1000); }, 4.7f, {"strike", "miss"}},
                    CueCase{"a level-up", [](auto& game) { game.Profile().Role_AddEp(1000); }, 0.05f, {"level-up"}},
                    CueCase{"a boss beaten, its gains chiming once, the taps of a frame as one",
                            [](auto& game) { game.FightBoss(500); },
                            0.05f,
                            {"boss-win", "reward", "tap"}},
                    CueCase{"a boss too strong", [](auto& game) { game.FightBoss(499); }, 0.05f, {"tap"}},
                    CueCase{"a breakthrough",
                            [](auto&) { SoundCuesTest::Announce(ConstValue::BREACH_SUCCESS_MSG); },
                            0.05f,
                            {"breakthrough"}},
                    CueCase{"a failed breakthrough",
                            [](auto&) { SoundCuesTest::Announce(ConstValue::BREACH_FAIL_MSG); },
                            0.05f,
                            {"breakthrough-failed"}},
                    CueCase{"a gain", [](auto&) { SoundCuesTest::Announce("钻石+100"); }, 0.05f, {"reward"}},
                    CueCase{"a draw of the best grade",
                            [](auto&) { SoundCuesTest::Announce(SoundCuesTest::BestSpirit() + "+1"); },
                            0.05f,
                            {SoundBook::DrawCue(SoundBook::kDrawTiers - 1)}},
                    CueCase{"a message of no moment", [](auto&) { SoundCuesTest::Announce("数量不足"); }, 0.05f, {}}));

struct TrackCase {
    const char* place;
    std::function<void(SoundCuesTest&)> act;
    const char* track;
    friend void PrintTo(const TrackCase& c, std::ostream* out) { *out << c.place; }
};

class PlaceTrackTest : public SoundCuesTest, public testing::WithParamInterface<TrackCase> {};

// Earlier tracks may stand in the list, so only the last counts; the assertion before it stops the
// test when the list is empty, where back() is undefined.
TEST_P(PlaceTrackTest, EachPlaceOnTheStageHasItsMusic) {
    GetParam().act(*this);
    Pass(0.05f);
    ASSERT_FALSE(sink.tracks.empty());
    EXPECT_EQ(sink.tracks.back(), GetParam().track) << GetParam().place;
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTrackTest,
    testing::Values(TrackCase{"no battle yet", [](auto&) {}, "human"},
                    TrackCase{"a map of 人界", [](auto& game) { game.FightOn(1, 10, MapType::人界); }, "human"},
                    TrackCase{"a map of 灵界", [](auto& game) { game.FightOn(1, 10, MapType::灵界); }, "spirit"},
                    TrackCase{"a map of 仙界", [](auto& game) { game.FightOn(1, 10, MapType::仙界); }, "fairy"},
                    TrackCase{"the tower",
                              [](auto& game) {
                                  game.Role().grade = 50;
                                  game.Tap("MapPanel/yao_Btn");
                              },
                              "tower"},
                    TrackCase{"a boss fight", [](auto& game) { game.FightBoss(500); }, "boss"}));

// SetUp has emptied the cue list, so a cue found here could only have come through the removed
// sink. The 4.8 s reach past the first strike at about 4 s, so the kill falls within the silent
// stretch.
TEST_F(SoundCuesTest, WithoutASinkNothingPlaysAndTheGameGoesOnAlike) {
    engine::Sound::Install(nullptr);
    FightOn(1000, 10);
    Pass(4.8f);
    EXPECT_THAT(sink.cues, testing::IsEmpty());
    EXPECT_EQ(Messages(), std::vector<std::string>{}) << "a map kill announces nothing, with sound or without";
}

}  // namespace
