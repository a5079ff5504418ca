/*
 * Keeps each button's built colours beside its payable test and swaps them with the shared muted
 * colours when the answer turns.
 */
#include "game/guide/MuteLook.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"

void MuteLook::Add(engine::Button& button, std::function<bool()> payable) {
    auto* fill = button.gameObject().GetComponent<engine::Image>();
    auto* caption = button.gameObject().GetComponent<engine::Text>();
    if (!fill || !caption)
        throw std::logic_error("MuteLook: " + button.gameObject().name() + " is not a widget button");
    // The colours are copied now, so a button must be added while it still wears its built look.
    entries_.push_back({fill, caption, {fill->color, caption->color}, std::move(payable)});
}

void MuteLook::Refresh() {
    for (Entry& entry : entries_) {
        const bool unpaid = !entry.payable();
        if (unpaid == entry.muted) continue;
        entry.muted = unpaid;
        const BuiltLook::Look& look = unpaid ? muted : entry.built;
        entry.fill->color = look.fill;
        entry.caption->color = look.caption;
    }
}
