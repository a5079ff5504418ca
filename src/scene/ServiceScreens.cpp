#include "scene/ServiceScreens.h"

#include <array>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Settings.h"
#include "engine/advert/StandInRewardVideoSdk.h"
#include "engine/advert/StandInVideoScreen.h"
#include "game/manager/ADManager.h"
#include "game/panel/panel1/OtherPanel.h"
#include "game/panel/panel2/GiftPanel.h"
#include "game/tool/GetOAID.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// Every object carrying a behaviour is built off the scene, its fields wired, and only then put
// under its parent: it wakes there with everything in place.
namespace {

constexpr float kInnerWidth = Theme::kCanvasWidth - 2 * Theme::kMargin;
constexpr float kGap = 24;
constexpr int64_t kDefaultVideoSeconds = 15;

std::unique_ptr<engine::GameObject> NewObject(std::string name, engine::Rect rect, engine::Color color) {
    auto object = std::make_unique<engine::GameObject>(std::move(name));
    object->rect = rect;
    object->AddComponent<engine::Image>().color = color;
    return object;
}

engine::StandInVideoScreen& AddAdvertOverlay(engine::GameObject& canvas) {
    auto object = NewObject("StandInVideoScreen", {0, 0, Theme::kCanvasWidth, Theme::kCanvasHeight}, Theme::kVeil);
    auto& screen = object->AddComponent<engine::StandInVideoScreen>();
    Widgets::Label(*object, "title", {0, 600, Theme::kCanvasWidth, 160}, "广告", Theme::kTitle, Theme::kGold);
    screen.countdown_Txt = &Widgets::Label(*object, "countdown_Txt", {Theme::kMargin, 820, kInnerWidth, 120}, "",
                                           Theme::kTextLarge, Theme::kParchment);
    const float width = 360;
    screen.close_Btn = &Widgets::Button(*object, "close_Btn",
                                        {Theme::kCanvasWidth - width - Theme::kMargin, Theme::kMargin, width,
                                         Theme::kButtonHeight},
                                        "关闭", Theme::kJadeDeep);
    object->SetActive(false);
    canvas.AddChild(std::move(object));
    return screen;
}

void AddAdvertManager(engine::GameObject& canvas, engine::StandInVideoScreen& screen, engine::Text& debugLine) {
    auto object = std::make_unique<engine::GameObject>("ADManager");
    auto& manager = object->AddComponent<ADManager>();
    manager.debug_Txt = &debugLine;
    const auto seconds = engine::Settings::GetInt("advert_video_seconds", kDefaultVideoSeconds);
    manager.sdk = std::make_shared<engine::StandInRewardVideoSdk>(&screen, static_cast<float>(seconds));
    canvas.AddChild(std::move(object));
}

engine::GameObject& AddToolPanel(engine::GameObject& canvas) {
    auto object = NewObject("GetOAID", {0, Theme::kPanelAreaTop, Theme::kCanvasWidth, Theme::kPanelAreaHeight},
                            Theme::kInkRaised);
    auto& tool = object->AddComponent<GetOAID>();
    const float x = Theme::kMargin;
    Widgets::Label(*object, "title", {x, Theme::kMargin, kInnerWidth, 80}, "设备工具", Theme::kTextLarge, Theme::kGold);
    tool.oaidText = &Widgets::Label(*object, "oaidText", {x, 120, kInnerWidth, 200}, "", Theme::kTextSmall,
                                    Theme::kParchment, engine::TextAlign::UpperLeft);
    tool.megText = &Widgets::Label(*object, "megText", {x, 330, kInnerWidth, 160}, "", Theme::kTextSmall,
                                   Theme::kParchmentDim, engine::TextAlign::UpperLeft);
    struct Entry {
        const char* name;
        const char* caption;
        engine::Button* GetOAID::*field;
    };
    const std::array<Entry, 5> entries = {{
        {"getOaidBtn", "OAID", &GetOAID::getOaidBtn},
        {"getOAIDAAIDBtn", "OAID/AAID", &GetOAID::getOAIDAAIDBtn},
        {"getIMEIBtn", "IMEI", &GetOAID::getIMEIBtn},
        {"getClientIdBtn", "客户端ID", &GetOAID::getClientIdBtn},
        {"getGUIDBtn", "GUID", &GetOAID::getGUIDBtn},
    }};
    const float half = (kInnerWidth - kGap) / 2;
    for (size_t i = 0; i < entries.size(); ++i) {
        const float cellX = x + static_cast<float>(i % 2) * (half + kGap);
        const float cellY = 510 + static_cast<float>(i / 2) * (Theme::kButtonHeight + kGap);
        tool.*entries[i].field =
            &Widgets::Button(*object, entries[i].name, {cellX, cellY, half, Theme::kButtonHeight}, entries[i].caption);
    }
    tool.back_Btn = &Widgets::Button(*object, "back_Btn",
                                     {x + half + kGap, 510 + 2 * (Theme::kButtonHeight + kGap), half,
                                      Theme::kButtonHeight},
                                     "返回", Theme::kJadeDeep);
    object->SetActive(false);
    return canvas.AddChild(std::move(object));
}

engine::Text& AddOtherPanel(const ScreenContext& context, engine::GameObject& toolPanel) {
    auto object = NewObject("OtherPanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight}, Theme::kInkRaised);
    auto& panel = object->AddComponent<OtherPanel>();
    const float x = Theme::kMargin;
    const float half = (kInnerWidth - kGap) / 2;
    panel.damage_Txt = &Widgets::Label(*object, "damage_Txt", {x, Theme::kMargin, half, 96}, "", Theme::kTextLarge,
                                       Theme::kGold, engine::TextAlign::MiddleLeft);
    panel.ad_amount_Txt = &Widgets::Label(*object, "ad_amount_Txt", {x + half + kGap, Theme::kMargin, half, 96}, "",
                                          Theme::kTextLarge, Theme::kParchment, engine::TextAlign::MiddleRight);
    struct Entry {
        const char* name;
        const char* caption;
        engine::Button* OtherPanel::*field;
    };
    const std::array<Entry, 4> entries = {{
        {"gift_Btn", "礼包码", &OtherPanel::gift_Btn},
        {"signin_Btn", "每日签到", &OtherPanel::signin_Btn},
        {"ad_Btn", "观看广告", &OtherPanel::ad_Btn},
        {"offline_Btn", "离线奖励", &OtherPanel::offline_Btn},
    }};
    const float tall = 200;
    for (size_t i = 0; i < entries.size(); ++i) {
        const float cellX = x + static_cast<float>(i % 2) * (half + kGap);
        const float cellY = 160 + static_cast<float>(i / 2) * (tall + kGap);
        panel.*entries[i].field =
            &Widgets::Button(*object, entries[i].name, {cellX, cellY, half, tall}, entries[i].caption);
    }
    panel.tool_Btn = &Widgets::Button(*object, "tool_Btn",
                                      {x + kInnerWidth - 300, Theme::kPanelAreaHeight - Theme::kButtonHeight - x, 300,
                                       Theme::kButtonHeight},
                                      "设备工具", Theme::kJadeDeep);
    panel.tool_Panel = &toolPanel;
    engine::Text& debugLine = Widgets::Label(*object, "debug_Txt", {x, 640, kInnerWidth, 240}, "", Theme::kTextSmall,
                                             Theme::kParchmentDim, engine::TextAlign::UpperLeft);
    debugLine.gameObject().SetActive(engine::Settings::GetInt("advert_debug_label", 0) != 0);
    context.AddPanel(std::move(object));
    return debugLine;
}

void AddGiftPanel(const ScreenContext& context) {
    auto object = NewObject("GiftPanel", {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight}, Theme::kInkRaised);
    auto& panel = object->AddComponent<GiftPanel>();
    const float x = Theme::kMargin;
    Widgets::Label(*object, "title", {x, Theme::kMargin, kInnerWidth, 96}, "礼包兑换", Theme::kTextLarge, Theme::kGold);
    engine::GameObject& field = Widgets::Box(*object, "input", {x, 160, kInnerWidth, Theme::kButtonHeight}, Theme::kInkDeep);
    field.GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
    auto& style = field.AddComponent<engine::Text>();
    style.fontSize = Theme::kText;
    style.color = Theme::kParchment;
    style.alignment = engine::TextAlign::MiddleLeft;
    panel.input = &field.AddComponent<engine::InputField>();
    panel.input->placeholder = "请输入礼包码";
    const float half = (kInnerWidth - kGap) / 2;
    const float row = 160 + Theme::kButtonHeight + kGap;
    panel.submit_Btn = &Widgets::Button(*object, "submit_Btn", {x, row, half, Theme::kButtonHeight}, "兑换");
    panel.back_Btn = &Widgets::Button(*object, "back_Btn", {x + half + kGap, row, half, Theme::kButtonHeight}, "返回",
                                      Theme::kJadeDeep);
    context.AddPanel(std::move(object));
}

}  // namespace

void BuildServiceScreens(const ScreenContext& context) {
    engine::GameObject& toolPanel = AddToolPanel(context.canvas);
    engine::Text& debugLine = AddOtherPanel(context, toolPanel);
    AddGiftPanel(context);
    engine::StandInVideoScreen& overlay = AddAdvertOverlay(context.canvas);
    AddAdvertManager(context.canvas, overlay, debugLine);
}
