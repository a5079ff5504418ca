#pragma once
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Rect.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "scene/TextStyle.h"
#include "scene/Theme.h"

// The building blocks every screen builder and shared widget uses: boxes, labels, buttons, number
// fields and gauges in the theme's colours and sizes, added as named children of a parent.
class Widgets {
public:
    // An object built off the scene (filled with a colour when one is given): a screen's panel,
    // bar or template root gets its components and fields first and joins the scene last, so it
    // wakes with everything in place.
    static std::unique_ptr<engine::GameObject> Detached(std::string name, engine::Rect rect);
    static std::unique_ptr<engine::GameObject> Detached(std::string name, engine::Rect rect, engine::Color color);
    // The root of a managed panel, built off the scene: the whole panel area, in the raised ink
    // (or clear, for a dialog that veils the panel area itself).
    static std::unique_ptr<engine::GameObject> PanelRoot(std::string name);
    static std::unique_ptr<engine::GameObject> ClearPanelRoot(std::string name);
    // The root of what covers the whole canvas (the start screen, an overlay), veiled.
    static std::unique_ptr<engine::GameObject> OverlayRoot(std::string name);

    // A child filled with one colour.
    static engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Rect rect,
                                   engine::Color color);
    // A deep, rounded child: a list card or a dialog's well.
    static engine::GameObject& Card(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    engine::Color color = Theme::kInkDeep);
    // A child showing a text, as body text unless the style says otherwise.
    static engine::Text& Label(engine::GameObject& parent, std::string name, engine::Rect rect, std::string text,
                               TextStyle style = Theme::kValueText);
    // A jade (or the given colour) child with a centred caption that can be tapped; its object
    // carries the Image, the caption's Text and the Button.
    static engine::Button& Button(engine::GameObject& parent, std::string name, engine::Rect rect, std::string caption,
                                  engine::Color color = Theme::kJade);
    // A deep well the player types any text into; the hint shows while it is empty.
    static engine::InputField& TextInput(engine::GameObject& parent, std::string name, engine::Rect rect,
                                         std::string hint);
    // A deep well the player types a whole number into; the hint shows while it is empty.
    static engine::InputField& NumberInput(engine::GameObject& parent, std::string name, engine::Rect rect,
                                           std::string hint);
    // A rounded track in the raised ink whose filled share shows in the given colour, full at first.
    static engine::Scrollbar& Gauge(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    engine::Color fill);
    // An item's seal in `rect`: a rounded square in the seal colour holding the character `glyph`
    // (its object carries the Image and the Text, for a panel to tint).
    static engine::GameObject& Seal(engine::GameObject& parent, engine::Rect rect, const std::string& glyph);
    // A detail's title band: the seal at its left and the name_Txt title across the rest.
    static engine::Text& SealedTitle(engine::GameObject& parent, engine::Rect band, const std::string& glyph,
                                     TextStyle style = Theme::kTitleText);
    // Gives a label the style's size, colour, alignment and face.
    static void Style(engine::Text& label, const TextStyle& style);
};
