/*
 * Checks which plate a label is drawn on. Its own plate comes first; without one, a label asked to
 * stay legible on a ground gets that ground's plate when its colour reads too faintly there, and
 * otherwise none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <ostream>

#include "engine/Text.h"
#include "support/CaseName.h"

namespace {

using engine::Color;
using engine::TextPlate;

const Color kDeepInk = Color::FromBytes(20, 24, 32);
const TextPlate kLightPlate{Color::FromBytes(240, 230, 200), Color::FromBytes(200, 160, 60), 12, 2, 20};
// Differs from the light plate in every value, so a mix-up of the two cannot pass.
const TextPlate kOwnPlate{Color::Black(), Color::White(), 4, 1, 0};
// The ground's colour, the threshold a text colour must reach against it, and the plate for
// colours that fall short. Blue falls short here and white does not.
const engine::LegibleGround kOnDeepInk{kDeepInk, 4.5, kLightPlate};

struct PlateCase {
    std::string name;
    Color color;
    std::optional<TextPlate> own;
    bool keptLegible;
    std::optional<TextPlate> shown;
    // GoogleTest finds this by name and prints the case's name in a failure instead of its raw
    // bytes.
    friend void PrintTo(const PlateCase& c, std::ostream* out) { *out << c.name; }
};

class PlateShown : public testing::TestWithParam<PlateCase> {};

TEST_P(PlateShown, FollowsTheColourAgainstTheGround) {
    const PlateCase& c = GetParam();
    engine::Text label;
    label.color = c.color;
    label.plate = c.own;
    if (c.keptLegible) label.KeepLegibleOn(kOnDeepInk);
    EXPECT_EQ(label.PlateShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Text, PlateShown,
    testing::Values(PlateCase{"DarkBlueOnDeepInkStandsOnThePlate", Color{0, 0, 1, 1}, std::nullopt, true, kLightPlate},
                    PlateCase{"WhiteOnDeepInkNeedsNone", Color::White(), std::nullopt, true, std::nullopt},
                    PlateCase{"AnOwnPlateWinsOverTheGround", Color{0, 0, 1, 1}, kOwnPlate, true, kOwnPlate},
                    PlateCase{"WithoutAGroundOnlyTheOwnPlate", Color{0, 0, 1, 1}, std::nullopt, false, std::nullopt},
                    PlateCase{"AnOwnPlateWithoutAGround", Color::White(), kOwnPlate, false, kOwnPlate}),
    CaseName{});

TEST(TextPlate, IsJudgedAgainWhenTheColourChanges) {
    engine::Text label;
    // Called once, before any colour is set, so PlateShown must judge the colour the label has
    // when asked and not keep an earlier verdict.
    label.KeepLegibleOn(kOnDeepInk);
    label.color = Color::White();
    EXPECT_EQ(label.PlateShown(), std::nullopt);
    label.color = Color{0, 0, 1, 1};
    EXPECT_EQ(label.PlateShown(), kLightPlate) << "a grade colour that reads faintly, set after a bright one";
    label.color = Color::White();
    EXPECT_EQ(label.PlateShown(), std::nullopt) << "and back";
}

TEST(TextPlate, IsJudgedAgainOnANewGround) {
    engine::Text label;
    label.color = Color{0, 0, 1, 1};
    label.KeepLegibleOn(kOnDeepInk);
    EXPECT_EQ(label.PlateShown(), kLightPlate);
    // The second call replaces the first ground; colour and plate are unchanged, so the ground
    // alone turns the verdict.
    label.KeepLegibleOn({Color::White(), 4.5, kLightPlate});
    EXPECT_EQ(label.PlateShown(), std::nullopt) << "the same colour reads well on white";
}

}  // namespace
