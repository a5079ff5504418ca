#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A short, printable quotation of outside text (a service's answer, a driver line) for the log
// and for error replies: valid UTF-8 characters as they are, line breaks, tabs and other control
// or broken bytes as escapes, and a text cut after its first characters says how long it was.
class TextExcerpt {
public:
    static constexpr size_t kMostCharacters = 200;

    // At most `mostCharacters` characters of `text`, each escape counted as one.
    static std::string Of(std::string_view text, size_t mostCharacters = kMostCharacters);

    // What a player is shown of outside text (a service's refusal): at most `mostCharacters` of
    // its printable characters, control characters and broken bytes left out, and "…" after a
    // text that was cut.
    static constexpr size_t kMostShown = 60;
    static std::string Shown(std::string_view text, size_t mostCharacters = kMostShown);
};

}  // namespace engine
