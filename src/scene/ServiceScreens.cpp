/*
 * Builds the rewards panel, the gift code panel, two overlays (the device-identifier card and the
 * reward video) and the advert manager. The two panels go through the context to the panel
 * manager, while the overlays and the advert manager are added straight to the canvas. They are
 * tied together by plain pointers to objects the scene owns: the rewards panel points at the
 * identifier card, and the advert manager gets that panel's debug line and, through its SDK, the
 * video screen. This fixes the order of building, since whatever is pointed at has to exist first.
 */
#include "scene/ServiceScreens.h"

#include <memory>
#include <string>

#include "engine/Settings.h"
#include "engine/advert/StandInRewardVideoSdk.h"
#include "engine/advert/StandInVideoScreen.h"
#include "game/manager/ADManager.h"
#include "game/panel/panel1/OtherOutlook.h"
#include "game/panel/panel1/OtherPanel.h"
#include "game/panel/panel2/GiftPanel.h"
#include "game/rules/OfflineReward.h"
#include "game/tool/GetOAID.h"
#include "scene/BlankCaption.h"
#include "scene/Field.h"
#include "scene/LabelGrid.h"
#include "scene/LayoutCursor.h"
#include "scene/OutlookCard.h"
#include "scene/StateLook.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

constexpr int64_t kDefaultVideoSeconds = 15;
// The upper bound given for the advert_video_seconds setting. The lower bound is 1, so a video of
// no length is outside the range.
constexpr int64_t kLongestVideoSeconds = 300;
constexpr float kRewardButtonHeight = 1.5f * Theme::kButtonHeight;
// The other panel's counters: one line of values within a card's margins.
constexpr float kCountersHeight = LayoutCursor::StackHeight({Theme::kSheetRowHeight}, Theme::kGap, Theme::kMargin);
// Has to hold the title, three rows of buttons and both result texts between them. Height added
// here goes to megText, which takes what is left.
constexpr float kToolCardHeight = 940;
constexpr float kIdentifierHeight = 3 * Theme::kSheetRowHeight;
constexpr float kVideoCardHeight = 900;

// Aligned to the upper left so that a result of several lines starts at the top of its space and
// grows downwards.
constexpr TextStyle kLines = Theme::kHintText.Aligned(engine::TextAlign::UpperLeft);

constexpr LabelField<OtherPanel> kCounters[] = {
    {"damage_Txt", "", &OtherPanel::damage_Txt, Theme::kTitleText.Left()},
    {"ad_amount_Txt", "", &OtherPanel::ad_amount_Txt, Theme::kHeadingText.Right()},
};
constexpr ButtonField<OtherPanel> kRewardsFirstRow[] = {
    {"gift_Btn", "礼包兑换", &OtherPanel::gift_Btn},
    {"signin_Btn", "每日签到", &OtherPanel::signin_Btn},
};
constexpr ButtonField<OtherPanel> kRewardsSecondRow[] = {
    {"ad_Btn", "观看广告", &OtherPanel::ad_Btn},
    {"offline_Btn", "离线奖励", &OtherPanel::offline_Btn},
};
constexpr LabelField<OtherOutlook> kRewardOutlook[] = {
    {"signin_Txt", "", &OtherOutlook::signin_Txt},
    {"adverts_Txt", "", &OtherOutlook::adverts_Txt},
    {"offline_Txt", "", &OtherOutlook::offline_Txt},
    {"collect_Txt", "", &OtherOutlook::collect_Txt},
};
constexpr ButtonField<GiftPanel> kGiftActions[] = {
    {"submit_Btn", "兑换", &GiftPanel::submit_Btn},
    {"back_Btn", "返回", &GiftPanel::back_Btn},
};
// How a gift code is redeemed, under the gift panel's buttons.
constexpr const char* kRedeemRules[] = {
    "礼包码不分大小写，短横与空格可有可无",     "字母O当作数字0，字母I与L当作数字1", "每个礼包码，一个角色只能兑换一次",
    "有的礼包码限次数或期限，用完或过期即失效", "兑换成功后，金币与钻石直接到账",
};
constexpr const char* kToolBlank = "点击下方按钮查看设备标识";
// Listed as seen on screen, top row first. The inner size is fixed at two, so each row needs a
// pair of buttons.
constexpr ButtonField<GetOAID> kIdentifierRows[][2] = {
    {{"getOaidBtn", "OAID", &GetOAID::getOaidBtn}, {"getOAIDAAIDBtn", "OAID/AAID", &GetOAID::getOAIDAAIDBtn}},
    {{"getIMEIBtn", "IMEI", &GetOAID::getIMEIBtn}, {"getClientIdBtn", "客户端ID", &GetOAID::getClientIdBtn}},
    {{"getGUIDBtn", "GUID", &GetOAID::getGUIDBtn}, {"back_Btn", "返回", &GetOAID::back_Btn}},
};

// The figures come from the constants of OfflineReward, so the hint changes with them.
std::string OfflineHint() {
    return "离线满" + std::to_string(OfflineReward::MIN_MINUTES) + "分钟可领取离线奖励，最多计" +
           std::to_string(OfflineReward::MAX_MINUTES) + "分钟";
}

// The other panel; returns its debug line for the advert manager.
engine::Text& AddOtherPanel(const ScreenContext& context, engine::GameObject& toolPanel) {
    auto object = Widgets::PanelRoot("OtherPanel");
    auto& panel = object->AddComponent<OtherPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    engine::GameObject& counters = Widgets::Card(*object, "counters", area.Top(kCountersHeight));
    LabelGrid::Row(counters, LayoutCursor::Inset(LayoutCursor::Bounds(counters), Theme::kMargin, 0), panel,
                   std::span(kCounters));
    TabBar::Build(*object, area.Top(kRewardButtonHeight), panel, std::span(kRewardsFirstRow));
    TabBar::Build(*object, area.Top(kRewardButtonHeight), panel, std::span(kRewardsSecondRow));
    Widgets::Label(*object, "offline_hint", area.Top(Theme::kSheetRowHeight), OfflineHint(), Theme::kHintText);
    // Four texts in two columns make two rows. The grid has to come before the footer is cut, as
    // it takes its place from the same area.
    OutlookCard::Grid(*object, area, 2, object->AddComponent<OtherOutlook>(), std::span(kRewardOutlook));

    LayoutCursor footer(area.Bottom(Theme::kButtonHeight));
    panel.tool_Btn =
        &Widgets::Button(*object, "tool_Btn", footer.Right(Theme::kSideButtonWidth), "设备工具", Theme::kJadeDeep);
    // The card is not among the managed panels, so the panel reaches it through this pointer. The
    // canvas owns it.
    panel.tool_Panel = &toolPanel;
    engine::Text& debugLine = Widgets::Label(*object, "debug_Txt", footer.Rest(), "", kLines);
    // The line is made even when the setting leaves it hidden, as its default of 0 does, because
    // the advert manager is handed a reference to it in either case.
    debugLine.gameObject().SetActive(engine::Settings::GetInt("advert_debug_label", 0, 0, 1) != 0);
    context.AddPanel(std::move(object));
    // The move above changed only who owns the object, so the reference still names the same
    // label.
    return debugLine;
}

void AddGiftPanel(const ScreenContext& context) {
    auto object = Widgets::PanelRoot("GiftPanel");
    auto& panel = object->AddComponent<GiftPanel>();
    LayoutCursor area = LayoutCursor::Inside(*object);
    Widgets::Label(*object, "title_Txt", area.Top(Theme::kTitleBandHeight), "礼包兑换", Theme::kTitleText);
    Widgets::Label(*object, "hint_Txt", area.Top(Theme::kGuideLineHeight), "输入礼包码，兑换金币与钻石",
                   Theme::kHintText);
    panel.input = &Widgets::TextInput(*object, "input", area.Top(Theme::kInputHeight), "请输入礼包码");
    TabBar::Build(*object, area.Top(Theme::kButtonHeight), panel, std::span(kGiftActions));
    Widgets::Label(*object, "rules_Txt", area.Top(Theme::kGuideLineHeight), "兑换须知", Theme::kHintText);
    OutlookCard::Lines(*object, area, kRedeemRules);
    // A copy, so that the caption can differ here while the theme's look stays as it is for
    // others.
    ButtonLook busy = Theme::kBusyLook;
    busy.text = "兑换中…";
    // The count is static, so the lambda needs no panel. With two redemptions in flight the button
    // stays busy when the first ends (1 is still above 0) and is freed when the count reaches 0.
    object->AddComponent<StateLook>().Add(
        *panel.submit_Btn, [] { return GiftPanel::RedemptionsInFlight() > 0; }, busy);
    context.AddPanel(std::move(object));
}

// The device-identifier tool: a card over the whole screen, hidden until the other panel opens it;
// a caption holds the results' place until a button writes one.
engine::GameObject& AddToolPanel(engine::GameObject& canvas) {
    auto object = Widgets::OverlayRoot("GetOAID");
    auto& tool = object->AddComponent<GetOAID>();
    engine::GameObject& card = Widgets::Card(
        *object, "card", LayoutCursor::Centre(object->rect, Theme::kDialogWidth, kToolCardHeight), Theme::kInkRaised);
    LayoutCursor area = LayoutCursor::Inside(card);
    Widgets::Label(card, "title_Txt", area.Top(Theme::kTitleBandHeight), "设备工具", Theme::kTitleText);
    // Bands cut from the bottom stack upwards, so the rows are placed last first: index 2, with
    // GUID and back, is lowest, then 1, then 0 on top. Walking forwards would turn the order
    // upside down.
    for (auto row = std::rbegin(kIdentifierRows); row != std::rend(kIdentifierRows); ++row)
        TabBar::Build(card, area.Bottom(Theme::kButtonHeight), tool, std::span(*row));
    // Made before the result texts cut the space, so this Rest() covers the place of both. After
    // the cut for oaidText it would cover only the part that megText gets.
    engine::GameObject& blank =
        Widgets::Label(card, "blank_Txt", area.Rest(), kToolBlank, Theme::kCaptionText).gameObject();
    tool.oaidText = &Widgets::Label(card, "oaidText", area.Top(kIdentifierHeight), "", kLines);
    tool.megText = &Widgets::Label(card, "megText", area.Rest(), "", kLines);
    // Both texts are watched, since a result in either one has to clear the caption.
    card.AddComponent<BlankCaption>().Watch(blank, {tool.oaidText, tool.megText});
    object->SetActive(false);
    return canvas.AddChild(std::move(object));
}

// Returns the component and not its object, because the SDK is built with a pointer to the screen
// itself. That pointer stays good after the object moves to the canvas.
engine::StandInVideoScreen& AddVideoOverlay(engine::GameObject& canvas) {
    auto object = Widgets::OverlayRoot("StandInVideoScreen");
    auto& screen = object->AddComponent<engine::StandInVideoScreen>();
    engine::GameObject& card = Widgets::Card(
        *object, "card", LayoutCursor::Centre(object->rect, Theme::kInnerWidth, kVideoCardHeight), Theme::kInkRaised);
    LayoutCursor area = LayoutCursor::Inside(card);
    LayoutCursor header(area.Top(Theme::kButtonHeight));
    screen.close_Btn =
        &Widgets::Button(card, "close_Btn", header.Right(Theme::kSideButtonWidth), "关闭", Theme::kJadeDeep);
    Widgets::Label(card, "title_Txt", header.Rest(), "激励视频", Theme::kTitleText.Left());
    screen.countdown_Txt = &Widgets::Label(card, "countdown_Txt", area.Bottom(Theme::kTitleBandHeight), "");
    engine::GameObject& video = Widgets::Card(card, "video", area.Rest());
    Widgets::Label(video, "video_Txt", LayoutCursor::Bounds(video), "视频播放中", Theme::kHintText);
    object->SetActive(false);
    canvas.AddChild(std::move(object));
    return screen;
}

void AddAdvertManager(engine::GameObject& canvas, engine::StandInVideoScreen& screen, engine::Text& debugLine) {
    auto object = Widgets::Detached("ADManager", {});
    auto& manager = object->AddComponent<ADManager>();
    // The debug line and the SDK are set while the object is still detached, so the manager joins
    // the canvas with both in place. Keep AddChild last.
    manager.debug_Txt = &debugLine;
    const auto seconds =
        engine::Settings::GetInt("advert_video_seconds", kDefaultVideoSeconds, 1, kLongestVideoSeconds);
    manager.sdk = std::make_shared<engine::StandInRewardVideoSdk>(&screen, static_cast<float>(seconds));
    canvas.AddChild(std::move(object));
}

}  // namespace

void BuildServiceScreens(const ScreenContext& context) {
    engine::GameObject& toolPanel = AddToolPanel(context.canvas);
    engine::Text& debugLine = AddOtherPanel(context, toolPanel);
    AddGiftPanel(context);
    engine::StandInVideoScreen& overlay = AddVideoOverlay(context.canvas);
    AddAdvertManager(context.canvas, overlay, debugLine);
}
