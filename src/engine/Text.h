#pragma once
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Which of the two faces a label is drawn in: the plain face of body text, or the display face of
// titles and names. Front ends map each to a font.
enum class TextFace { Body, Display };

// A band drawn behind a label's text: as tall as the label's rectangle less `inset` at the top and
// the bottom, and as wide as the text as it is drawn plus `padding` at either side, filled with
// `fill` (which may be translucent) and framed by an `edgeWidth` line in `edge`. Floating messages and names in colours of their own
// stand on one.
struct TextPlate {
    Color fill;
    Color edge;
    float padding = 0;    // canvas units
    float edgeWidth = 0;  // canvas units
    float inset = 0;      // canvas units

    friend bool operator==(const TextPlate&, const TextPlate&) = default;
};

// The ground under a label whose colour others choose (names in the grade colours of the game
// tables): while that colour reads under `contrast` against `ground`, the label stands on `plate`.
struct LegibleGround {
    Color ground;
    double contrast = 0;
    TextPlate plate;

    friend bool operator==(const LegibleGround&, const LegibleGround&) = default;
};

// A line drawn around every glyph of a label, `width` canvas units wide, in `color`: a label that
// stands on no plate over a busy picture (a strike's damage rising over the stage) keeps legible.
struct TextOutline {
    Color color;
    float width = 0;
    friend bool operator==(const TextOutline&, const TextOutline&) = default;
};

// A text label: its text (with optional rich-text colour tags), colour, size, face and alignment
// within its object's rectangle, and the plate it stands on, if any. Panels write it; front ends
// draw it.
class Text final : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 40;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    TextFace face = TextFace::Body;
    bool richText = true;
    std::optional<TextPlate> plate;
    std::optional<TextOutline> outline;
    // Above 0: a line wider than the label at `fontSize` is drawn smaller, down to this size, so
    // that it stays whole on its line (a name in its row, a line of the battle report); only a
    // line too wide even then is broken.
    float fitDownTo = 0;
    // Set: each run of the text whose colour reads under `contrast` on `ground` (a colour tag of
    // a text others write) stands on `plate` of its own, as wide as the run; the rest stand on
    // the ground. The battle report's gains are drawn so.
    std::optional<LegibleGround> legibleRuns;

    // From now on the label keeps readable on `ground` (see LegibleGround).
    void KeepLegibleOn(const LegibleGround& ground);
    // The plate the label is drawn on: `plate` when set, else the ground's while the colour reads
    // faintly on it. Front ends ask only for the labels they draw, and the contrast is worked out
    // again only when the colour has changed since the last asking, so a label costs nothing while
    // it stays as it is or out of sight.
    const std::optional<TextPlate>& PlateShown() const;

private:
    std::optional<LegibleGround> legible_;
    // The colour the ground's plate was last judged for, and that judgement.
    mutable std::optional<Color> judged_;
    mutable std::optional<TextPlate> groundPlate_;
};

}  // namespace engine
