#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Text.h"
#include "scene/Field.h"
#include "scene/LayoutCursor.h"
#include "scene/TextStyle.h"
#include "scene/Widgets.h"

// One band holding a value its owner writes, after a dim caption at its left named
// `<value>_caption`: the detail sheets' lines and the shop cards' level and progress use it.
class CaptionedValue {
public:
    // How a widget's captions look: the caption column's width (the gap follows it) and style.
    struct Caption {
        float width;
        TextStyle style;
    };

    // The value's label, wired into its owner's field; a value with an empty caption (a text that
    // names itself, "等级:lv3") takes the whole band.
    template <class Owner>
    static engine::Text& Build(engine::GameObject& parent, engine::Rect band, Owner& owner,
                               const LabelField<Owner>& value, const Caption& caption) {
        LayoutCursor row(band);
        if (*value.caption)
            Widgets::Label(parent, std::string(value.name) + "_caption", row.Left(caption.width), value.caption,
                           caption.style);
        engine::Text& text = Widgets::Label(parent, value.name, row.Rest(), "", value.style);
        value.Wire(owner, text);
        return text;
    }
};
