#include "scene/CombatScreens.h"

#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"
#include "engine/VerticalLayout.h"
#include "game/panel/panel1/ChallengePanel.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/panel/panel1/MapPanel.h"
#include "game/prefab/ChallengePrefab.h"
#include "game/prefab/MapPrefab.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// Every object carrying a behaviour is built off the scene, its fields wired, and only then put
// under its area: it wakes there with everything in place.
namespace {

constexpr float kInnerWidth = Theme::kCanvasWidth - 2 * Theme::kMargin;
constexpr float kEntryHeight = 128;
constexpr float kEntryButtonWidth = 240;

std::unique_ptr<engine::GameObject> NewObject(std::string name, engine::Rect rect, engine::Color color) {
    auto object = std::make_unique<engine::GameObject>(std::move(name));
    object->rect = rect;
    object->AddComponent<engine::Image>().color = color;
    return object;
}

// A clipped, scrollable viewport; returns the stacking object that holds its rows.
engine::GameObject& ScrollList(engine::GameObject& parent, std::string name, engine::Rect rect,
                               std::string contentName) {
    engine::GameObject& viewport = parent.CreateChild(std::move(name));
    viewport.rect = rect;
    engine::GameObject& content = viewport.CreateChild(std::move(contentName));
    content.rect = {0, 0, rect.w, 0};
    content.AddComponent<engine::VerticalLayout>();
    viewport.AddComponent<engine::ScrollRect>().content = &content;
    return content;
}

// A stacking list inside another, for lists that take turns in one viewport.
engine::GameObject& NestedList(engine::GameObject& parent, std::string name) {
    engine::GameObject& list = parent.CreateChild(std::move(name));
    list.rect = {0, 0, parent.rect.w, 0};
    auto& layout = list.AddComponent<engine::VerticalLayout>();
    layout.padding = 0;
    return list;
}

// The labels and gauge both battle panels show, wired into the panel.
void AddBattleLabels(engine::GameObject& object, BattlePanel& panel) {
    const float x = Theme::kMargin;
    panel.level_Txt = &Widgets::Label(object, "level_Txt", {x, 12, kInnerWidth, 64}, "", Theme::kTextLarge,
                                      Theme::kGold);
    panel.enemy_name_Txt = &Widgets::Label(object, "enemy_name_Txt", {x, 80, kInnerWidth, 52}, "");
    engine::GameObject& gauge = Widgets::Box(object, "hp_scrollbar", {x, 140, kInnerWidth, 36}, Theme::kInkRaised);
    gauge.GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
    auto& scrollbar = gauge.AddComponent<engine::Scrollbar>();
    scrollbar.fillColor = Theme::kCinnabar;
    scrollbar.size = 1;
    panel.hp_scrollbar = &scrollbar;
    panel.enemy_hp_Txt = &Widgets::Label(object, "enemy_hp_Txt", {x, 184, kInnerWidth, 48}, "", Theme::kText,
                                         Theme::kParchmentDim);
    panel.fight_Txt = &Widgets::Label(object, "fight_Txt", {x, 240, kInnerWidth, Theme::kBattleAreaHeight - 252}, "",
                                      Theme::kTextSmall, Theme::kParchment, engine::TextAlign::UpperLeft);
}

template <class Panel>
Panel& AddBattlePanel(const ScreenContext& context, std::string name) {
    auto object = NewObject(std::move(name), {0, 0, Theme::kCanvasWidth, Theme::kBattleAreaHeight}, Theme::kInkDeep);
    auto& panel = object->template AddComponent<Panel>();
    AddBattleLabels(*object, panel);
    object->SetActive(false);
    context.uiManager.panelList.push_back(&panel);
    context.battleArea.AddChild(std::move(object));
    return panel;
}

engine::Template MapEntryTemplate() {
    return [] {
        auto entry = NewObject("MapPrefab", {0, 0, kInnerWidth, kEntryHeight}, Theme::kInkDeep);
        entry->GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
        auto& prefab = entry->AddComponent<MapPrefab>();
        const float buttonTop = (kEntryHeight - Theme::kButtonHeight) / 2;
        prefab.name_Txt = &Widgets::Label(*entry, "name_Txt",
                                          {Theme::kMargin, 0, kInnerWidth - kEntryButtonWidth - 3 * Theme::kMargin,
                                           kEntryHeight},
                                          "", Theme::kText, Theme::kParchment, engine::TextAlign::MiddleLeft);
        prefab.t_Btn = &Widgets::Button(
            *entry, "t_Btn",
            {kInnerWidth - kEntryButtonWidth - Theme::kMargin, buttonTop, kEntryButtonWidth, Theme::kButtonHeight},
            "历练");
        return entry;
    };
}

void AddMapPanel(const ScreenContext& context) {
    auto object = NewObject("MapPanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight}, Theme::kInkRaised);
    auto& panel = object->AddComponent<MapPanel>();
    const float gap = 16;
    const float third = (kInnerWidth - 2 * gap) / 3;
    const float top = Theme::kMargin;
    panel.human_Btn = &Widgets::Button(*object, "human_Btn", {Theme::kMargin, top, third, Theme::kButtonHeight}, "人界");
    panel.spirit_Btn = &Widgets::Button(*object, "spirit_Btn",
                                        {Theme::kMargin + third + gap, top, third, Theme::kButtonHeight}, "灵界");
    panel.fairyland_Btn = &Widgets::Button(
        *object, "fairyland_Btn", {Theme::kMargin + 2 * (third + gap), top, third, Theme::kButtonHeight}, "仙界");
    const float half = (kInnerWidth - gap) / 2;
    const float secondRow = top + Theme::kButtonHeight + gap;
    panel.challenge_Btn = &Widgets::Button(*object, "challenge_Btn",
                                           {Theme::kMargin, secondRow, half, Theme::kButtonHeight}, "首领挑战",
                                           Theme::kJadeDeep);
    panel.yao_Btn = &Widgets::Button(*object, "yao_Btn",
                                     {Theme::kMargin + half + gap, secondRow, half, Theme::kButtonHeight}, "镇妖塔",
                                     Theme::kJadeDeep);
    const float listTop = secondRow + Theme::kButtonHeight + Theme::kMargin;
    engine::GameObject& lists = ScrollList(
        *object, "map_scroll", {Theme::kMargin, listTop, kInnerWidth, Theme::kPanelAreaHeight - listTop - Theme::kMargin},
        "map_lists");
    lists.GetComponent<engine::VerticalLayout>()->padding = 0;
    panel.content1 = &NestedList(lists, "content1");
    panel.content2 = &NestedList(lists, "content2");
    panel.content3 = &NestedList(lists, "content3");
    panel.content2->SetActive(false);
    panel.content3->SetActive(false);
    panel.map_Prefab = MapEntryTemplate();
    context.AddPanel(std::move(object));
}

engine::Template ChallengeEntryTemplate() {
    return [] {
        auto entry = NewObject("ChallengePrefab", {0, 0, kInnerWidth, kEntryHeight}, Theme::kInkDeep);
        entry->GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
        auto& prefab = entry->AddComponent<ChallengePrefab>();
        const float nameWidth = 400;
        const float sideX = kInnerWidth - kEntryButtonWidth - Theme::kMargin;
        prefab.name_Txt = &Widgets::Label(*entry, "name_Txt", {Theme::kMargin, 0, nameWidth, kEntryHeight}, "",
                                          Theme::kText, Theme::kGold, engine::TextAlign::MiddleLeft);
        prefab.hp_Txt = &Widgets::Label(*entry, "hp_Txt",
                                        {Theme::kMargin + nameWidth, 0, sideX - nameWidth - 2 * Theme::kMargin,
                                         kEntryHeight},
                                        "", Theme::kTextSmall, Theme::kParchment, engine::TextAlign::MiddleLeft);
        const engine::Rect side{sideX, (kEntryHeight - Theme::kButtonHeight) / 2, kEntryButtonWidth,
                                Theme::kButtonHeight};
        engine::GameObject& unlocked = entry->CreateChild("root1");
        unlocked.rect = side;
        prefab.root1 = &unlocked;
        prefab.challenge_Btn = &Widgets::Button(unlocked, "challenge_Btn", {0, 0, side.w, side.h}, "挑战");
        unlocked.SetActive(false);
        engine::GameObject& locked = entry->CreateChild("root2");
        locked.rect = side;
        prefab.root2 = &locked;
        Widgets::Label(locked, "lock_Txt", {0, 0, side.w, side.h}, "未解锁", Theme::kText, Theme::kParchmentDim);
        return entry;
    };
}

void AddChallengePanel(const ScreenContext& context) {
    auto object = NewObject("ChallengePanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight}, Theme::kInkRaised);
    auto& panel = object->AddComponent<ChallengePanel>();
    const float titleHeight = 88;
    Widgets::Label(*object, "title_Txt", {Theme::kMargin, Theme::kMargin, kInnerWidth, titleHeight}, "首领挑战",
                   Theme::kTextLarge, Theme::kGold);
    const engine::Rect listRect{Theme::kMargin, Theme::kMargin + titleHeight, kInnerWidth,
                                Theme::kPanelAreaHeight - titleHeight - 2 * Theme::kMargin};
    panel.content = &ScrollList(*object, "challenge_scroll", listRect, "content");
    engine::Text& finish = Widgets::Label(*object, "finish_Txt", listRect, "所有首领均已击败", Theme::kTextLarge,
                                          Theme::kParchmentDim);
    finish.gameObject().SetActive(false);
    panel.finish_Txt = &finish.gameObject();
    panel.obj = ChallengeEntryTemplate();
    context.AddPanel(std::move(object));
}

}  // namespace

void BuildCombatScreens(const ScreenContext& context) {
    context.uiManager.levelPanel = &AddBattlePanel<LevelPanel>(context, "LevelPanel");
    context.uiManager.endlessPanel = &AddBattlePanel<EndlessPanel>(context, "EndlessPanel");
    AddMapPanel(context);
    AddChallengePanel(context);
}
