#pragma once
#include "engine/Color.h"

// The look of every screen: an ink-dark ground, jade and gold accents, parchment text, and the
// sizes that keep text readable and buttons easy to hit on a phone-shaped canvas. Every screen
// builder takes its colours and sizes from here.
struct Theme {
    // The canvas, in canvas units.
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    // Colours.
    static constexpr engine::Color kInk = engine::Color::FromBytes(0x12, 0x14, 0x19);         // ground
    static constexpr engine::Color kInkRaised = engine::Color::FromBytes(0x1c, 0x20, 0x27);   // panels, bars
    static constexpr engine::Color kInkDeep = engine::Color::FromBytes(0x0b, 0x0c, 0x10);     // wells, gauge tracks
    static constexpr engine::Color kJade = engine::Color::FromBytes(0x2f, 0x8f, 0x6e);        // buttons
    static constexpr engine::Color kJadeDeep = engine::Color::FromBytes(0x1d, 0x5c, 0x47);    // secondary buttons
    static constexpr engine::Color kGold = engine::Color::FromBytes(0xd9, 0xae, 0x4a);        // titles, frames, balances
    static constexpr engine::Color kParchment = engine::Color::FromBytes(0xee, 0xe2, 0xc0);   // body text
    static constexpr engine::Color kParchmentDim = engine::Color::FromBytes(0xa8, 0x9e, 0x86);// hints, captions
    static constexpr engine::Color kCinnabar = engine::Color::FromBytes(0xc2, 0x3b, 0x2f);    // danger, enemy gauge
    static constexpr engine::Color kVeil = engine::Color::FromBytes(0x08, 0x09, 0x0c, 0xf2);  // start screen cover

    // Text sizes; nothing smaller than kTextSmall.
    static constexpr float kTextSmall = 36;
    static constexpr float kText = 42;
    static constexpr float kTextLarge = 52;
    static constexpr float kTitle = 96;

    // Touch targets and spacing.
    static constexpr float kButtonHeight = 112;  // never below 96
    static constexpr float kMargin = 24;
    static constexpr float kCorner = 16;

    // The screen's bands, top to bottom.
    static constexpr float kTopBarHeight = 140;
    static constexpr float kBattleAreaHeight = 560;
    static constexpr float kBottomBarHeight = 176;
    static constexpr float kBattleAreaTop = kTopBarHeight;
    static constexpr float kPanelAreaTop = kBattleAreaTop + kBattleAreaHeight;
    static constexpr float kBottomBarTop = kCanvasHeight - kBottomBarHeight;
    static constexpr float kPanelAreaHeight = kBottomBarTop - kPanelAreaTop;

    // Where floating messages start rising, and their label size.
    static constexpr float kMessageTop = 1180;
    static constexpr float kMessageHeight = 72;

    static_assert(kButtonHeight >= 96 && kTextSmall >= 36);
};
