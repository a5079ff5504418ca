/*
 * Parses a "/"-separated path once into steps and then resolves them against a tree of objects.
 * Each step searches below the one object the previous step picked. Find and Count share
 * FindPrefix and differ only in how they treat the last step. A constructed Selector has at least
 * one step, which Count relies on.
 */
#include "front/headless/Selector.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/TextExcerpt.h"

namespace {

// An object comes before its own descendants, and a match is still searched for deeper ones, so
// nested namesakes all count.
void CollectNamed(const engine::GameObject& object, const std::string& name, std::vector<engine::GameObject*>& out) {
    for (const auto& child : object.children()) {
        if (child->name() == name) out.push_back(child.get());
        CollectNamed(*child, name, out);
    }
}

}  // namespace

Selector::Selector(std::string_view text) : text_(text) {
    const auto fail = [&] {
        throw std::invalid_argument("not a selector: \"" + engine::TextExcerpt::Of(text_) + "\"");
    };
    if (text.empty()) fail();
    size_t start = 0;
    // The bound is inclusive so that "a/" gets a last, empty part and is refused.
    while (start <= text.size()) {
        const size_t slash = std::min(text.find('/', start), text.size());
        std::string_view part = text.substr(start, slash - start);
        Step step;
        if (const size_t open = part.find('['); open != std::string_view::npos) {
            // "a[]" has open = 1 and size 3, so 3 > 2 refuses it; "a[1]" gives 3 > 3 and passes.
            if (part.back() != ']' || open + 2 > part.size() - 1) fail();
            const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
            if (error != std::errc() || end != digits.data() + digits.size()) fail();
            part = part.substr(0, open);
        }
        if (part.empty()) fail();
        step.name = std::string(part);
        steps_.push_back(std::move(step));
        start = slash + 1;
    }
}

std::vector<engine::GameObject*> Selector::Matches(const engine::GameObject& from, const std::string& name) {
    std::vector<engine::GameObject*> found;
    CollectNamed(from, name, found);
    return found;
}

engine::GameObject* Selector::FindPrefix(engine::GameObject& root, size_t steps) const {
    engine::GameObject* current = &root;
    // There is no going back: if the first "A" has no "B" below it, "A/B" is null even when a
    // second "A" has one.
    for (size_t i = 0; i < steps && current; ++i) {
        const auto found = Matches(*current, steps_[i].name);
        current = steps_[i].index < found.size() ? found[steps_[i].index] : nullptr;
    }
    return current;
}

engine::GameObject* Selector::Find(engine::GameObject& root) const { return FindPrefix(root, steps_.size()); }

size_t Selector::Count(engine::GameObject& root) const {
    engine::GameObject* prefix = FindPrefix(root, steps_.size() - 1);
    if (!prefix) throw std::invalid_argument("nothing matches the start of " + engine::TextExcerpt::Of(text_));
    return Matches(*prefix, steps_.back().name).size();
}
