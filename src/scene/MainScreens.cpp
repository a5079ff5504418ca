#include "scene/MainScreens.h"

#include <array>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "game/manager/CorManager.h"
#include "game/manager/PoolManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/DownPanel.h"
#include "game/panel/panel1/StartPanel.h"
#include "game/panel/panel1/UpPanel.h"
#include "game/prefab/MsgPrefab.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// Every object carrying a behaviour is built off the scene, its fields wired, and only then put
// under the canvas: it wakes there with everything in place.
namespace {

std::unique_ptr<engine::GameObject> NewObject(std::string name, engine::Rect rect) {
    auto object = std::make_unique<engine::GameObject>(std::move(name));
    object->rect = rect;
    return object;
}

engine::Template MessageTemplate() {
    return [] {
        auto message = NewObject("MsgPrefab", {0, 0, Theme::kCanvasWidth - 2 * Theme::kMargin, Theme::kMessageHeight});
        auto& label = message->AddComponent<engine::Text>();
        label.fontSize = Theme::kText;
        message->AddComponent<MsgPrefab>().msg_Txt = &label;
        return message;
    };
}

UIManager& AddManagers(engine::GameObject& canvas) {
    auto uiObject = NewObject("UIManager", {});
    auto& uiManager = uiObject->AddComponent<UIManager>();
    canvas.AddChild(std::move(uiObject));
    auto timerObject = NewObject("CorManager", {});
    timerObject->AddComponent<CorManager>();
    canvas.AddChild(std::move(timerObject));
    return uiManager;
}

engine::GameObject& AddBattleArea(engine::GameObject& canvas) {
    engine::GameObject& area = Widgets::Box(canvas, "BattleArea",
                                            {0, Theme::kBattleAreaTop, Theme::kCanvasWidth, Theme::kBattleAreaHeight},
                                            Theme::kInkDeep);
    Widgets::Label(area, "battle_hint", {0, 0, Theme::kCanvasWidth, Theme::kBattleAreaHeight},
                   "选择地图，开始历练", Theme::kText, Theme::kParchmentDim);
    return area;
}

void AddMessagePool(engine::GameObject& canvas) {
    auto poolObject = NewObject("PoolManager", {Theme::kMargin, Theme::kMessageTop,
                                                Theme::kCanvasWidth - 2 * Theme::kMargin, Theme::kMessageHeight});
    poolObject->AddComponent<PoolManager>().msg_Prefab = MessageTemplate();
    canvas.AddChild(std::move(poolObject));
}

void AddCurrencyBar(engine::GameObject& canvas) {
    auto bar = NewObject("UpPanel", {0, 0, Theme::kCanvasWidth, Theme::kTopBarHeight});
    bar->AddComponent<engine::Image>().color = Theme::kInkRaised;
    const float half = Theme::kCanvasWidth / 2;
    auto& gold = Widgets::Label(*bar, "gold_Txt", {Theme::kMargin, 0, half - Theme::kMargin, Theme::kTopBarHeight},
                                "", Theme::kTextLarge, Theme::kGold, engine::TextAlign::MiddleLeft);
    auto& diamond = Widgets::Label(*bar, "diamond_Txt", {half, 0, half - Theme::kMargin, Theme::kTopBarHeight}, "",
                                   Theme::kTextLarge, Theme::kParchment, engine::TextAlign::MiddleRight);
    auto& panel = bar->AddComponent<UpPanel>();
    panel.gold_Txt = &gold;
    panel.diamond_Txt = &diamond;
    canvas.AddChild(std::move(bar));
}

void AddNavigationBar(engine::GameObject& canvas) {
    auto bar = NewObject("DownPanel", {0, Theme::kBottomBarTop, Theme::kCanvasWidth, Theme::kBottomBarHeight});
    bar->AddComponent<engine::Image>().color = Theme::kInkRaised;
    auto& panel = bar->AddComponent<DownPanel>();
    struct Entry {
        const char* name;
        const char* caption;
        engine::Button* DownPanel::*field;
    };
    const std::array<Entry, 7> entries = {{
        {"map_Btn", "地图", &DownPanel::map_Btn},
        {"spirit_Btn", "灵宠", &DownPanel::spirit_Btn},
        {"bag_Btn", "背包", &DownPanel::bag_Btn},
        {"role_Btn", "角色", &DownPanel::role_Btn},
        {"shop_Btn", "商城", &DownPanel::shop_Btn},
        {"sect_Btn", "宗门", &DownPanel::sect_Btn},
        {"other_Btn", "其他", &DownPanel::other_Btn},
    }};
    const float gap = 10;
    const float width = (Theme::kCanvasWidth - 2 * Theme::kMargin - gap * (entries.size() - 1)) / entries.size();
    const float top = (Theme::kBottomBarHeight - Theme::kButtonHeight) / 2;
    for (size_t i = 0; i < entries.size(); ++i) {
        const engine::Rect rect{Theme::kMargin + i * (width + gap), top, width, Theme::kButtonHeight};
        panel.*entries[i].field = &Widgets::Button(*bar, entries[i].name, rect, entries[i].caption);
    }
    canvas.AddChild(std::move(bar));
}

void AddStartScreen(engine::GameObject& canvas) {
    auto screen = NewObject("StartPanel", {0, 0, Theme::kCanvasWidth, Theme::kCanvasHeight});
    screen->AddComponent<engine::Image>().color = Theme::kVeil;
    Widgets::Label(*screen, "title", {0, 560, Theme::kCanvasWidth, 160}, "修仙", Theme::kTitle, Theme::kGold);
    Widgets::Label(*screen, "subtitle", {0, 740, Theme::kCanvasWidth, 80}, "一念问道，踏上仙途", Theme::kText,
                   Theme::kParchment);
    const float width = 520;
    auto& start = Widgets::Button(*screen, "start_Btn",
                                  {(Theme::kCanvasWidth - width) / 2, 1300, width, Theme::kButtonHeight + 16}, "开始修行");
    start.gameObject().GetComponent<engine::Text>()->fontSize = Theme::kTextLarge;
    screen->AddComponent<StartPanel>().start_Btn = &start;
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
    AddMessagePool(canvas);
    return ScreenContext{canvas, battleArea, panelArea, uiManager};
}

void BuildMainScreens(const ScreenContext& context) {
    AddCurrencyBar(context.canvas);
    AddNavigationBar(context.canvas);
    AddStartScreen(context.canvas);
}
