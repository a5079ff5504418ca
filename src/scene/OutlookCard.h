#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "scene/DetailSheet.h"
#include "scene/Field.h"
#include "scene/LabelGrid.h"
#include "scene/LayoutCursor.h"
#include "scene/TextStyle.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// A deep card of what lies ahead, under a panel's own lines, whose values a behaviour of the
// panel's outlook writes: the cave's and the wash panel's captioned lines, the other panel's
// self-naming values two a row. Screen builders take it off the layout cursor's top:
//
//     OutlookCard::Build(*object, area, outlook, kCaveOutlook);      // a captioned line each
//     OutlookCard::Grid(*object, area, 2, outlook, kRewardOutlook);  // self-naming, two a row
//     OutlookCard::Lines(*object, area, kRedeemRules);                // fixed lines, one a row
//
// Inside a deep sheet the card is raised instead (the pill and prop details), so it stands out.
class OutlookCard {
public:
    // The card's height for that many lines.
    static constexpr float Height(size_t lines) {
        return static_cast<float>(lines) * Theme::kSheetRowHeight + static_cast<float>(lines - 1) * Theme::kGap +
               2 * Theme::kGapLine;
    }

    template <class Owner>
    static void Build(engine::GameObject& parent, LayoutCursor& area, Owner& owner,
                      std::span<const LabelField<std::type_identity_t<Owner>>> values,
                      engine::Color fill = Theme::kInkDeep) {
        Opened card = Open(parent, area, values.size(), fill);
        DetailSheet::Build(card.object, card.lines, owner, values, {});
    }

    template <class Owner>
    static void Grid(engine::GameObject& parent, LayoutCursor& area, size_t columns, Owner& owner,
                     std::span<const LabelField<std::type_identity_t<Owner>>> values) {
        Opened card = Open(parent, area, (values.size() + columns - 1) / columns, Theme::kInkDeep);
        LabelGrid::Build(card.object, card.lines, Theme::kSheetRowHeight, columns, owner, values);
    }

    // A card of fixed lines that nothing rewrites, such as how a panel's action goes.
    static void Lines(engine::GameObject& parent, LayoutCursor& area, std::span<const char* const> lines,
                      TextStyle style = Theme::kValueText.Left()) {
        Opened card = Open(parent, area, lines.size(), Theme::kInkDeep);
        for (size_t i = 0; i < lines.size(); ++i)
            Widgets::Label(card.object, "line" + std::to_string(i), card.lines.Top(Theme::kSheetRowHeight), lines[i],
                           style);
    }

private:
    // The card off the cursor's top and a cursor over its inside.
    struct Opened {
        engine::GameObject& object;
        LayoutCursor lines;
    };
    static Opened Open(engine::GameObject& parent, LayoutCursor& area, size_t lines, engine::Color fill) {
        engine::GameObject& card = Widgets::Card(parent, "outlook", area.Top(Height(lines)), fill);
        return {card, LayoutCursor(LayoutCursor::Inset(LayoutCursor::Bounds(card), Theme::kMargin, Theme::kGapLine))};
    }
};
