#pragma once
#include <span>
#include <type_traits>

#include "engine/GameObject.h"
#include "scene/CaptionedValue.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/TabBar.h"
#include "scene/Theme.h"

// A sheet of labelled values over a row of actions, for the detail panels (an item, a spirit, a
// service): each value is a line with its caption at the left and the text its panel writes at the
// right; the actions are equal buttons along the bottom. Screen builders use it:
//
//     constexpr LabelField<CavePanel> kCaveValues[] = {
//         {"grade_Txt", "洞府等级", &CavePanel::grade_Txt, Theme::kValueText.Left()},
//         {"gold_Txt", "升级花费", &CavePanel::gold_Txt, Theme::kAccentText.Left()},
//     };
//     constexpr ButtonField<CavePanel> kCaveActions[] = {
//         {"open_Btn", "升级洞府", &CavePanel::open_Btn},
//         {"get_Btn", "领取修为", &CavePanel::get_Btn},
//     };
//     LayoutCursor area = LayoutCursor::Inside(*object);
//     Widgets::Label(*object, "title_Txt", area.Top(Theme::kTitleBandHeight), "洞府", Theme::kTitleText);
//     DetailSheet::Build(*object, area, panel, kCaveValues, kCaveActions);
class DetailSheet {
public:
    // The actions take the cursor's bottom band, the values one band each from its top; the
    // cursor keeps what is left between them. A value shows its style; its caption is dim, and a
    // value with an empty caption (a text that names itself) takes the whole line.
    template <class Panel>
    static void Build(engine::GameObject& parent, LayoutCursor& area, Panel& panel,
                      std::span<const LabelField<std::type_identity_t<Panel>>> values,
                      std::span<const ButtonField<std::type_identity_t<Panel>>> actions) {
        if (!actions.empty()) TabBar::Build(parent, area.Bottom(Theme::kButtonHeight), panel, actions);
        for (const auto& value : values)
            CaptionedValue::Build(parent, area.Top(Theme::kSheetRowHeight), panel, value, kCaption);
    }

private:
    static constexpr CaptionedValue::Caption kCaption{Theme::kSheetCaptionWidth, Theme::kCaptionText.Left()};
};
