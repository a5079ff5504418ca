#pragma once
#include "engine/Rect.h"
#include "scene/LayoutCursor.h"
#include "scene/Theme.h"

// The two parts of a card with a button at its side: the button's slot at the right, centred in
// the card's height, and the area left of it for the card's labels. List entries (EntryCard) and
// the character sheet's rows lay their cards out with it.
struct CardSlots {
    engine::Rect labels;
    engine::Rect side;

    // The slots of a card of that area (in the card's own units), within its side margins.
    static CardSlots Of(engine::Rect card) {
        LayoutCursor inside(LayoutCursor::Inset(card, Theme::kMargin, 0));
        const engine::Rect side =
            LayoutCursor::Centre(inside.Right(Theme::kSideButtonWidth), Theme::kSideButtonWidth, Theme::kButtonHeight);
        return {inside.Rest(), side};
    }
};
