#include "scene/Widgets.h"

#include <utility>

#include "engine/Image.h"
#include "scene/Theme.h"

engine::GameObject& Widgets::Box(engine::GameObject& parent, std::string name, engine::Rect rect,
                                 engine::Color color) {
    engine::GameObject& box = parent.CreateChild(std::move(name));
    box.rect = rect;
    box.AddComponent<engine::Image>().color = color;
    return box;
}

engine::Text& Widgets::Label(engine::GameObject& parent, std::string name, engine::Rect rect, std::string text,
                             float fontSize, engine::Color color, engine::TextAlign alignment) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.rect = rect;
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

engine::Button& Widgets::Button(engine::GameObject& parent, std::string name, engine::Rect rect,
                                std::string caption, engine::Color color) {
    engine::GameObject& object = Box(parent, std::move(name), rect, color);
    object.GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(caption);
    label.fontSize = Theme::kText;
    label.color = Theme::kParchment;
    return object.AddComponent<engine::Button>();
}
