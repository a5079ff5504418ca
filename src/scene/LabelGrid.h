#pragma once
#include <algorithm>
#include <span>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/Widgets.h"

// Labels in equal cells across bands, `columns` to a band and as many bands as the table needs,
// each wired into its owner's field: the artefact and spirit values, the sect's entry cards, an
// entry card's labels, a panel's header. Screen builders and the other widgets use it:
//
//     LabelGrid::Build(sheet, lines, Theme::kSheetRowHeight, 2, panel, kMagicValues);  // bands of a height
//     LabelGrid::Fill(sheet, lines, 2, panel, kSpiritValues);                          // what is left, shared
//     LabelGrid::Row(card, band, entry, kFacts);                                        // one band
class LabelGrid {
public:
    // The bands off the cursor's top, `rowHeight` each.
    template <class Owner>
    static void Build(engine::GameObject& parent, LayoutCursor& area, float rowHeight, size_t columns, Owner& owner,
                      std::span<const LabelField<std::type_identity_t<Owner>>> labels) {
        for (size_t first = 0; first < labels.size(); first += columns)
            Row(parent, area.Top(rowHeight), owner, Band(labels, first, columns));
    }

    // The bands in equal shares of what the cursor has left.
    template <class Owner>
    static void Fill(engine::GameObject& parent, LayoutCursor& area, size_t columns, Owner& owner,
                     std::span<const LabelField<std::type_identity_t<Owner>>> labels) {
        const auto bands = area.Shares((labels.size() + columns - 1) / columns);
        for (size_t band = 0; band < bands.size(); ++band)
            Row(parent, bands[band], owner, Band(labels, band * columns, columns));
    }

    // Every label of the table in one band.
    template <class Owner>
    static void Row(engine::GameObject& parent, engine::Rect band, Owner& owner,
                    std::span<const LabelField<std::type_identity_t<Owner>>> labels) {
        const auto cells = LayoutCursor::Split(band, labels.size());
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i].Wire(owner, Widgets::Label(parent, labels[i].name, cells[i], labels[i].caption, labels[i].style));
    }

private:
    template <class Label>
    static std::span<const Label> Band(std::span<const Label> labels, size_t first, size_t columns) {
        return labels.subspan(first, std::min(columns, labels.size() - first));
    }
};
