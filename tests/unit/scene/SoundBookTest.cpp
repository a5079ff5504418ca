/*
 * Renders the scores to samples and measures each music clip's loudness as its root mean square
 * against full scale, in decibels, to hold the tunes within 1.5 dB of one another and their peaks
 * under a ceiling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/SoundBankRender.h"
#include "scene/SoundBook.h"

namespace {

double Decibels(double share) { return 20 * std::log10(share); }

TEST(SoundBookTest, EveryPlacesMusicIsAsLoudAsAnotherWithinItsPeak) {
    const engine::SoundBank bank = engine::SoundBankRender::RenderAll(SoundBook::Scores());
    // Levels run downwards from 0 dB at full scale, a half being about -6, so the first track's
    // level replaces both starting values.
    double quietest = 0, loudest = -100;
    int tracks = 0;
    for (const auto& [name, clip] : bank) {
        if (!name.starts_with("music/")) continue;
        ++tracks;
        double squares = 0;
        int16_t peak = 0;
        for (int16_t sample : clip.samples) {
            squares += static_cast<double>(sample) * sample;
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(sample)));
        }
        const double level = Decibels(std::sqrt(squares / static_cast<double>(clip.samples.size())) / 32768);
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
        EXPECT_LE(peak, 0.66 * 32768) << name;
    }
    EXPECT_EQ(tracks, static_cast<int>(std::size(SoundBook::kWorldTracks)) + 2) << "each world, the tower and a boss";
    EXPECT_LT(loudest - quietest, 1.5) << "dB between the loudest tune and the quietest";
}

}  // namespace
