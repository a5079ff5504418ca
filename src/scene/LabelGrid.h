#pragma once
#include <span>
#include <type_traits>

#include "engine/GameObject.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/Widgets.h"

// Labels in equal cells across bands off the cursor's top, `columns` to a band and as many bands
// as the table needs, each wired into its owner's field: the artefact and spirit values, the sect's
// entry cards. Screen builders use it:
//
//     LabelGrid::Build(sheet, lines, Theme::kSheetRowHeight, 2, panel, kMagicValues);
class LabelGrid {
public:
    template <class Owner>
    static void Build(engine::GameObject& parent, LayoutCursor& area, float rowHeight, size_t columns, Owner& owner,
                      std::span<const LabelField<std::type_identity_t<Owner>>> labels) {
        for (size_t first = 0; first < labels.size(); first += columns) {
            const auto cells = LayoutCursor::Split(area.Top(rowHeight), columns);
            for (size_t i = first; i < labels.size() && i < first + columns; ++i)
                labels[i].Wire(owner, Widgets::Label(parent, labels[i].name, cells[i - first], labels[i].caption,
                                                     labels[i].style));
        }
    }
};
