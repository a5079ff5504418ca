#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "game/guide/ProfileWatch.h"

// The red dots on the buttons where a tap pays now, lit by DotRules whenever the profile changes.
// The scene gives it each button's dot, by the button's path; it only shows and hides them.
class DotView : public ProfileWatch {
public:
    // The dot of the button at `path` (as DotRules names it).
    void AddDot(std::string path, engine::GameObject& dot) {
        dots_.emplace_back(std::move(path), &dot);
        lights_.clear();
    }

protected:
    void Refresh() override;

private:
    // For each rule, in DotRules' order, the dots it lights: found by path once, not at each look.
    void FindLights();

    std::vector<std::pair<std::string, engine::GameObject*>> dots_;
    std::vector<std::vector<size_t>> lights_;
};
