#pragma once
#include <array>
#include <span>

#include "engine/Polygon.h"

// The outlines the battle stage is drawn from, in canvas units: the ridge profiles its landscapes
// layer, the tower's pagoda, and the hero's figure in its box (facing right; the enemies' figures, facing
// left in a box of the same size, are EnemyShapes). The stage builder turns them into polygons.
struct StageShapes {
    // A ridge: its height above the stage's floor at evenly spaced points across the stage.
    using Ridge = std::array<float, 11>;
    static constexpr Ridge kFarRidge{250, 300, 230, 330, 280, 360, 300, 250, 320, 270, 240};
    static constexpr Ridge kMiddleRidge{170, 210, 160, 240, 190, 150, 220, 260, 180, 210, 160};
    static constexpr Ridge kNearRidge{90, 70, 110, 80, 60, 95, 70, 55, 100, 80, 110};
    // A bank of mist: its lower and upper edge above the floor, across the stage.
    static constexpr Ridge kMistLow{120, 130, 115, 135, 140, 125, 120, 135, 130, 120, 125};
    static constexpr Ridge kMistHigh{170, 160, 185, 165, 175, 190, 170, 160, 180, 175, 165};

    // The figures' boxes and outlines.
    static constexpr float kFigureWidth = 220;
    static constexpr float kFigureHeight = 280;
    static constexpr engine::Point kHeroBody[] = {
        {40, 280},  {62, 180},  {70, 128},  {92, 110},  {96, 98},   {88, 84},   {88, 66},  {98, 52},   {104, 40},
        {108, 22},  {120, 22},  {122, 40},  {130, 52},  {140, 66},  {140, 84},  {132, 98}, {136, 110}, {160, 122},
        {190, 146}, {204, 140}, {210, 152}, {192, 168}, {160, 160}, {158, 200}, {184, 280}};
    static constexpr engine::Point kHeroBlade[] = {{198, 150}, {214, 38}, {220, 40}, {206, 154}};
    // The ward a strike turned aside meets before the enemy: a pale crescent, standing on the floor.
    static constexpr float kWardWidth = 80;
    static constexpr float kWardHeight = 230;
    static constexpr engine::Point kWard[] = {{72, 0},   {34, 44},  {10, 115}, {34, 186},
                                              {72, 230}, {44, 184}, {28, 115}, {44, 46}};
    // A kill's coin and its experience on their way to their counters, rising in an arc.
    static constexpr float kTokenSize = 30;
    static constexpr float kTokenArc = 120;
    // The tower's pagoda, centred on the stage, standing on its floor: tiers of roofs narrowing upwards.
    static constexpr float kPagodaWidth = 300;
    static constexpr float kPagodaHeight = 430;
    static constexpr engine::Point kPagoda[] = {
        {150, 0},   {160, 40},  {196, 70},  {178, 74},  {178, 120}, {226, 150}, {200, 156}, {200, 210}, {250, 244},
        {222, 250}, {222, 310}, {280, 348}, {244, 354}, {244, 430}, {56, 430},  {56, 354},  {20, 348},  {78, 310},
        {78, 250},  {50, 244},  {100, 210}, {100, 156}, {74, 150},  {122, 120}, {122, 74},  {104, 70},  {140, 40}};
};
