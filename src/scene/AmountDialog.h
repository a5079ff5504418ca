#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Backdrop.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "game/guide/MuteLook.h"
#include "game/panel/panel3/AmountCount.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// The dialog of the amount-entry panels (how many to use, sell, buy or refine): a veil over its
// panel, through which the panel it was opened from shows dimmed, and a centred card with a title,
// a whole-number field, a preview line that the panel rewrites as the number changes, a line of
// what the player holds and the most the count can be, and a confirm and a cancel button. Screen
// builders use it, and keep the held line written (HoldingsLook):
//
//     engine::Text& held = AmountDialog::Build(*object, panel, shopObject, {
//         .title = {"name_Txt", "", &GoodsAmountPanel::name_Txt},
//         .amount = {"inputField", hint, &GoodsAmountPanel::inputField},
//         .preview = {"gold_Txt", "", &GoodsAmountPanel::gold_Txt, Theme::kAccentText},
//         .confirm = {"buy_Btn", "购买", &GoodsAmountPanel::buy_Btn},
//         .cancel = {"back_Btn", "返回", &GoodsAmountPanel::back_Btn},
//     });
class AmountDialog {
public:
    template <class Panel>
    struct Controls {
        LabelField<Panel> title;       // caption: the title
        TextInputField<Panel> amount;  // caption: the hint while the field is empty
        LabelField<Panel> preview;     // caption: the first preview text
        ButtonField<Panel> confirm;
        ButtonField<Panel> cancel;
    };

    static constexpr float kCardHeight =
        LayoutCursor::StackHeight({Theme::kTitleBandHeight, Theme::kInputHeight, Theme::kSheetRowHeight,
                                   Theme::kSheetRowHeight, Theme::kButtonHeight},
                                  Theme::kGap, Theme::kMargin);

    // Builds the veil (named "dialog") over the whole parent, keeping `openedFrom` in sight under
    // it, and returns the held line.
    template <class Panel>
    static engine::Text& Build(engine::GameObject& parent, Panel& panel, engine::GameObject& openedFrom,
                               const Controls<std::type_identity_t<Panel>>& controls) {
        engine::GameObject& veil = Widgets::Box(parent, "dialog", LayoutCursor::Bounds(parent), Theme::kDialogVeil);
        veil.AddComponent<engine::Backdrop>().shown = &openedFrom;
        engine::GameObject& card = Widgets::Card(
            veil, "card", LayoutCursor::Centre(veil.rect, Theme::kDialogWidth, kCardHeight), Theme::kInkRaised);
        LayoutCursor area = LayoutCursor::Inside(card);
        controls.title.Wire(panel, Widgets::Label(card, controls.title.name, area.Top(Theme::kTitleBandHeight),
                                                  controls.title.caption, Theme::kTitleText));
        controls.amount.Wire(panel, Widgets::NumberInput(card, controls.amount.name, area.Top(Theme::kInputHeight),
                                                         controls.amount.caption));
        controls.preview.Wire(panel, Widgets::Label(card, controls.preview.name, area.Top(Theme::kSheetRowHeight),
                                                    controls.preview.caption, controls.preview.style));
        engine::Text& held = Widgets::Label(card, "held_Txt", area.Top(Theme::kSheetRowHeight), "", Theme::kHintText);
        const auto buttons = LayoutCursor::Split(area.Top(Theme::kButtonHeight), 2);
        controls.confirm.Wire(panel,
                              Widgets::Button(card, controls.confirm.name, buttons[0], controls.confirm.caption));
        controls.cancel.Wire(
            panel, Widgets::Button(card, controls.cancel.name, buttons[1], controls.cancel.caption, Theme::kJadeDeep));
        return held;
    }

    // Draws the dialog's confirm button muted while the count typed is above `most`, the most the
    // player can take or buy; a tap still answers as its panel does.
    static void MuteAbove(engine::GameObject& dialog, engine::InputField& field, engine::Button& confirm,
                          std::function<int32_t()> most) {
        auto& look = dialog.AddComponent<MuteLook>();
        look.muted = {Theme::kMutedLook.fill, Theme::kMutedLook.caption};
        look.Add(confirm,
                 [&field, most = std::move(most)] { return AmountCount::Read(field.text()).Positive() <= most(); });
        field.AddValueChangedListener([&look](const std::string&) { look.LookAgain(); });
    }
};
