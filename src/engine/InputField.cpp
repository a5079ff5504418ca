/*
 * Edits build a new text and go through SetText, which alone stores it and tells the listeners, so
 * one Type call notifies them at most once.
 */
#include "engine/InputField.h"

namespace engine {

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // A copy, so a listener may add another without disturbing the loop.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(text_);
}

bool InputField::Accepts(std::string_view text) const {
    if (contentType == InputContent::Standard) return true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i == 0) continue;
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void InputField::Type(std::string_view typed) {
    std::string next = text_;
    for (char c : typed) {
        next.push_back(c);
        if (!Accepts(next)) next.pop_back();
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    // Steps back over continuation bytes: for the pair C3 A9 cut goes from 1 to 0 and both are
    // erased.
    size_t cut = next.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
    next.erase(cut);
    SetText(std::move(next));
}

}  // namespace engine
