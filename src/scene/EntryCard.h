#pragma once
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Rect.h"
#include "scene/CardSlots.h"
#include "scene/Field.h"
#include "scene/LabelGrid.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// A list entry's card, for the templates that list panels instantiate: a rounded deep card of the
// list's width carrying the entry component, its labels in equal cells from the left (name first,
// then the facts) and a side slot at the right for its button. Screen builders use it:
//
//     std::unique_ptr<engine::GameObject> MapEntry() {
//         EntryCard<MapPrefab> card("MapPrefab");
//         card.Labels(kMapLabels).SideButton({"t_Btn", "历练", &MapPrefab::t_Btn});
//         return card.Take();
//     }
//
// An entry that swaps what its side shows builds into side() itself (see the boss entries).
template <class Prefab>
class EntryCard {
public:
    explicit EntryCard(std::string name, float width = Theme::kInnerWidth, float height = Theme::kEntryHeight)
        : object_(Widgets::Detached(std::move(name), {0, 0, width, height}, Theme::kInkDeep)),
          entry_(object_->template AddComponent<Prefab>()) {
        object_->template GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
        const CardSlots slots = CardSlots::Of({0, 0, width, height});
        side_ = slots.side;
        labels_ = slots.labels;
    }

    engine::GameObject& object() { return *object_; }
    Prefab& entry() { return entry_; }
    // Where the side button goes, and where its labels go, in the card's units.
    engine::Rect side() const { return side_; }
    engine::Rect labels() const { return labels_; }

    // The seal of the entry's kind at the labels' left, wired into `field` when given; the labels
    // keep the room right of it, so it comes before them.
    EntryCard& Seal(const std::string& glyph, engine::GameObject* Prefab::*field = nullptr) {
        LayoutCursor area(labels_);
        engine::GameObject& seal = Widgets::Seal(
            *object_, LayoutCursor::Centre(area.Left(Theme::kSealSize), Theme::kSealSize, Theme::kSealSize), glyph);
        if (field) entry_.*field = &seal;
        labels_ = area.Rest();
        return *this;
    }

    // The labels, left to right in equal cells of the card's height; each shows its caption first.
    // The first, the entry's name, shrinks to stay on its line and stands on a light plate while
    // its colour reads faintly on the card.
    EntryCard& Labels(std::span<const LabelField<std::type_identity_t<Prefab>>> labels) {
        LabelGrid::Row(*object_, labels_, entry_, labels);
        if (!labels.empty() && labels.front().field) {
            engine::Text& name = *(entry_.*(labels.front().field));
            name.fitDownTo = Theme::kTextSmall;
            name.KeepLegibleOn({Theme::kInkDeep, Theme::kNameContrast, Theme::kNamePlate});
        }
        return *this;
    }

    // A jade button filling the side slot.
    EntryCard& SideButton(const ButtonField<Prefab>& button) {
        button.Wire(entry_, Widgets::Button(*object_, button.name, side_, button.caption));
        return *this;
    }

    // The finished card, for the template to hand over.
    std::unique_ptr<engine::GameObject> Take() { return std::move(object_); }

private:
    std::unique_ptr<engine::GameObject> object_;
    Prefab& entry_;
    engine::Rect side_;
    engine::Rect labels_;
};
