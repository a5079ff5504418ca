#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// A stretch of text drawn in one colour.
struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a label's text at its colour tags `<color=name|#rrggbb>..</color>` (nestable, the value
// optionally quoted) into runs of one colour each. Front ends draw the runs; a tag that does not
// parse or has no closing tag is ordinary text, shown as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color base);
};

}  // namespace engine
