/*
 * Walks the text with a stack of colours: an opening tag pushes its colour, a closing tag pops it,
 * and the plain text before either becomes a run in the colour on top until then. An opening tag
 * counts only when a scan ahead finds its partner; one that does not stays part of the plain
 * stretch around it.
 */
#include "engine/RichText.h"

#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct OpenTag {
    Color color;
    size_t length;  // of the whole tag, "<color=...>"
};

// The opening tag at the start of text, if it is one with a colour that parses.
std::optional<OpenTag> ReadOpenTag(std::string_view text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
    // Two characters at least, so that a lone quote is not taken for both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    const auto color = Color::Parse(value);
    if (!color) return std::nullopt;
    return OpenTag{*color, end + 1};
}

// Whether the opening tag at `at` has its closing tag later on, counting nested pairs.
bool IsClosedLater(std::string_view text, size_t at) {
    // With two opening tags and then one closing tag, the depth from the first goes 1, 2, 1, so it
    // stays text; from the second it goes 1, 0.
    int depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const std::string_view rest = text.substr(i);
        if (const auto open = ReadOpenTag(rest)) {
            ++depth;
            i += open->length - 1;
        } else if (rest.starts_with(kClose)) {
            if (--depth == 0) return true;
            i += kClose.size() - 1;
        }
    }
    return false;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const Color& color) {
    if (text.empty()) return;
    // A tag that leaves the colour as it was starts no new run.
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    // The base colour is never popped: a closing tag met with only it left is ordinary text.
    std::vector<Color> stack{base};
    size_t plainStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const std::string_view rest = text.substr(i);
        size_t tagLength = 0;
        if (const auto open = ReadOpenTag(rest); open && IsClosedLater(text, i)) {
            Append(runs, text.substr(plainStart, i - plainStart), stack.back());
            stack.push_back(open->color);
            tagLength = open->length;
        } else if (rest.starts_with(kClose) && stack.size() > 1) {
            Append(runs, text.substr(plainStart, i - plainStart), stack.back());
            stack.pop_back();
            tagLength = kClose.size();
        } else {
            continue;
        }
        // Less one, as the loop's own step adds it back.
        i += tagLength - 1;
        plainStart = i + 1;
    }
    Append(runs, text.substr(plainStart), stack.back());
    return runs;
}

}  // namespace engine
