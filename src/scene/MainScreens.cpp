/*
 * Builds the canvas frame, then the bars, home card, start screen and message pool around the
 * game's panels. BuildFrame comes first, since the other three entry points work on the
 * ScreenContext it returns; MarkNavigation finds the bar and the panels by name, so it needs
 * BuildMainScreens and the panel builders to have run. Most helpers fill a detached object, wire
 * its labels and buttons into the component's fields, and only then hand it to its parent. Those
 * fields are plain pointers into the object tree, which owns everything. Children are drawn in the
 * order they are added, so the order of calls decides what covers what.
 */
#include "scene/MainScreens.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "game/manager/CorManager.h"
#include "game/manager/PoolManager.h"
#include "game/manager/AutoSave.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/DownPanel.h"
#include "game/panel/panel1/HomeCard.h"
#include "game/panel/panel1/StartPanel.h"
#include "game/panel/panel1/UpPanel.h"
#include "game/prefab/MsgPrefab.h"
#include "scene/Field.h"
#include "scene/LabelGrid.h"
#include "scene/LayoutCursor.h"
#include "scene/Stage.h"
#include "scene/SettingsScreen.h"
#include "scene/StateLook.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/ValueFlash.h"
#include "scene/Widgets.h"

namespace {

// The object names double as keys: MarkNavigation looks up each tab of kNavigationPanels in the
// bar by them, so a button renamed here must be renamed there too.
constexpr ButtonField<DownPanel> kNavigation[] = {
    {"map_Btn", "地图", &DownPanel::map_Btn},     {"spirit_Btn", "灵宠", &DownPanel::spirit_Btn},
    {"bag_Btn", "背包", &DownPanel::bag_Btn},     {"role_Btn", "角色", &DownPanel::role_Btn},
    {"shop_Btn", "商城", &DownPanel::shop_Btn},   {"sect_Btn", "宗门", &DownPanel::sect_Btn},
    {"other_Btn", "其他", &DownPanel::other_Btn},
};

// The panels each navigation tab leads to, itself first: the tab is marked while one is on show.
struct TabPanels {
    const char* tab;
    // Eight is the length of the longest row, sect_Btn's; a ninth name does not compile until the
    // size is raised. MarkNavigation skips the null entries of the shorter rows.
    std::array<const char*, 8> panels;  // the first ones named, the rest null
};
// A panel opened from a tab has to be listed here, or the tab loses its mark while only that panel
// is on show. A name that no built panel bears stops MarkNavigation with an exception.
constexpr TabPanels kNavigationPanels[] = {
    {"map_Btn", {"MapPanel", "ChallengePanel"}},
    {"spirit_Btn", {"SpiritPanel", "SpiritAttributePanel", "SpiritEpPanel"}},
    {"bag_Btn",
     {"BagPanel", "EquipmentAttributePanel", "SkillAttributePanel", "PropAttributePanel", "DanAttributePanel"}},
    {"role_Btn", {"RolePanel", "RoleEpPanel", "RoleCultivationPanel"}},
    {"shop_Btn", {"ShopPanel", "ProbabilityPanel"}},
    {"sect_Btn",
     {"SectPanel", "CavePanel", "MagicPanel", "MagicWashPanel", "RefineDanPanel", "SectShopPanel", "DanAmountPanel",
      "SectShopAmountPanel"}},
    {"other_Btn", {"OtherPanel", "GiftPanel"}},
};

// The order matters: AddCurrencyBar gives the first entry the gold share of the row and spreads
// the entries after it over the rest.
constexpr LabelField<UpPanel> kBalances[] = {
    {"gold_Txt", "", &UpPanel::gold_Txt, Theme::kTitleText.Left()},
    {"diamond_Txt", "", &UpPanel::diamond_Txt, Theme::kHeadingText.Right()},
};

// The home card's lines, top to bottom after the name.
constexpr LabelField<HomeCard> kHomeRank[] = {
    {"state_Txt", "", &HomeCard::state_Txt, Theme::kTitleText},
    {"grade_Txt", "", &HomeCard::grade_Txt, Theme::kHeadingText},
};
constexpr LabelField<HomeCard> kHomeFight[] = {
    {"aggressivity_Txt", "", &HomeCard::aggressivity_Txt, Theme::kHeadingText},
    {"place_Txt", "", &HomeCard::place_Txt, Theme::kValueText},
    {"pay_Txt", "", &HomeCard::pay_Txt, Theme::kHintText},
};

// Turns a misspelt or not yet built name into an exception that tells the name while the screens
// are being built, instead of a null pointer kept for later. It serves both the panels and the tab
// buttons.
engine::GameObject& Require(const engine::GameObject& parent, const char* name) {
    engine::GameObject* found = parent.Find(name);
    if (!found) throw std::logic_error(std::string("the navigation leads to no ") + name);
    return *found;
}

std::unique_ptr<engine::GameObject> Message() {
    auto message = Widgets::Detached("MsgPrefab", {0, 0, Theme::kInnerWidth, Theme::kMessageHeight});
    auto& label = message->AddComponent<engine::Text>();
    Widgets::Style(label, Theme::kMessageText);
    label.plate = Theme::kMessagePlate;
    message->AddComponent<MsgPrefab>().msg_Txt = &label;
    return message;
}

// The returned reference outlives the move into the canvas: moving the unique_ptr hands over
// ownership and leaves the object and its components where they are.
UIManager& AddManagers(engine::GameObject& canvas) {
    auto uiObject = Widgets::Detached("UIManager", {});
    auto& uiManager = uiObject->AddComponent<UIManager>();
    uiObject->AddComponent<AutoSave>();
    canvas.AddChild(std::move(uiObject));
    auto timerObject = Widgets::Detached("CorManager", {});
    timerObject->AddComponent<CorManager>();
    canvas.AddChild(std::move(timerObject));
    return uiManager;
}

engine::GameObject& AddBattleArea(engine::GameObject& canvas) {
    return Widgets::Box(canvas, "BattleArea", {0, Theme::kBattleAreaTop, Theme::kCanvasWidth, Theme::kBattleAreaHeight},
                        Theme::kInkDeep);
}

// The character's card over the whole panel area, shown until the first panel opens: the hero
// on a slice of landscape beside the name and rank, the experience gauge, the fight, what opens next.
void AddHomeCard(const ScreenContext& context) {
    auto object =
        Widgets::Detached("HomeCard", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight}, Theme::kInkRaised);
    auto& card = object->AddComponent<HomeCard>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    engine::GameObject& head = Widgets::Card(*object, "home_head", area.Top(Theme::kHomeHeadHeight));
    Stage::Landscape(head, "landscape", Theme::kHumanRealm, false, LayoutCursor::Bounds(head));
    LayoutCursor headArea = LayoutCursor::Inside(head);
    // Two lines, the gap between them and a gap above and below. With heights of 40 and 30 and a
    // gap of 10 that is 2 * 10 + 70 + 10 = 100. The cursor over the plate below uses the same
    // inset and gap, so the two must change together.
    constexpr float kPlateHeight =
        LayoutCursor::StackHeight({Theme::kHomeNameHeight, Theme::kSheetRowHeight}, Theme::kGap, Theme::kGap);
    // The hero's column is cut off first, so that what headArea has left for the plate is only the
    // space beside it.
    Stage::StandingHero(head, headArea.Left(Theme::kStageColumnWidth), head.rect.h);
    engine::GameObject& plate =
        Stage::Plate(head, "home_plate", LayoutCursor::Centre(headArea.Rest(), headArea.Rest().w, kPlateHeight));
    LayoutCursor plateArea = LayoutCursor::Inside(plate, Theme::kGap);
    card.name_Txt = &Widgets::Label(plate, "name_Txt", plateArea.Top(Theme::kHomeNameHeight), "", Theme::kBannerText);
    // Fills state_Txt and grade_Txt, each with half of the band; it has to come before state_Txt
    // is used below.
    LabelGrid::Row(plate, plateArea.Top(Theme::kSheetRowHeight), card, kHomeRank);
    // The later realms' names are long for half the plate: they shrink to stay on their line.
    card.state_Txt->fitDownTo = Theme::kTextSmall;

    engine::GameObject& growth = Widgets::Card(*object, "home_growth", area.Top(Theme::kHomeGrowthHeight));
    LayoutCursor growthArea = LayoutCursor::Inside(growth, Theme::kMargin, Theme::kGapLine);
    card.ep_Txt =
        &Widgets::Label(growth, "ep_Txt", growthArea.Top(Theme::kSheetRowHeight), "", Theme::kValueText.Left());
    card.ep_scrollbar = &Widgets::Gauge(growth, "ep_scrollbar", growthArea.Top(Theme::kGaugeHeight), Theme::kJade);

    engine::GameObject& fight = Widgets::Card(*object, "home_fight", area.Top(Theme::kHomeFightHeight));
    LayoutCursor fightArea = LayoutCursor::Inside(fight, Theme::kMargin, Theme::kGapLine);
    // One column makes a band of each entry: three labels give (3 + 1 - 1) / 1 = 3 equal bands. A
    // further entry makes the lines lower, not the card taller.
    LabelGrid::Fill(fight, fightArea, 1, card, kHomeFight);

    // Takes whatever height the three cards above leave, so raising any of their heights shrinks
    // this one.
    engine::GameObject& next = Widgets::Card(*object, "home_next", area.Rest());
    card.unlock_Txt = &Widgets::Label(next, "unlock_Txt", LayoutCursor::Bounds(next), "", Theme::kAccentText);
    // The manager only borrows the card; the panel area owns it from the next line on, and
    // `object` is empty after that.
    context.uiManager.homeCard = &card;
    context.panelArea.AddChild(std::move(object));
}

void AddMessagePool(engine::GameObject& canvas) {
    auto poolObject = Widgets::Detached(
        kMessagePoolName, {Theme::kMargin, Theme::kMessageTop, Theme::kInnerWidth, Theme::kMessageHeight});
    // The pool is given the function itself, not a finished message, so each call yields a new
    // object that the caller owns.
    poolObject->AddComponent<PoolManager>().msg_Prefab = Message;
    canvas.AddChild(std::move(poolObject));
}

void AddCurrencyBar(engine::GameObject& canvas) {
    auto bar = Widgets::Detached("UpPanel", {0, 0, Theme::kCanvasWidth, Theme::kTopBarHeight}, Theme::kInkRaised);
    auto& panel = bar->AddComponent<UpPanel>();
    LayoutCursor row(LayoutCursor::Inset(LayoutCursor::Bounds(*bar), Theme::kMargin, 0));
    // Cut off before the balances, so the gold share counts only the width left beside the button.
    // With 600 left, a share of 0.6 and a gap of 10, gold gets 360 and the diamonds 600 - 360 - 10
    // = 230.
    SettingsScreen::AddButton(*bar, row.Right(Theme::kSettingsButtonWidth));
    // Gold grows longest: it has the larger share of the row beside the settings button.
    const engine::Rect gold = row.Left(row.Rest().w * Theme::kGoldShare);
    LabelGrid::Row(*bar, gold, panel, std::span(kBalances).first(1));
    LabelGrid::Row(*bar, row.Rest(), panel, std::span(kBalances).subspan(1));
    // A balance larger still shrinks to stay on its line.
    for (engine::Text* balance : {panel.gold_Txt, panel.diamond_Txt}) balance->fitDownTo = Theme::kTextSmall;
    // Added after both rows, because it takes the balance labels by reference and the fields are
    // filled only by then.
    auto& flash = bar->AddComponent<ValueFlash>();
    for (engine::Text* balance : {panel.gold_Txt, panel.diamond_Txt})
        flash.Add(*balance, Theme::kFlash, Theme::kFlashSeconds);
    canvas.AddChild(std::move(bar));
}

void AddNavigationBar(engine::GameObject& canvas) {
    auto bar = Widgets::Detached("DownPanel", {0, Theme::kBottomBarTop, Theme::kCanvasWidth, Theme::kBottomBarHeight},
                                 Theme::kInkRaised);
    auto& panel = bar->AddComponent<DownPanel>();
    const engine::Rect buttons =
        LayoutCursor::Centre(LayoutCursor::Bounds(*bar), Theme::kInnerWidth, Theme::kButtonHeight);
    TabBar::Build(*bar, buttons, panel, kNavigation, Theme::kJade, Theme::kGapNarrow);
    canvas.AddChild(std::move(bar));
}

// The returning player's card: the character's name and, under it, level and realm.
void AddReturningCard(engine::GameObject& screen, StartPanel& panel) {
    // The cursor below repeats this inset and gap, so its Rest is exactly one sheet row. With
    // lines of 40 and 30, a line gap of 4 and an inset of 8 the card is 90 high: 74 remain inside,
    // and 40 + 4 off the top leaves 30.
    constexpr float kHeight =
        LayoutCursor::StackHeight({Theme::kNamePlateHeight, Theme::kSheetRowHeight}, Theme::kGapLine, Theme::kGap);
    engine::GameObject& card = Stage::Plate(
        screen, "returning_root",
        {(Theme::kCanvasWidth - Theme::kDialogWidth) / 2, Theme::kReturningCardTop, Theme::kDialogWidth, kHeight});
    LayoutCursor lines(LayoutCursor::Inset(LayoutCursor::Bounds(card), Theme::kGap, Theme::kGap), Theme::kGapLine);
    panel.returning_name_Txt =
        &Widgets::Label(card, "returning_name_Txt", lines.Top(Theme::kNamePlateHeight), "", Theme::kTitleText);
    panel.returning_Txt = &Widgets::Label(card, "returning_Txt", lines.Rest(), "");
    panel.returning_root = &card;
}

void AddStartScreen(engine::GameObject& canvas) {
    auto screen = Widgets::Detached("StartPanel", {0, 0, Theme::kCanvasWidth, Theme::kCanvasHeight}, Theme::kInk);
    Stage::Landscape(*screen, "landscape", Theme::kHumanRealm, false, LayoutCursor::Bounds(*screen),
                     Theme::kTitleRelief);
    LayoutCursor area(LayoutCursor::Bounds(*screen));
    // SkipTop adds no gap of its own, so the title starts exactly at kStartTitleTop.
    area.SkipTop(Theme::kStartTitleTop);
    Widgets::Label(*screen, "title", area.Top(Theme::kStartTitleHeight), "修仙", Theme::kGameNameText);
    Widgets::Label(*screen, "subtitle", area.Top(Theme::kStartSubtitleHeight), "一念问道，踏上仙途", Theme::kTitleText);
    auto& panel = screen->AddComponent<StartPanel>();
    AddReturningCard(*screen, panel);
    // Placed by a fixed top, as the returning card is, and not by the cursor: a taller title or
    // subtitle does not push either of them down.
    const engine::Rect button{(screen->rect.w - Theme::kWideButtonWidth) / 2, Theme::kStartButtonTop,
                              Theme::kWideButtonWidth, Theme::kLargeButtonHeight};
    auto& start = Widgets::Button(*screen, "start_Btn", button, "开始修行");
    // The caption is a Text on the button's own object, so it is restyled through that component.
    Widgets::Style(*start.gameObject().GetComponent<engine::Text>(), Theme::kHeadingText);
    panel.start_Btn = &start;
    canvas.AddChild(std::move(screen));
}

}  // namespace

ScreenContext BuildFrame(engine::GameObject& canvas) {
    canvas.rect = {0, 0, Theme::kCanvasWidth, Theme::kCanvasHeight};
    canvas.AddComponent<engine::Image>().color = Theme::kInk;
    UIManager& uiManager = AddManagers(canvas);
    engine::GameObject& battleArea = AddBattleArea(canvas);
    engine::GameObject& panelArea = canvas.CreateChild("PanelArea");
    panelArea.rect = {0, Theme::kPanelAreaTop, Theme::kCanvasWidth, Theme::kPanelAreaHeight};
    // The context refers to the canvas and its children and owns none of them, so the canvas must
    // outlive every use of it.
    return ScreenContext{canvas, battleArea, panelArea, uiManager};
}

// The start screen comes last so that it covers the bars and the panel area, the home card within
// it included.
void BuildMainScreens(const ScreenContext& context) {
    AddCurrencyBar(context.canvas);
    AddNavigationBar(context.canvas);
    AddHomeCard(context);
    AddStartScreen(context.canvas);
}

void MarkNavigation(const ScreenContext& context) {
    engine::GameObject& bar = *context.canvas.Find("DownPanel");
    auto& look = bar.AddComponent<StateLook>();
    for (const TabPanels& tab : kNavigationPanels) {
        std::vector<const engine::GameObject*> panels;
        for (const char* name : tab.panels)
            if (name) panels.push_back(&Require(context.panelArea, name));
        // The condition keeps its own copy of the list, since `panels` ends with this turn of the
        // loop. The copy holds bare pointers, so the panels must live as long as the bar's
        // StateLook.
        look.Add(
            *Require(bar, tab.tab).GetComponent<engine::Button>(),
            [panels] {
                // One active panel is enough: with BagPanel hidden and PropAttributePanel open,
                // bag_Btn stays marked. activeSelf reads the panel's own switch, not its parents'.
                return std::any_of(panels.begin(), panels.end(), [](const auto* panel) { return panel->activeSelf(); });
            },
            Theme::kCurrentTabLook);
    }
}

void BuildMessagePool(const ScreenContext& context) { AddMessagePool(context.canvas); }
