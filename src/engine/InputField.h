#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

enum class InputContent { Standard, IntegerNumber };

// A one-line text input. Setting a different text fires the value-changed listeners; integer
// content takes an optional leading minus and digits. Panels read it; front ends type into it.
class InputField final : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void AddValueChangedListener(std::function<void(const std::string&)> listener) {
        listeners_.push_back(std::move(listener));
    }

    // Typing: appends what the content type accepts at the end of the text.
    void Type(std::string_view typed);
    // Removes the last character (a whole UTF-8 sequence).
    void Backspace();
    // Whether the whole text is acceptable for the content type.
    bool Accepts(std::string_view text) const;

    InputContent contentType = InputContent::Standard;
    std::string placeholder;
    bool focused = false;  // set by front ends while the player edits it

private:
    std::string text_;
    std::vector<std::function<void(const std::string&)>> listeners_;
};

}  // namespace engine
