#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A clickable control: its listeners run in the order they were added on every click.
// Panels add listeners; front ends and the driver call Click.
class Button final : public Component {
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    // Runs every listener; a listener may add listeners or destroy the button meanwhile.
    void Click() {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener();
    }

    bool interactable = true;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
