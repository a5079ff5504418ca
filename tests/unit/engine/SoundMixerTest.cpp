/*
 * Checks the mixer, the note synthesiser and the step-by-step rendering of a sound bank. The mixer
 * tests share a fixture whose clips hold one constant value, so a mixed sample can be compared
 * with an exact level, and time passes only by the number of frames asked of Mix. Levels are set
 * through static calls on Sound, so the fixture sets them before each test and puts the defaults
 * back after it. The other tests render notes and look at the samples themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Sound.h"
#include "engine/SoundBankRender.h"
#include "engine/SoundMixer.h"
#include "engine/Synth.h"

namespace {

using engine::Sound;
using engine::SoundBank;
using engine::SoundClip;
using engine::SoundMixer;

// A flat clip makes the expected mix plain arithmetic: 16384 / 32768 is 0.5 of full scale, and
// 8192 / 32768 is 0.25.
SoundClip Constant(int16_t value, size_t length) { return SoundClip{std::vector<int16_t>(length, value)}; }

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class SoundMixerTest : public testing::Test {
protected:
    void SetUp() override {
        Sound::SetLevels({1, 1, false});
        auto bank = std::make_shared<SoundBank>();
        (*bank)["hit"] = Constant(16384, 100);
        (*bank)["music/loop"] = Constant(8192, 50);
        mixer.SetBank(bank);
    }
    void TearDown() override { Sound::SetLevels({}); }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames));
        mixer.Mix(out.data(), frames);
        return out;
    }
    SoundMixer mixer;
};

TEST_F(SoundMixerTest, AnEffectSoundsOnceAtItsLevel) {
    // The second level scales effects, so "hit" comes out at 0.5 x 0.5 = 0.25. Its 100 samples
    // fill frames 0 to 99, and frame 100 is the first silent one.
    Sound::SetLevels({1, 0.5f, false});
    mixer.Cue("hit");
    const std::vector<float> out = Mix(150);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[99], 0.25f);
    EXPECT_FLOAT_EQ(out[100], 0) << "played once";
}

TEST_F(SoundMixerTest, MusicLoopsAndMutingSilencesEverything) {
    // The mixer finds this track in the bank as "music/loop". The clip has 50 samples, so frame
    // 499 is the last one of its tenth round.
    mixer.Music("loop");
    const std::vector<float> out = Mix(500);
    EXPECT_FLOAT_EQ(out[499], 0.25f) << "still playing ten times over";
    // Muting has to silence both the track already playing and a cue given afterwards.
    Sound::SetLevels({1, 1, true});
    mixer.Cue("hit");
    EXPECT_EQ(Peak(Mix(100)), 0);
}

TEST_F(SoundMixerTest, AChangeOfMusicFadesOutTheOldTrack) {
    mixer.Music("loop");
    Mix(10);
    mixer.Music("");
    // Long enough for the whole fade and ten frames more: the mix starts near the track's 0.25, is
    // lower halfway, and must be exactly 0 at the end.
    const std::vector<float> out = Mix(static_cast<int>(SoundMixer::kMusicFade * SoundClip::kRate) + 10);
    EXPECT_GT(out[0], 0.2f);
    EXPECT_LT(out[out.size() / 2], out[0]);
    EXPECT_EQ(out.back(), 0);
}

TEST_F(SoundMixerTest, UnknownCuesAndCuesBeforeTheBankAreSilentAndTooManyEndTheOldest) {
    SoundMixer early;
    early.Cue("hit");
    std::vector<float> out(10);
    early.Mix(out.data(), 10);
    EXPECT_EQ(Peak(out), 0);
    mixer.Cue("no such cue");
    EXPECT_EQ(Peak(Mix(10)), 0);
    // Four more cues than there are voices. Each sounds at 0.5, so three or more together would
    // pass full scale, and the mix must be held at 1.
    for (size_t i = 0; i < SoundMixer::kVoices + 4; ++i) mixer.Cue("hit");
    EXPECT_FLOAT_EQ(Mix(1)[0], 1) << "the sum is held to full scale";
}

TEST(SynthTest, ANoteRingingPastTheEndOfALoopCarriesOnAtItsStart) {
    engine::Synth loop(1, true), once(1, false);
    // The note starts at 0.9 s of a one-second clip. The looping synth adds what rings past the
    // end to the clip's start, where the first quarter second is searched; the other synth drops
    // it. Neither clip grows longer.
    loop.Pluck(0.9f, 440, 0.5f, 1);
    once.Pluck(0.9f, 440, 0.5f, 1);
    const SoundClip looped = loop.Clip({1}), cut = once.Clip({1});
    const auto head = [](const SoundClip& clip) {
        return std::any_of(clip.samples.begin(), clip.samples.begin() + SoundClip::kRate / 4,
                           [](int16_t s) { return s != 0; });
    };
    EXPECT_TRUE(head(looped));
    EXPECT_FALSE(head(cut));
    EXPECT_EQ(looped.samples.size(), static_cast<size_t>(SoundClip::kRate));
}

// A short tune and a cue, written alike each time.
engine::SoundScores TwoScores() {
    // The rendering test counts these notes: three in the tune, one in the cue.
    engine::Synth tune(1, true), cue(0.3f, false);
    tune.Pluck(0, 220, 0.6f, 1);
    tune.Bell(0.5f, 440, 0.8f, 0.5f);
    tune.Drum(0.75f, 70, 0.3f, 0.5f);
    cue.Noise(0, 0.2f, 0.5f, 1);
    engine::SoundScores scores;
    scores.push_back({"music/tune", std::move(tune), 0.5f});
    scores.push_back({"cue", std::move(cue), 0.8f});
    return scores;
}

TEST(SoundBankRenderTest, RendersANoteAStepAndMakesTheClipsThatRenderingAtOnceMakes) {
    engine::SoundBankRender render(TwoScores());
    // Starts at 1 because the last step does its work and returns false, so the loop body counts
    // only five of the six.
    int steps = 1;
    while (render.Step()) ++steps;
    EXPECT_EQ(steps, 3 + 1 + 1 + 1) << "each note a step, and a step to make each clip";
    const SoundBank bank = render.Take();

    // The synths were moved into the render, so the reference clips need a second, equal set of
    // scores.
    engine::SoundScores whole = TwoScores();
    ASSERT_EQ(bank.size(), whole.size());
    for (engine::SoundScore& score : whole) {
        ASSERT_TRUE(bank.contains(score.name)) << score.name;
        EXPECT_EQ(bank.at(score.name).samples, score.synth.Clip(score.loudness).samples) << score.name;
    }
    EXPECT_EQ(engine::SoundBankRender::RenderAll(TwoScores()).at("cue").samples, bank.at("cue").samples);
}

TEST(SynthTest, APluckedStringBeginsWithoutATickOfWhiteNoise) {
    engine::Synth string(0.1f, false);
    string.Pluck(0, 220, 0.1f, 1);
    const SoundClip clip = string.Clip({1});
    // Its first period: raw white noise changes from one sample to the next by over twice its
    // own level; a smoothed attack by about its level.
    const size_t period = SoundClip::kRate / 220;
    // Sums over one period, so the ratio of change to level does not depend on loudness. The limit
    // of 1.5 lies between the two cases; a silent clip fails as well, since 0 is not less than 0.
    double level = 0, change = 0;
    for (size_t i = 1; i < period; ++i) {
        level += std::abs(static_cast<double>(clip.samples[i]));
        change += std::abs(static_cast<double>(clip.samples[i]) - clip.samples[i - 1]);
    }
    EXPECT_LT(change, 1.5 * level);
}

TEST(SynthTest, ThePentatonicScaleClimbsByItsFiveStepsAndOctaves) {
    // The steps lie 0, 2, 4, 7 and 9 semitones up, each semitone a factor of 2^(1/12): 100 x
    // 2^(7/12) = 149.831. Degree 5 is the octave, 200, and degree -5 the octave below, 50.
    const float expected[] = {100, 112.246f, 125.992f, 149.831f, 168.179f, 200};
    for (int degree = 0; degree < 6; ++degree)
        EXPECT_NEAR(engine::Synth::Pentatonic(100, degree), expected[degree], 0.01f) << degree;
    EXPECT_NEAR(engine::Synth::Pentatonic(100, -5), 50, 0.01f);
}

}  // namespace
