#pragma once
#include <cstdint>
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
        ++clicks_;
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener();
    }

    bool interactable = true;

    // How many clicks every button together has had: what reads state that only a click can
    // change looks again when it moves.
    static uint64_t Clicks() { return clicks_; }

private:
    static inline uint64_t clicks_ = 0;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
