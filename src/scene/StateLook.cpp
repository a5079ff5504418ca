/*
 * Remembers each button's colours and caption when it is added, then polls its condition on every
 * refresh and swaps between those and the other look.
 */
#include "scene/StateLook.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "scene/Theme.h"

void StateLook::Add(engine::Button& button, std::function<bool()> holds, ButtonLook look) {
    auto* fill = button.gameObject().GetComponent<engine::Image>();
    auto* caption = button.gameObject().GetComponent<engine::Text>();
    if (!fill || !caption)
        throw std::logic_error("StateLook: " + button.gameObject().name() + " is not a widget button");
    // What the button shows now becomes its built look, so style it before adding it; the entry
    // starts out of its look until a refresh.
    entries_.push_back({fill, caption, std::move(holds), look, {fill->color, caption->color}, caption->text});
}

void StateLook::AddWhileReads(engine::Button& button, const engine::Text& label, std::string text, ButtonLook look) {
    // The label is held by reference and must outlive this entry; the text is kept as its own
    // copy.
    Add(
        button, [&label, text = std::move(text)] { return label.text == text; }, look);
}

void StateLook::AddTab(engine::Button& button, const engine::GameObject& shown) {
    Add(
        button, [&shown] { return shown.activeSelf(); }, Theme::kCurrentTabLook);
}

void StateLook::Refresh() {
    for (Entry& entry : entries_) {
        const bool inLook = entry.holds();
        // Writes only when the state flips, so a colour set elsewhere in between stays until the
        // next flip.
        if (inLook != entry.inLook) Apply(entry, inLook);
    }
}

void StateLook::Apply(Entry& entry, bool inLook) {
    entry.inLook = inLook;
    const ButtonLook& look = inLook ? entry.look : entry.built;
    entry.fill->color = look.fill;
    entry.caption->color = look.caption;
    // A look without text leaves the caption's wording alone both ways.
    if (entry.look.text) entry.caption->text = inLook ? entry.look.text : entry.builtText;
}
