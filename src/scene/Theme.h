#pragma once
#include "engine/Color.h"
#include "engine/Text.h"
#include "scene/ButtonLook.h"
#include "scene/TextStyle.h"

// The look of every screen: an ink-dark ground, jade and gold accents, parchment text, and the
// sizes that keep text readable and buttons easy to hit on a phone-shaped canvas. Every screen
// builder takes its colours and sizes from here.
struct Theme {
    // The canvas, in canvas units.
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    // Colours.
    static constexpr engine::Color kInk = engine::Color::FromBytes(0x12, 0x14, 0x19);        // ground
    static constexpr engine::Color kInkRaised = engine::Color::FromBytes(0x1c, 0x20, 0x27);  // panels, bars
    static constexpr engine::Color kInkDeep = engine::Color::FromBytes(0x0b, 0x0c, 0x10);    // wells, gauge tracks
    static constexpr engine::Color kJade = engine::Color::FromBytes(0x2f, 0x8f, 0x6e);       // buttons
    static constexpr engine::Color kJadeDeep = engine::Color::FromBytes(0x1d, 0x5c, 0x47);   // secondary buttons
    static constexpr engine::Color kGold = engine::Color::FromBytes(0xd9, 0xae, 0x4a);       // titles, frames, balances
    static constexpr engine::Color kParchment = engine::Color::FromBytes(0xee, 0xe2, 0xc0);  // body text
    static constexpr engine::Color kParchmentDim = engine::Color::FromBytes(0xa8, 0x9e, 0x86);    // hints, captions
    static constexpr engine::Color kCinnabar = engine::Color::FromBytes(0xc2, 0x3b, 0x2f);        // danger, enemy gauge
    static constexpr engine::Color kCinnabarBright = engine::Color::FromBytes(0xf0, 0x6a, 0x58);  // a loss, on dark
    static constexpr engine::Color kVeil = engine::Color::FromBytes(0x08, 0x09, 0x0c, 0xf2);      // start screen cover
    // An amount dialog's cover: the sheet it was opened from shows through, dimmed out of reading.
    static constexpr engine::Color kDialogVeil = engine::Color::FromBytes(0x08, 0x09, 0x0c, 0xdc);
    static constexpr engine::Color kMuted = engine::Color::FromBytes(0x2b, 0x30, 0x38);  // a button with nothing to do

    // The looks a button takes while a state holds (StateLook): the tab on show, marked in gold;
    // a button whose action its panel says is done, muted; a button whose request is under way, busy.
    static constexpr ButtonLook kCurrentTabLook{kGold, kInk};
    static constexpr ButtonLook kMutedLook{kMuted, kParchmentDim};
    static constexpr ButtonLook kBusyLook{kJadeDeep, kParchmentDim};

    // The faces text is drawn in, by fontconfig family: body text in a clean sans, titles and names
    // in a calligraphic Kai. A family that is not installed gives way to the best Chinese font.
    static constexpr const char* kBodyFace = "WenQuanYi Micro Hei";
    static constexpr const char* kDisplayFace = "LXGW WenKai";

    // Text sizes; nothing smaller than kTextSmall, but for a line of the battle report too long for
    // its box, which shrinks as far as kReportSmallest rather than break.
    static constexpr float kTextSmall = 36;
    static constexpr float kReportSmallest = 24;
    static constexpr float kText = 42;
    static constexpr float kTextLarge = 52;
    static constexpr float kTitle = 96;

    // The roles a label takes, centred, titles and names in the display face; a builder aligns one otherwise with Left(), Right() or Aligned().
    static constexpr auto kCentred = engine::TextAlign::MiddleCenter;
    static constexpr auto kDisplay = engine::TextFace::Display;
    static constexpr TextStyle kBannerText{kTitle, kGold, kCentred, kDisplay};  // a name over a whole card
    static constexpr TextStyle kTitleText{kTextLarge, kGold, kCentred,
                                          kDisplay};                  // a panel's title, a record's name at its head
    static constexpr TextStyle kHeadingText{kTextLarge, kParchment};  // a large value: a balance, a typed amount
    static constexpr TextStyle kNameText{kText, kParchment, kCentred,
                                         kDisplay};            // an item's, a map's or a creature's name
    static constexpr TextStyle kValueText{kText, kParchment};  // body text: a value, a button's caption
    static constexpr TextStyle kAccentText{kText, kGold, kCentred,
                                           kDisplay};                   // a card's name, a mark, a price on its line
    static constexpr TextStyle kCaptionText{kText, kParchmentDim};      // a value's caption, a list's placeholder
    static constexpr TextStyle kNoticeText{kTextLarge, kParchmentDim};  // what a panel shows when it has nothing
    static constexpr TextStyle kSmallText{kTextSmall, kParchment};      // a short line of detail, the battle report
    static constexpr TextStyle kHintText{kTextSmall, kParchmentDim};    // what an action costs or does
    static constexpr TextStyle kPriceText{kTextSmall, kGold};           // a price under the value it buys

    // Touch targets and spacing. On a phone 360 CSS px wide the canvas shows at a third of its
    // size, so a control is at least 132 units each way: 44 px, a fingertip.
    static constexpr float kLeastTarget = 132;
    static constexpr float kButtonHeight = 132;
    static constexpr float kLargeButtonHeight = 144;
    static constexpr float kWideButtonWidth = 520;
    static constexpr float kMargin = 24;     // between a screen's edge and what it holds
    static constexpr float kGap = 16;        // between neighbouring controls and bands
    static constexpr float kGapNarrow = 10;  // between the buttons of a crowded bar
    static constexpr float kGapLine = 8;     // between the lines of a stack of labels
    static constexpr float kCorner = 16;
    static constexpr float kInnerWidth = kCanvasWidth - 2 * kMargin;  // a screen's width within its margins

    // A name whose colour the game tables fix (an item's grade) and that reads under this against
    // its card stands on a light plate instead (an entry card keeps its name legible on the card).
    static constexpr double kNameContrast = 4.5;
    static constexpr engine::TextPlate kNamePlate{kParchment, kGold, kGapLine, 2, 28};

    // Lists, sheets and dialogs.
    static constexpr float kTitleBandHeight = 88;     // a panel's title line
    static constexpr float kEntryHeight = 152;        // one card of a list
    static constexpr float kSideButtonWidth = 240;    // the button at a card's right
    static constexpr float kListSpacing = 12;         // between the cards of a list, and around them
    static constexpr float kSheetRowHeight = 72;      // one labelled value of a detail sheet
    static constexpr float kSheetCaptionWidth = 300;  // the caption column of a detail sheet
    static constexpr float kDialogWidth = 840;        // an amount dialog's card
    static constexpr float kHeldWidth = 200;          // the character sheet's pills held, at a cost's right
    static constexpr float kNextRealmWidth = 440;     // the next realm and its chance, at the realm's right
    static constexpr float kInputHeight = 132;        // a text or number field

    // The battle stage: the place's name along the top, the hero's column at the left and the
    // enemy's at the right (name plate, gauge, figure standing on the floor), the report between.
    static constexpr float kBattleTitleHeight = 64;
    static constexpr float kStageColumnWidth = 300;
    // The figures stand at the stage's sides in columns this wide; the report stands under the
    // plates over the hero's column (its longest line needs the room), as far as kReportRight.
    static constexpr float kFigureColumnWidth = 220;
    static constexpr float kReportRight = kCanvasWidth - kMargin - kFigureColumnWidth - kGap;
    static constexpr float kNamePlateHeight = 60;
    static constexpr float kGaugeHeight = 28;
    static constexpr float kRhythmGaugeHeight = 16;
    static constexpr float kStageFloor = 500;    // where the figures stand, from the stage's top
    static constexpr float kDamageHeight = 110;  // the rising damage number's line
    static constexpr float kPlateCorner = 14;

    // A landscape of the stage: a sky from its top to its foot, three ridges far to near and a
    // bank of mist; the tower's adds a pagoda.
    struct Landscape {
        engine::Color skyTop, skyFoot, far, middle, near, mist;
    };
    static constexpr Landscape kHumanRealm{
        engine::Color::FromBytes(0x1d, 0x2b, 0x45), engine::Color::FromBytes(0xc9, 0x8c, 0x5a),
        engine::Color::FromBytes(0x4a, 0x5e, 0x6e), engine::Color::FromBytes(0x2c, 0x42, 0x46),
        engine::Color::FromBytes(0x16, 0x24, 0x22), engine::Color::FromBytes(0xf0, 0xe6, 0xd2, 0x38)};
    static constexpr Landscape kSpiritRealm{
        engine::Color::FromBytes(0x12, 0x0f, 0x2e), engine::Color::FromBytes(0x3d, 0x8a, 0x8f),
        engine::Color::FromBytes(0x4e, 0x44, 0x7a), engine::Color::FromBytes(0x30, 0x2b, 0x58),
        engine::Color::FromBytes(0x17, 0x15, 0x33), engine::Color::FromBytes(0xa0, 0xe6, 0xe6, 0x38)};
    static constexpr Landscape kFairyRealm{
        engine::Color::FromBytes(0x2a, 0x3d, 0x6b), engine::Color::FromBytes(0xf2, 0xd0, 0x8a),
        engine::Color::FromBytes(0x9a, 0xa4, 0xc6), engine::Color::FromBytes(0x6a, 0x79, 0xa3),
        engine::Color::FromBytes(0x35, 0x3f, 0x66), engine::Color::FromBytes(0xff, 0xf6, 0xe0, 0x50)};
    static constexpr Landscape kTowerLandscape{
        engine::Color::FromBytes(0x1a, 0x0b, 0x0d), engine::Color::FromBytes(0x70, 0x24, 0x1c),
        engine::Color::FromBytes(0x3e, 0x1c, 0x1c), engine::Color::FromBytes(0x2a, 0x12, 0x13),
        engine::Color::FromBytes(0x12, 0x08, 0x09), engine::Color::FromBytes(0xd2, 0x5a, 0x40, 0x28)};
    static constexpr Landscape kBossLandscape{
        engine::Color::FromBytes(0x08, 0x08, 0x0c), engine::Color::FromBytes(0x52, 0x16, 0x12),
        engine::Color::FromBytes(0x2a, 0x14, 0x18), engine::Color::FromBytes(0x1c, 0x0e, 0x10),
        engine::Color::FromBytes(0x0c, 0x06, 0x07), engine::Color::FromBytes(0xd2, 0x5a, 0x40, 0x20)};
    static constexpr engine::Color kPagoda = engine::Color::FromBytes(0x0c, 0x05, 0x06);
    static constexpr engine::Color kHeroRobe = engine::Color::FromBytes(0xe8, 0xdc, 0xbe);
    static constexpr engine::Color kHeroBlade = engine::Color::FromBytes(0xa8, 0xd8, 0xe0);
    static constexpr engine::Color kBossAura =
        engine::Color::FromBytes(0xf0, 0x9a, 0x3a, 0x2c);  // the glow behind a boss
    static constexpr float kBossScale = 1.25f;             // a boss stands this much larger than a foe
    static constexpr engine::Color kWard = engine::Color::FromBytes(0xc8, 0xf0, 0xe6, 0xb0);  // a blow turned aside
    static constexpr engine::Color kExperienceOrb =
        engine::Color::FromBytes(0x7a, 0xe0, 0xc0);  // experience on its way
    static constexpr engine::Color kPlate =
        engine::Color::FromBytes(0x0b, 0x0c, 0x10, 0xc8);  // name plates, the report
    static constexpr engine::Color kPlateDeep =
        engine::Color::FromBytes(0x0b, 0x0c, 0x10, 0xe6);                       // what stands over shapes
    static constexpr TextStyle kDamageText{kTitle, kGold, kCentred, kDisplay};  // a strike's damage
    // The damage rises over the enemy's figure, so it is outlined in ink, which keeps it readable
    // over the figure and the landscape alike, and fades with it.
    static constexpr engine::TextOutline kDamageOutline{kInkDeep, 5};
    // The enemy's life stands at the stage's foot on a plate of its own, as wide as its numbers.
    static constexpr engine::TextPlate kLifePlate{kPlateDeep, kPlateDeep, kGap, 0, kGapLine};
    static constexpr TextStyle kReportText{kTextSmall, kParchment, engine::TextAlign::UpperLeft};  // the battle report
    // A part of the report in a colour of its own that reads faintly on the report's plate (the
    // gains' dark green) stands on a paper-white plate of its own.
    static constexpr engine::Color kPaper = engine::Color::FromBytes(0xfb, 0xf7, 0xec);
    static constexpr float kChipPadding = 4;
    static constexpr engine::LegibleGround kReportGround{kInkDeep, 4.5, {kPaper, kPaper, kChipPadding, 0, 4}};

    // An item's seal: a small rounded square holding the character of its kind, in the grade's
    // colour where the item has one, in cinnabar where it has none.
    static constexpr float kSealSize = 80;
    static constexpr float kSealCorner = 10;
    static constexpr TextStyle kSealText{kTextLarge, kParchment, kCentred, kDisplay};
    static constexpr engine::Color kSealFill = kCinnabar;

    // The home card: its head (the hero on a landscape beside the name and rank), the experience,
    // the fight, and what opens next in what is left.
    static constexpr float kHomeHeadHeight = 400;
    static constexpr float kHomeNameHeight = 140;
    static constexpr float kHomeGrowthHeight = 140;
    static constexpr float kHomeFightHeight = 280;

    // The guides: a map row's lines under its name (the enemies' life, a kill's pay, the verdict
    // against the character's damage) and its 推荐 seal; a boss row's reward and verdict; the
    // stage's advice when the enemy is too strong and the tower's line.
    static constexpr float kGuidedEntryHeight = 208;
    static constexpr float kBossEntryHeight = 176;
    static constexpr float kGuideNameHeight = 48;
    static constexpr float kGuideLineHeight = 40;
    static constexpr float kGuideLineGap = 6;
    static constexpr engine::Color kVerdictSure = engine::Color::FromBytes(0x7c, 0xd6, 0xa6);  // every strike kills
    static constexpr engine::Color kVerdictChancy = kGold;                                     // some strikes kill
    static constexpr engine::Color kVerdictHopeless = kCinnabarBright;                         // none can
    static constexpr TextStyle kGuideText{kTextSmall, kParchmentDim, engine::TextAlign::MiddleLeft};
    static constexpr TextStyle kRecommendText{kTextSmall, kInk, kCentred, kDisplay};
    static constexpr engine::TextPlate kRecommendPlate{kGold, kGold, kGapLine, 0, 2};
    static constexpr float kRecommendWidth = 120;
    static constexpr float kAdviceHeight = 100;
    static constexpr TextStyle kAdviceText{kTextSmall, kParchment};
    static constexpr engine::TextPlate kAdvicePlate{kPlateDeep, kCinnabarBright, kGap, 2};
    static constexpr TextStyle kTowerLineText{kTextSmall, kParchment};
    static constexpr engine::TextPlate kTowerPlate{kPlateDeep, kPlateDeep, kGap, 0};
    // A moment on the stage: a banner in the display face and its line, or a drawn item's card
    // (its seal and grade over its name, framed in the grade's colour), over a burst of light. It
    // stands low at the enemy's side, right of the report: clear of the hero, the plates, the
    // report and the floating messages that rise up the middle (a message of twelve characters is
    // as wide as they come).
    static constexpr float kMomentTop = 336;
    static constexpr float kMomentWidth = kCanvasWidth - kMargin - kReportRight - kGapLine;
    static constexpr float kMomentHeight = 160;
    static constexpr float kMomentBannerHeight = 100;
    static constexpr float kMomentBanner = 84;
    static constexpr float kMomentBurstRadius = 50;  // of a moment worth nothing
    static constexpr float kMomentBurstReach = 170;  // what the most a moment is worth adds
    static constexpr engine::Color kMomentBurst = engine::Color::FromBytes(0xff, 0xe6, 0x9a, 0x70);
    static constexpr TextStyle kMomentBannerText{kMomentBanner, kGold, kCentred, kDisplay};
    static constexpr TextStyle kMomentDetailText{kText, kParchment, kCentred, kDisplay};
    // A moment's line (a realm, a boss, what opened) shrinks this far to stay on its plate.
    static constexpr float kMomentDetailSmallest = kReportSmallest;
    static constexpr engine::TextPlate kMomentPlate{kPlateDeep, kGold, kGap, 2};
    static constexpr float kCardEdge = 5;   // the drawn item card's frame
    static constexpr float kCardCut = 14;   // its corners' cut
    static constexpr float kCardSeal = 64;  // its seal's side
    static constexpr float kCardNameHeight = 52;
    static constexpr engine::Color kCardFill = engine::Color::FromBytes(0x0b, 0x0c, 0x10, 0xf0);
    static constexpr TextStyle kCardSealText{kText, kInk, kCentred, kDisplay};
    static constexpr engine::TextPlate kCardSealPlate{kInk, kInk, (kCardSeal - kText) / 2, 0, 0};
    static constexpr TextStyle kCardGradeText{kTextLarge, kParchment, engine::TextAlign::MiddleLeft, kDisplay};
    static constexpr engine::TextPlate kCardGradePlate{kParchment, kGold, kGapLine, 2, 0};
    // The welcome back over the home card's head: a banner, how long the player was away and
    // where the offline reward waits, on a ground that veils the head.
    static constexpr float kWelcomeBannerHeight = 120;
    static constexpr float kWelcomeLineHeight = 64;
    static constexpr engine::Color kWelcomeTop = kInkDeep;
    static constexpr engine::Color kWelcomeFoot = engine::Color::FromBytes(0x2a, 0x24, 0x18);
    static constexpr float kWelcomeBurstRadius = 190;
    static constexpr engine::Color kWelcomeBurst = engine::Color::FromBytes(0xff, 0xe6, 0x9a, 0x24);
    static constexpr TextStyle kWelcomeDetailText{kTextLarge, kParchment, kCentred, kDisplay};
    static constexpr TextStyle kWelcomeNoteText{kText, kGold, kCentred};
    // A red dot at a button's top right corner where a tap pays now.
    static constexpr engine::Color kDot = engine::Color::FromBytes(0xe8, 0x3a, 0x2e);
    static constexpr float kDotSize = 26;
    static constexpr float kDotInset = 8;

    // A value that changes flashes in a bright gold for a moment (ValueFlash).
    static constexpr engine::Color kFlash = engine::Color::FromBytes(0xff, 0xf1, 0xb8);
    static constexpr float kFlashSeconds = 0.25f;

    // A panel slides into its place as it opens (PanelReveal): it starts this far below it and
    // rises, easing out, within the given time.
    static constexpr float kPanelRevealSeconds = 0.15f;
    static constexpr float kPanelRevealRise = 48;

    // The screen's bands, top to bottom.
    static constexpr float kTopBarHeight = 156;
    static constexpr float kSettingsButtonWidth = 150;  // the top bar's settings button
    static constexpr float kGoldShare = 0.56f;          // of the top bar's row beside it, the gold's
    static constexpr float kBattleAreaHeight = 560;
    static constexpr float kBottomBarHeight = 160;
    static constexpr float kBattleAreaTop = kTopBarHeight;
    static constexpr float kPanelAreaTop = kBattleAreaTop + kBattleAreaHeight;
    static constexpr float kBottomBarTop = kCanvasHeight - kBottomBarHeight;
    static constexpr float kPanelAreaHeight = kBottomBarTop - kPanelAreaTop;

    // The title screen: the game's name in calligraphy high over a landscape whose ridges rise
    // from the foot of the canvas, the returning player's card and the start button over them.
    static constexpr float kGameName = 220;
    static constexpr TextStyle kGameNameText{kGameName, kGold, kCentred, kDisplay};
    static constexpr float kStartTitleTop = 300;
    static constexpr float kStartTitleHeight = 260;
    static constexpr float kStartSubtitleHeight = 80;
    static constexpr float kTitleRelief = 3;  // the title's ridges against the stage's
    static constexpr float kReturningCardTop = 1040;
    static constexpr float kStartButtonTop = 1300;

    // Floating messages: each on a translucent plate framed in gold, rising from just above the
    // panel area through the battle area, where they cross the least of what a player reads. A
    // message rises 45 units in the 0.3 s before the next of a burst appears (three units a
    // 0.02 s step), so a plate is kept lower than that and the column keeps a gap between them.
    static constexpr float kMessageHeight = 40;
    static constexpr float kMessageTop = kPanelAreaTop - kMessageHeight - kGap;
    static constexpr TextStyle kMessageText{kTextSmall, engine::Color::White()};
    static constexpr engine::TextPlate kMessagePlate{kPlateDeep, kGold, kGap, 2};

    static_assert(kButtonHeight >= kLeastTarget && kInputHeight >= kLeastTarget && kTextSmall >= 36);
};
