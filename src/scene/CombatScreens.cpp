/*
 * Assembles the two battle panels on their stage, then the map and boss challenge panels, and ties
 * them to the UI manager. The stage comes first because the battle panels' pointers are stored in
 * it, and the sound cues later copy those pointers out. Entries of the map and boss lists are not
 * built here: the panels receive functions that make a new entry on each call.
 */
#include "scene/CombatScreens.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Sound.h"
#include "game/config/UserConfig.h"
#include "game/panel/panel1/ChallengePanel.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/panel/panel1/MapPanel.h"
#include "game/prefab/ChallengePrefab.h"
#include "game/prefab/MapPrefab.h"
#include "scene/EnemyKinds.h"
#include "scene/EntryCard.h"
#include "scene/Field.h"
#include "scene/GuideScreens.h"
#include "scene/LayoutCursor.h"
#include "scene/ScrollList.h"
#include "scene/Stage.h"
#include "scene/SoundBook.h"
#include "scene/SoundCues.h"
#include "scene/StateLook.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

constexpr ButtonField<MapPanel> kRealms[] = {
    {"human_Btn", "人界", &MapPanel::human_Btn},
    {"spirit_Btn", "灵界", &MapPanel::spirit_Btn},
    {"fairyland_Btn", "仙界", &MapPanel::fairyland_Btn},
};
constexpr ButtonField<MapPanel> kBattles[] = {
    {"challenge_Btn", "首领挑战", &MapPanel::challenge_Btn},
    {"yao_Btn", "镇妖塔", &MapPanel::yao_Btn},
};

// Which colour variant a battle's enemies take: a map's world, the tower's band of floors.
EnemyFigure::Band FigureBand(const LevelPanel& panel) {
    // The panel is captured by reference and its map read at each call, so the figures follow a
    // change of map. A negative type is raised to 0 first, since converted to size_t it would
    // become a huge index.
    return [&panel] { return static_cast<size_t>(std::max(0, static_cast<int32_t>(panel.Map().type))); };
}
EnemyFigure::Band FigureBand(const EndlessPanel&) {
    return [] {
        // Whole-number division turns a floor index into a band: with bands of 10 floors, index 9
        // gives 0 and index 25 gives 2. TowerBand must not be zero.
        return static_cast<size_t>(std::max(0, UserConfig::Instance().Endless_Index())) /
               static_cast<size_t>(EnemyKinds::Shipped().TowerBand());
    };
}

// The balance a battle's kills pay, where their coins fly: gold for a map, diamonds in the tower.
const engine::Text* Coins(const ScreenContext& context, const LevelPanel&) {
    // The UpPanel with its balance labels must already stand on the canvas when the battle panels
    // are built.
    return context.canvas.Find("UpPanel")->Find("gold_Txt")->GetComponent<engine::Text>();
}
const engine::Text* Coins(const ScreenContext& context, const EndlessPanel&) {
    return context.canvas.Find("UpPanel")->Find("diamond_Txt")->GetComponent<engine::Text>();
}

// A battle panel stands on the stage's landscape, over its hint, and is listed with the panel
// manager, which never shows it: choosing a map or the tower does.
template <class Panel>
Panel& AddBattlePanel(const ScreenContext& context, std::string name) {
    // Panel's type picks the FigureBand and Coins overloads below, so another kind of battle panel
    // needs an overload of each.
    auto object = Widgets::Detached(std::move(name), {0, 0, Theme::kCanvasWidth, Theme::kBattleAreaHeight});
    auto& panel = object->template AddComponent<Panel>();
    Stage::Actors(*object, panel, FigureBand(panel), Coins(context, panel));
    object->SetActive(false);
    // The manager's list holds a plain pointer; ownership of the object goes to the battle area in
    // the next step.
    context.uiManager.panelList.push_back(&panel);
    context.battleArea.AddChild(std::move(object));
    return panel;
}

std::unique_ptr<engine::GameObject> MapEntry() {
    EntryCard<MapPrefab> card("MapPrefab", Theme::kInnerWidth, Theme::kGuidedEntryHeight);
    GuideScreens::MapRow(card.object(), card.labels(), card.entry());
    card.SideButton({"t_Btn", "历练", &MapPrefab::t_Btn});
    return card.Take();
}

void AddMapPanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("MapPanel");
    auto& panel = object->AddComponent<MapPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    TabBar::Build(*object, area.Top(Theme::kButtonHeight), panel, kRealms);
    // These buttons are not paired with a list further down: only the three realms are tabs, while
    // this row just borrows the tab bar's layout.
    TabBar::Build(*object, area.Top(Theme::kButtonHeight), panel, kBattles, Theme::kJadeDeep);
    engine::GameObject& lists = ScrollList::Add(*object, "map_scroll", area.Rest(), "map_lists", 0);
    // The three realm lists share one scroll area, and the first starts active to match the first
    // tab.
    panel.content1 = &ScrollList::Nested(lists, "content1");
    panel.content2 = &ScrollList::Nested(lists, "content2");
    panel.content3 = &ScrollList::Nested(lists, "content3");
    panel.content2->SetActive(false);
    panel.content3->SetActive(false);
    auto& look = object->AddComponent<StateLook>();
    look.AddTab(*panel.human_Btn, *panel.content1);
    look.AddTab(*panel.spirit_Btn, *panel.content2);
    look.AddTab(*panel.fairyland_Btn, *panel.content3);
    // Assigns the function itself, without calling it.
    panel.map_Prefab = MapEntry;
    context.AddPanel(std::move(object));
}

// A boss entry's lines say what beating it pays and whether the character's damage beats it; its
// side holds the challenge button while the boss is unlocked (root1) and a note while it is locked
// (root2).
std::unique_ptr<engine::GameObject> BossEntry() {
    EntryCard<ChallengePrefab> card("ChallengePrefab", Theme::kInnerWidth, Theme::kBossEntryHeight);
    GuideScreens::BossRow(card.object(), card.labels(), card.entry());
    ChallengePrefab& entry = card.entry();
    const engine::Rect side = card.side();
    // Both roots occupy the same side slot, so one of them must be off. root1 starts hidden and
    // root2 is left on, which makes a new entry read as locked until it is switched.
    entry.root1 = &card.object().CreateChild("root1");
    // The rect is set before Bounds is taken from the root, so that the button fills the whole
    // slot.
    entry.root1->rect = side;
    entry.challenge_Btn = &Widgets::Button(*entry.root1, "challenge_Btn", LayoutCursor::Bounds(*entry.root1), "挑战");
    entry.root1->SetActive(false);
    entry.root2 = &card.object().CreateChild("root2");
    entry.root2->rect = side;
    Widgets::Label(*entry.root2, "lock_Txt", LayoutCursor::Bounds(*entry.root2), "未解锁", Theme::kCaptionText);
    return card.Take();
}

void AddChallengePanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("ChallengePanel");
    auto& panel = object->AddComponent<ChallengePanel>();
    LayoutCursor area = LayoutCursor::Inside(*object, Theme::kMargin, 0);
    Widgets::Label(*object, "title_Txt", area.Top(Theme::kTitleBandHeight), "首领挑战", Theme::kTitleText);
    panel.content = &ScrollList::Add(*object, "challenge_scroll", area.Rest(), "content");
    // Takes the same area as the list and would lie across it, so it is hidden at once.
    engine::Text& finish = Widgets::Label(*object, "finish_Txt", area.Rest(), "所有首领均已击败", Theme::kNoticeText);
    finish.gameObject().SetActive(false);
    // Despite its name this member holds the label's object, which is what gets shown or hidden,
    // not its text.
    panel.finish_Txt = &finish.gameObject();
    panel.obj = BossEntry;
    context.AddPanel(std::move(object));
}

// The game's sound follows the battles and the messages from beside the stage.
void AddSoundCues(engine::GameObject& area, BattleStage& stage) {
    // Both battle panels must be in the stage by now, because their pointers are copied into the
    // cues rather than looked up later.
    auto& cues = area.CreateChild("SoundCues").AddComponent<SoundCues>();
    cues.stage = &stage;
    cues.battles = {stage.levelPanel, stage.endlessPanel};
    engine::Sound::SetScoreWriter(&SoundBook::Scores);
}

}  // namespace

void BuildCombatScreens(const ScreenContext& context) {
    BattleStage& stage = Stage::Backdrop(context.battleArea);
    // One assignment fills both the manager's and the stage's pointer, keeping the two on the same
    // panel.
    stage.levelPanel = context.uiManager.levelPanel = &AddBattlePanel<LevelPanel>(context, "LevelPanel");
    stage.endlessPanel = context.uiManager.endlessPanel = &AddBattlePanel<EndlessPanel>(context, "EndlessPanel");
    Stage::BossFight(context.battleArea, stage);
    context.uiManager.battleStage = &stage;
    AddSoundCues(context.battleArea, stage);
    AddMapPanel(context);
    AddChallengePanel(context);
}
