#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Parses JSON that comes from outside the program (a save, a settings file, a scenario's value,
// a service's answer) with a limit on nesting, so that no text, however deep, can exhaust the
// stack of the code that later copies, compares or prints the value. The save loader, the
// settings and the scenario runner parse through it.
class JsonText {
public:
    // Deeper than this many arrays and objects inside one another is refused.
    static constexpr size_t kMostDepth = 64;

    // The value `text` holds. Malformed JSON or nesting past kMostDepth is a std::runtime_error
    // saying which ("nested deeper than 64 levels"). With `duplicates`, each key that an object
    // holds more than once is added to it (the last one is the one kept).
    static nlohmann::json Parse(std::string_view text, std::vector<std::string>* duplicates = nullptr);
};

}  // namespace engine
