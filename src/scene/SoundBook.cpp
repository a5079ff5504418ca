/*
 * Composes the game's sounds as lists of notes, drum hits and noise bursts placed at times in a
 * Synth. Each effect has a function of its own, while the tunes are tables that Music turns into
 * notes. Scores gathers them all, each under the name by which it is played. Times and lengths are
 * in seconds, and the length given to a Synth has to leave room for its last note to fade.
 */
#include "scene/SoundBook.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Synth.h"

namespace {

using engine::Synth;

// Root pitches in hertz. The scales are built upward from these, so a lower root darkens a whole
// tune without touching its melody.
constexpr float kC4 = 261.63f;
constexpr float kD4 = 293.66f;
constexpr float kA3 = 220.0f;
constexpr float kG3 = 196.0f;
constexpr float kE3 = 164.81f;

// Every tune at one loudness, whether plucked or rung, so that no place's music is louder than
// another's; its loudest moments held within kMusicPeak of full scale.
constexpr float kMusicLoudness = 0.045f;
constexpr float kMusicPeak = 0.65f;

// Degrees count the steps of a five-note scale from the root, so five degrees make an octave:
// degree 5 is the root again, one octave up.
float Note(float root, int degree) { return Synth::Pentatonic(root, degree); }

engine::SoundScore Tap() {
    Synth synth(0.12f, false);
    synth.Pluck(0, Note(kC4, 12), 0.1f, 1);
    return {SoundBook::kTap, std::move(synth), 0.25f};
}

engine::SoundScore Strike() {
    Synth synth(0.3f, false);
    synth.Noise(0, 0.14f, 0.7f, 0.8f);
    synth.Drum(0.08f, 110, 0.2f, 1);
    return {SoundBook::kStrike, std::move(synth), 0.6f};
}

engine::SoundScore Kill() {
    Synth synth(0.9f, false);
    synth.Drum(0, 70, 0.45f, 1);
    synth.Noise(0, 0.3f, 0.3f, 0.5f);
    // The two plucks fall from degree 7 to degree 5 after the drum, so the kill closes on the
    // root.
    synth.Pluck(0.12f, Note(kA3, 7), 0.5f, 0.6f);
    synth.Pluck(0.26f, Note(kA3, 5), 0.6f, 0.6f);
    return {SoundBook::kKill, std::move(synth), 0.7f};
}

// The blow turned aside: a ringing clink of metal and a dull knock.
engine::SoundScore Miss() {
    Synth synth(0.6f, false);
    synth.Bell(0.02f, 1760, 0.45f, 0.8f);
    synth.Drum(0, 180, 0.12f, 0.5f);
    return {SoundBook::kMiss, std::move(synth), 0.5f};
}

engine::SoundScore Reward() {
    Synth synth(0.8f, false);
    synth.Bell(0, Note(kC4, 9), 0.5f, 0.8f);
    synth.Bell(0.09f, Note(kC4, 11), 0.6f, 0.8f);
    return {SoundBook::kReward, std::move(synth), 0.4f};
}

engine::SoundScore LevelUp() {
    Synth synth(1.4f, false);
    // Six quick plucks climb degrees 5 to 10, the last at 0.35 seconds. The bell follows one step
    // later, at 0.42, and repeats the top note.
    for (int i = 0; i < 6; ++i) synth.Pluck(0.07f * static_cast<float>(i), Note(kC4, 5 + i), 0.8f, 0.7f);
    synth.Bell(0.42f, Note(kC4, 10), 0.9f, 0.6f);
    return {SoundBook::kLevelUp, std::move(synth), 0.6f};
}

engine::SoundScore Breakthrough() {
    Synth synth(2.6f, false);
    synth.Drum(0, 55, 1.2f, 0.9f);
    // The run climbs degrees 0 to 7 between 0.1 and 0.52 seconds, then three bells strike together
    // at 0.62. They ring until 2.52, just inside the 2.6 second length.
    for (int i = 0; i < 8; ++i) synth.Pluck(0.1f + 0.06f * static_cast<float>(i), Note(kD4, i), 0.7f, 0.5f);
    for (int degree : {5, 7, 9}) synth.Bell(0.62f, Note(kD4, degree), 1.9f, 0.5f);
    return {SoundBook::kBreakthrough, std::move(synth), 0.75f};
}

engine::SoundScore BreakthroughFailed() {
    Synth synth(1.6f, false);
    // The success run turned round: the notes sink through degrees 4, 3, 2 and 1, and the low drum
    // lands where a fifth would have come, at 4 * 0.14 = 0.56 seconds.
    for (int i = 0; i < 4; ++i) synth.Pluck(0.14f * static_cast<float>(i), Note(kD4, 4 - i), 0.7f, 0.6f);
    synth.Drum(0.56f, 48, 0.9f, 0.9f);
    synth.Noise(0.5f, 0.8f, 0.15f, 0.4f);
    return {SoundBook::kBreakthroughFailed, std::move(synth), 0.65f};
}

engine::SoundScore BossWin() {
    Synth synth(2.8f, false);
    // A roll of six drums, 0.09 seconds apart, ends at 0.45 and leaves a short breath before the
    // big drum and the chord at 0.6.
    for (int i = 0; i < 6; ++i) synth.Drum(0.09f * static_cast<float>(i), 90, 0.25f, 0.6f);
    synth.Drum(0.6f, 60, 1.0f, 1);
    for (int degree : {0, 2, 4}) synth.Bell(0.6f, Note(kC4, 5 + degree), 2.0f, 0.5f);
    synth.Bell(1.0f, Note(kC4, 10), 1.6f, 0.6f);
    return {SoundBook::kBossWin, std::move(synth), 0.8f};
}

// A draw: a rising run of bells, one note more for each grade, the best with a shimmer.
engine::SoundScore Draw(int tier) {
    // Longer for better draws, to hold the added bells: tier 0 has two bells in 1.2 seconds, tier
    // 4 has six in 2.2, the last on degree 15.
    Synth synth(1.2f + 0.25f * static_cast<float>(tier), false);
    for (int i = 0; i <= tier + 1; ++i)
        synth.Bell(0.08f * static_cast<float>(i), Note(kC4, 5 + 2 * i), 0.8f + 0.1f * static_cast<float>(tier), 0.6f);
    // With five tiers this means tiers 3 and 4.
    if (tier >= SoundBook::kDrawTiers - 2) synth.Noise(0.1f, 0.9f, 0.95f, 0.15f);
    return {SoundBook::DrawCue(tier), std::move(synth), 0.45f + 0.06f * static_cast<float>(tier)};
}

// A tune: each beat a degree of the scale for the melody (-1 rests), a drone of the root on
// every bar, and drums where the place asks for them. The tune loops, so it ends where it began.
struct Tune {
    float root;
    float beatSeconds;
    // One entry per beat, 32 in all. A shorter list would be filled up with 0, which plays the
    // root and is not a rest.
    std::array<int8_t, 32> melody;
    bool bells;       // the melody on bells rather than strings
    int drumsPerBar;  // 0 for none
};

engine::SoundScore Music(const char* track, const Tune& tune) {
    // Four beats make a bar, so the 32 beats give eight bars; at 0.5 seconds a beat the loop lasts
    // 16 seconds.
    const float bar = 4 * tune.beatSeconds;
    const float length = static_cast<float>(tune.melody.size()) * tune.beatSeconds;
    Synth synth(length, true);
    for (size_t beat = 0; beat < tune.melody.size(); ++beat) {
        const float at = static_cast<float>(beat) * tune.beatSeconds;
        // Melody notes are raised by five degrees, an octave, to stay clear of the drone. They
        // also ring for longer than a beat, so neighbouring notes overlap.
        const int degree = tune.melody[beat];
        if (degree >= 0) {
            if (tune.bells)
                synth.Bell(at, Note(tune.root, degree + 5), tune.beatSeconds * 3, 0.35f);
            else
                synth.Pluck(at, Note(tune.root, degree + 5), tune.beatSeconds * 2.5f, 0.5f);
        }
    }
    // Adding up bars gathers float error, and the small margin keeps a sum that falls a hair short
    // of the length from starting a ninth bar at the very end of the loop.
    for (float at = 0; at + 0.001f < length; at += bar) {
        synth.Pluck(at, Note(tune.root, 0), bar * 1.2f, 0.35f);
        // Halving the frequency drops this note an octave, so it answers the drone from below in
        // the middle of the bar.
        synth.Pluck(at + bar / 2, Note(tune.root, 3) / 2, bar * 0.8f, 0.2f);
        // Hits are spread evenly over the bar, the first lower and stronger to mark it. With two
        // hits in a 1.68 second bar they fall at 0 and 0.84.
        for (int hit = 0; hit < tune.drumsPerBar; ++hit)
            synth.Drum(at + bar * static_cast<float>(hit) / static_cast<float>(tune.drumsPerBar), hit == 0 ? 70 : 110,
                       0.3f, hit == 0 ? 0.5f : 0.25f);
    }
    return {std::string("music/") + track, std::move(synth), {kMusicPeak, kMusicLoudness}};
}

constexpr Tune kHuman{
    kD4,
    0.5f,
    {0, -1, 2, 3, 4, -1, 3, 2, 1, -1, 2, -1, 0, -1, -1, -1, 2, -1, 3, 4, 5, -1, 4, 3, 2, -1, 1, -1, 0, -1, -1, -1},
    false,
    0};
constexpr Tune kSpirit{
    kA3,
    0.55f,
    {4, -1, 3, -1, 2, 4, -1, 5, 3, -1, -1, 2, 1, -1, 0, -1, 2, -1, 4, -1, 6, -1, 5, 4, 3, -1, 2, -1, 1, -1, -1, -1},
    true,
    0};
constexpr Tune kFairy{
    kC4,
    0.6f,
    {5, -1, 7, -1, 6, -1, 4, -1, 5, 3, -1, 2, 4, -1, -1, -1, 7, -1, 9, -1, 8, 7, -1, 5, 6, -1, 4, -1, 5, -1, -1, -1},
    true,
    0};
constexpr Tune kTower{
    kE3,
    0.42f,
    {0, 0, 2, -1, 3, -1, 2, 0, 4, -1, 3, 2, 0, -1, -1, -1, 0, 0, 2, -1, 4, -1, 5, 4, 3, -1, 2, -1, 0, -1, -1, -1},
    false,
    2};
// The shortest beat of the tunes, with four drums to the bar, so one falls on every beat; the loop
// lasts 9.6 seconds.
constexpr Tune kBoss{
    kG3,
    0.3f,
    {0, 2, 3, 2, 0, -1, 4, 3, 2, 0, -1, 0, 3, 4, 5, -1, 5, 4, 3, 4, 5, -1, 7, 5, 4, 3, 2, -1, 0, -1, 0, -1},
    false,
    4};

}  // namespace

std::string SoundBook::DrawCue(int tier) { return "draw-" + std::to_string(tier); }

engine::SoundScores SoundBook::Scores() {
    engine::SoundScores scores;
    // Effects without a parameter share one signature and can be run from a list; draws need their
    // tier and follow in a loop of their own.
    for (auto* cue : {Tap, Strike, Kill, Miss, Reward, LevelUp, Breakthrough, BreakthroughFailed, BossWin})
        scores.push_back(cue());
    for (int tier = 0; tier < kDrawTiers; ++tier) scores.push_back(Draw(tier));
    // Paired with kWorldTracks by position. A new world track needs its tune here at the same
    // index, because the loop counts the tracks and would run past the end of a shorter list.
    const Tune* worlds[] = {&kHuman, &kSpirit, &kFairy};
    for (size_t i = 0; i < std::size(kWorldTracks); ++i) scores.push_back(Music(kWorldTracks[i], *worlds[i]));
    scores.push_back(Music(kTowerTrack, kTower));
    scores.push_back(Music(kBossTrack, kBoss));
    return scores;
}
