#pragma once
#include <span>
#include <type_traits>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// A row of equal buttons across a band, one per row of a table, each wired into its panel field:
// the navigation bar, a panel's tabs, a sheet's actions. Screen builders and the other widgets use it:
//
//     constexpr ButtonField<MapPanel> kRealms[] = {
//         {"human_Btn", "人界", &MapPanel::human_Btn},
//         {"spirit_Btn", "灵界", &MapPanel::spirit_Btn},
//     };
//     TabBar::Build(*object, area.Top(Theme::kButtonHeight), panel, kRealms);
class TabBar {
public:
    template <class Panel>
    static void Build(engine::GameObject& parent, engine::Rect band, Panel& panel,
                      std::span<const ButtonField<std::type_identity_t<Panel>>> tabs,
                      engine::Color color = Theme::kJade, float gap = Theme::kGap) {
        const auto cells = LayoutCursor::Split(band, tabs.size(), gap);
        for (size_t i = 0; i < tabs.size(); ++i)
            tabs[i].Wire(panel, Widgets::Button(parent, tabs[i].name, cells[i], tabs[i].caption, color));
    }
};
