/*
 * Lays out the settings card, wires its widgets into a SettingsPanel and connects the top bar's
 * button to it. AddButton only places that button; Build later finds it by name and gives it its
 * listener, so the bar must already be on the canvas. The card is cut from top to bottom by one
 * cursor, and each row by a cursor of its own. The panel's widget pointers are filled in as the
 * rows are made.
 */
#include "scene/SettingsScreen.h"

#include <string>

#include "engine/Sound.h"
#include "scene/LayoutCursor.h"
#include "scene/SettingsPanel.h"
#include "scene/SoundPreferences.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {

constexpr float kFolderHeight = 2 * Theme::kSheetRowHeight;  // a long path wraps onto a second line
// The bands listed here are those Build takes from the card, in the same order: title, music,
// effects, mute, version, folder, close. A row added to Build needs its height here too, or the
// card is too short for it.
constexpr float kCardHeight =
    LayoutCursor::StackHeight({Theme::kTitleBandHeight, Theme::kButtonHeight, Theme::kButtonHeight,
                               Theme::kButtonHeight, Theme::kSheetRowHeight, kFolderHeight, Theme::kButtonHeight},
                              Theme::kGap, Theme::kMargin);

// A row of the card: its caption at the left; the rest is the row's to fill.
LayoutCursor Row(engine::GameObject& card, engine::Rect band, const char* name, const std::string& caption) {
    // The caption is cut from the band first, so the cursor handed back covers just what remains
    // to its right.
    LayoutCursor row(band, Theme::kGap);
    Widgets::Label(card, name, row.Left(SettingsScreen::kCaptionWidth), caption, Theme::kCaptionText.Left());
    return row;
}

// A volume: down, a gauge with its percentage, up.
void VolumeRow(engine::GameObject& card, engine::Rect band, const char* prefix, const std::string& caption,
               engine::Button*& down, engine::Text*& value, engine::Scrollbar*& gauge, engine::Button*& up) {
    // The joined name lives only until this statement ends, so the pointer is good for this call
    // alone.
    LayoutCursor row = Row(card, band, (std::string(prefix) + "_caption_Txt").c_str(), caption);
    down = &Widgets::Button(card, std::string(prefix) + "_down_Btn", row.Left(SettingsScreen::kStepButtonWidth), "－");
    up = &Widgets::Button(card, std::string(prefix) + "_up_Btn", row.Right(SettingsScreen::kStepButtonWidth), "＋");
    // Both buttons have been cut off by now, so this cursor spans the space between them. The
    // percentage takes its right end and the gauge gets what is left, which is why the gauge comes
    // last.
    LayoutCursor middle(row.Rest(), Theme::kGap);
    value = &Widgets::Label(card, std::string(prefix) + "_Txt", middle.Right(SettingsScreen::kStepButtonWidth), "",
                            Theme::kValueText);
    gauge = &Widgets::Gauge(card, std::string(prefix) + "_scrollbar",
                            LayoutCursor::Centre(middle.Rest(), middle.Rest().w, Theme::kGaugeHeight), Theme::kJade);
}

}  // namespace

void SettingsScreen::AddButton(engine::GameObject& bar, engine::Rect rect) {
    // The name is the link to Build, which looks the button up as settings_Btn; rename it in both
    // places.
    Widgets::Button(bar, "settings_Btn", LayoutCursor::Centre(rect, rect.w, Theme::kButtonHeight), "设置",
                    Theme::kJadeDeep);
}

void SettingsScreen::Build(const ScreenContext& context) {
    // Applies the kept levels at once, without waiting for the panel to be opened.
    engine::Sound::SetLevels(SoundPreferences::Load());
    auto root = Widgets::OverlayRoot("SettingsPanel");
    auto& panel = root->AddComponent<SettingsPanel>();
    engine::GameObject& card = Widgets::Card(
        *root, "card", LayoutCursor::Centre(LayoutCursor::Bounds(*root), Theme::kDialogWidth, kCardHeight),
        Theme::kInkRaised);
    LayoutCursor area = LayoutCursor::Inside(card);
    Widgets::Label(card, "title_Txt", area.Top(Theme::kTitleBandHeight), "设置", Theme::kTitleText);
    VolumeRow(card, area.Top(Theme::kButtonHeight), "music", "音乐", panel.music_down_Btn, panel.music_Txt,
              panel.music_scrollbar, panel.music_up_Btn);
    VolumeRow(card, area.Top(Theme::kButtonHeight), "effects", "音效", panel.effects_down_Btn, panel.effects_Txt,
              panel.effects_scrollbar, panel.effects_up_Btn);
    LayoutCursor mute = Row(card, area.Top(Theme::kButtonHeight), "mute_caption_Txt", "静音");
    panel.mute_Btn = &Widgets::Button(card, "mute_Btn", mute.Right(Theme::kSideButtonWidth), "切换");
    panel.mute_Txt = &Widgets::Label(card, "mute_Txt", mute.Rest(), "", Theme::kValueText.Left());
    LayoutCursor version = Row(card, area.Top(Theme::kSheetRowHeight), "version_caption_Txt", "版本");
    panel.version_Txt = &Widgets::Label(card, "version_Txt", version.Rest(), "", Theme::kValueText.Left());
    LayoutCursor folder = Row(card, area.Top(kFolderHeight), "folder_caption_Txt", "存档位置");
    panel.folder_Txt = &Widgets::Label(card, "folder_Txt", folder.Rest(), "", Theme::kSmallText.Left());
    panel.close_Btn = &Widgets::Button(card, "close_Btn", area.Top(Theme::kButtonHeight), "关闭");
    // The overlay starts hidden and appears only through SettingsPanel::Open.
    root->SetActive(false);
    // Taken before the move, since root can no longer be used to reach the object afterwards.
    engine::GameObject& shown = *root;
    context.canvas.AddChild(std::move(root));
    engine::GameObject* bar = context.canvas.Find("UpPanel");
    // The listener holds a reference to the panel, so the panel must live as long as the button
    // can be pressed.
    bar->Find("settings_Btn")
        ->GetComponent<engine::Button>()
        ->AddListener([&panel = *shown.GetComponent<SettingsPanel>()] { panel.Open(); });
}
