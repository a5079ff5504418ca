#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Text.h"
#include "scene/Theme.h"

// The building blocks every screen builder uses: boxes, labels and buttons in the theme's
// colours and sizes, added as named children of a parent.
class Widgets {
public:
    // A child filled with one colour.
    static engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Rect rect,
                                   engine::Color color);
    // A child showing a text in parchment (or the given colour).
    static engine::Text& Label(engine::GameObject& parent, std::string name, engine::Rect rect, std::string text,
                               float fontSize = Theme::kText, engine::Color color = Theme::kParchment,
                               engine::TextAlign alignment = engine::TextAlign::MiddleCenter);
    // A jade (or the given colour) child with a centred caption that can be tapped; its object
    // carries the Image, the caption's Text and the Button.
    static engine::Button& Button(engine::GameObject& parent, std::string name, engine::Rect rect,
                                  std::string caption, engine::Color color = Theme::kJade);
};
