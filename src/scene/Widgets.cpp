/*
 * Builds the pieces of a screen in two ways: the Detached family returns an object the caller
 * owns, while the rest add a child under a parent and return a reference to it or to a component
 * on it. Larger pieces are layered on smaller ones: Card rounds a Box, Button, TextInput and Gauge
 * add components to a Card, and NumberInput narrows a TextInput.
 */
#include "scene/Widgets.h"

#include <utility>

#include "engine/Image.h"
#include "scene/LayoutCursor.h"

std::unique_ptr<engine::GameObject> Widgets::Detached(std::string name, engine::Rect rect) {
    auto object = std::make_unique<engine::GameObject>(std::move(name));
    object->rect = rect;
    return object;
}

std::unique_ptr<engine::GameObject> Widgets::Detached(std::string name, engine::Rect rect, engine::Color color) {
    // The Image goes on before the caller gets the object, so the fill is in place by the time it
    // joins a scene.
    auto object = Detached(std::move(name), rect);
    object->AddComponent<engine::Image>().color = color;
    return object;
}

std::unique_ptr<engine::GameObject> Widgets::PanelRoot(std::string name) {
    return Detached(std::move(name), {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight}, Theme::kInkRaised);
}

std::unique_ptr<engine::GameObject> Widgets::ClearPanelRoot(std::string name) {
    return Detached(std::move(name), {0, 0, Theme::kCanvasWidth, Theme::kPanelAreaHeight});
}

std::unique_ptr<engine::GameObject> Widgets::OverlayRoot(std::string name) {
    return Detached(std::move(name), {0, 0, Theme::kCanvasWidth, Theme::kCanvasHeight}, Theme::kVeil);
}

engine::GameObject& Widgets::Box(engine::GameObject& parent, std::string name, engine::Rect rect, engine::Color color) {
    engine::GameObject& box = parent.CreateChild(std::move(name));
    box.rect = rect;
    box.AddComponent<engine::Image>().color = color;
    return box;
}

engine::GameObject& Widgets::Card(engine::GameObject& parent, std::string name, engine::Rect rect,
                                  engine::Color color) {
    engine::GameObject& card = Box(parent, std::move(name), rect, color);
    // Box has just added the Image, so the pointer is used without a null check.
    card.GetComponent<engine::Image>()->cornerRadius = Theme::kCorner;
    return card;
}

engine::Text& Widgets::Label(engine::GameObject& parent, std::string name, engine::Rect rect, std::string text,
                             TextStyle style) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.rect = rect;
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    Style(label, style);
    return label;
}

// Leaves the text itself alone, so it may run after the text is set, as in Label, or before, as in
// Seal.
void Widgets::Style(engine::Text& label, const TextStyle& style) {
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.alignment = style.alignment;
    label.face = style.face;
}

engine::Button& Widgets::Button(engine::GameObject& parent, std::string name, engine::Rect rect, std::string caption,
                                engine::Color color) {
    engine::GameObject& object = Card(parent, std::move(name), rect, color);
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(caption);
    Style(label, Theme::kValueText);
    // The Button shares one object with the Card's Image and the caption's Text, so a caller can
    // reach all three from the returned reference's object.
    return object.AddComponent<engine::Button>();
}

engine::InputField& Widgets::TextInput(engine::GameObject& parent, std::string name, engine::Rect rect,
                                       std::string hint) {
    engine::GameObject& object = Card(parent, std::move(name), rect);
    // This Text gets a style but no words; the hint is kept in the InputField's placeholder, apart
    // from what is typed.
    Style(object.AddComponent<engine::Text>(), Theme::kHeadingText);
    auto& input = object.AddComponent<engine::InputField>();
    input.placeholder = std::move(hint);
    return input;
}

engine::InputField& Widgets::NumberInput(engine::GameObject& parent, std::string name, engine::Rect rect,
                                         std::string hint) {
    engine::InputField& input = TextInput(parent, std::move(name), rect, std::move(hint));
    input.contentType = engine::InputContent::IntegerNumber;
    return input;
}

engine::Scrollbar& Widgets::Gauge(engine::GameObject& parent, std::string name, engine::Rect rect, engine::Color fill) {
    engine::GameObject& track = Card(parent, std::move(name), rect, Theme::kInkRaised);
    auto& gauge = track.AddComponent<engine::Scrollbar>();
    gauge.fillColor = fill;
    // A size of 1 stands for the whole track, so a gauge reads full until its caller sets a share.
    gauge.size = 1;
    return gauge;
}

engine::GameObject& Widgets::Seal(engine::GameObject& parent, engine::Rect rect, const std::string& glyph) {
    // The name is the same for each seal, so two under one parent are told apart by the returned
    // reference.
    engine::GameObject& seal = Box(parent, "seal", rect, Theme::kSealFill);
    seal.GetComponent<engine::Image>()->cornerRadius = Theme::kSealCorner;
    auto& label = seal.AddComponent<engine::Text>();
    Style(label, Theme::kSealText);
    label.text = glyph;
    return seal;
}

engine::Text& Widgets::SealedTitle(engine::GameObject& parent, engine::Rect band, const std::string& glyph,
                                   TextStyle style) {
    LayoutCursor area(band);
    // The seal's strip is taken from the cursor before Rest is asked for the title's share; the
    // order keeps the two from overlapping.
    Seal(parent, LayoutCursor::Centre(area.Left(Theme::kSealSize), Theme::kSealSize, Theme::kSealSize), glyph);
    // The title starts empty and the caller fills it through the returned Text.
    return Label(parent, "name_Txt", area.Rest(), "", style);
}
