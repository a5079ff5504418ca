/*
 * Folds what a placed object shows into one 64-bit number, so that two frames can be compared
 * without keeping the earlier one's values. Of mixes in the object's address, box and clip, then
 * AddControls adds the fields of each control found on the object. A visible property that is not
 * added here leaves the number as it was, so a change to it alone would go unnoticed by whoever
 * compares digests.
 */
#include "front/canvas/PlacementSignature.h"

#include <cstring>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Gradient.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Polygon.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"

namespace {

class Digest {
public:
    // The shifted state takes part in each step, so order counts: 1 then 2 ends elsewhere than 2
    // then 1.
    void Add(uint64_t value) { state_ ^= value + 0x9E3779B97F4A7C15ULL + (state_ << 6) + (state_ >> 2); }
    // Takes the bits, not a rounded number: a cast would turn 0.25 and 0.75 both into 0.
    void Add(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    void Add(const void* pointer) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }
    void Add(const std::string& text) { Add(static_cast<uint64_t>(std::hash<std::string>{}(text))); }
    void Add(const engine::Rect& rect) {
        Add(rect.x);
        Add(rect.y);
        Add(rect.w);
        Add(rect.h);
    }
    void Add(const engine::Color& color) {
        Add(color.r);
        Add(color.g);
        Add(color.b);
        Add(color.a);
    }
    uint64_t value() const { return state_; }

private:
    uint64_t state_ = 0xCBF29CE484222325ULL;
};

void AddControls(Digest& digest, const engine::GameObject& object, const PointerLook& look, bool caretShown) {
    if (const auto* image = object.GetComponent<engine::Image>()) {
        digest.Add(image->color);
        digest.Add(image->cornerRadius);
    }
    if (const auto* gradient = object.GetComponent<engine::Gradient>()) {
        digest.Add(gradient->top);
        digest.Add(gradient->bottom);
    }
    if (const auto* polygon = object.GetComponent<engine::Polygon>()) {
        digest.Add(polygon->color);
        // The count goes in ahead of the points, so lists of different length differ from the
        // start.
        digest.Add(static_cast<uint64_t>(polygon->points.size()));
        for (const engine::Point& point : polygon->points) {
            digest.Add(point.x);
            digest.Add(point.y);
        }
    }
    if (const auto* text = object.GetComponent<engine::Text>()) {
        digest.Add(text->text);
        digest.Add(text->color);
        digest.Add(text->fontSize);
        // Rich text takes the lowest bit and the alignment the bits above: alignment 2 with rich
        // text gives 5.
        digest.Add(static_cast<uint64_t>(text->alignment) * 2 + text->richText);
        digest.Add(static_cast<uint64_t>(text->face));
        if (const auto& plate = text->PlateShown()) {
            digest.Add(plate->fill);
            digest.Add(plate->edge);
            digest.Add(plate->padding);
            digest.Add(plate->edgeWidth);
            digest.Add(plate->inset);
        }
    }
    if (const auto* button = object.GetComponent<engine::Button>()) {
        // One bit per state: an interactable button that is hovered but not pressed adds 1 + 2 =
        // 3.
        digest.Add(uint64_t{button->interactable} | uint64_t{look.hovered == button} << 1 |
                   uint64_t{look.pressed == button} << 2);
    }
    if (const auto* gauge = object.GetComponent<engine::Scrollbar>()) {
        digest.Add(gauge->size);
        digest.Add(gauge->fillColor);
    }
    if (const auto* field = object.GetComponent<engine::InputField>()) {
        digest.Add(field->text());
        digest.Add(field->placeholder);
        const bool focused = look.focused == field;
        // The caret counts only in the focused field, so a blink changes no other object's digest.
        digest.Add(uint64_t{focused} | uint64_t{focused && caretShown} << 1);
    }
}

}  // namespace

uint64_t PlacementSignature::Of(const Placement& placement, const PointerLook& look, bool caretShown) {
    Digest digest;
    digest.Add(placement.object);
    digest.Add(placement.box);
    digest.Add(placement.clip);
    AddControls(digest, *placement.object, look, caretShown);
    return digest.value();
}
