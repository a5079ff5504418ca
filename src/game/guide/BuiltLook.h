#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Text.h"

// A button as it was built, kept so that a guide can draw it otherwise and back: its fill and its
// caption's text, colour and size. The map and boss guides keep one for each button they mute or
// mark.
class BuiltLook {
public:
    // The colours a guide draws a button in.
    struct Look {
        engine::Color fill;
        engine::Color caption;
    };

    BuiltLook() = default;
    BuiltLook(engine::Image& fill, engine::Text& caption)
        : fill_(&fill),
          caption_(&caption),
          look_{fill.color, caption.color},
          text_(caption.text),
          size_(caption.fontSize) {}

    bool Kept() const { return fill_ != nullptr; }
    // Draws the button in `look`, its caption reading `text` at `size`.
    void Show(const Look& look, const std::string& text, float size) {
        fill_->color = look.fill;
        caption_->color = look.caption;
        caption_->text = text;
        caption_->fontSize = size;
    }
    // Draws the button in `look` with its own caption.
    void Show(const Look& look) { Show(look, text_, size_); }
    // Draws the button as it was built.
    void Restore() { Show(look_, text_, size_); }
    const std::string& Caption() const { return text_; }

private:
    engine::Image* fill_ = nullptr;
    engine::Text* caption_ = nullptr;
    Look look_{};
    std::string text_;
    float size_ = 0;
};
