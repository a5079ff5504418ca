#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

// A driver selector: "/"-separated names, each with an optional [i] (0-based, default 0). Each
// name matches any descendant, at any depth, of the previous match, in depth-first order, among
// all objects active or not: "RolePanel/state_Btn", "EquipmentPanel/EquipmentPrefab[1]/t_Btn".
class Selector {
public:
    // std::invalid_argument when the text is not a selector.
    explicit Selector(std::string_view text);

    // The object the selector names below root, or null.
    engine::GameObject* Find(engine::GameObject& root) const;
    // How many objects the last name matches below the match of the names before it (its index
    // ignored); std::invalid_argument when those earlier names match nothing.
    size_t Count(engine::GameObject& root) const;

private:
    struct Step {
        std::string name;
        size_t index = 0;
    };

    static std::vector<engine::GameObject*> Matches(const engine::GameObject& from, const std::string& name);
    engine::GameObject* FindPrefix(engine::GameObject& root, size_t steps) const;

    std::string text_;
    std::vector<Step> steps_;
};
