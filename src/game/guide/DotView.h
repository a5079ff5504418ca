#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/guide/ProfileWatch.h"

// The red dots on the buttons where a tap pays now, lit by DotRules whenever the profile changes.
// The scene gives it each button's dot, by the button's path; it only shows and hides them.
class DotView : public ProfileWatch {
public:
    // The dot of the button at `path` (as DotRules names it).
    void AddDot(const std::string& path, engine::GameObject& dot);

protected:
    void Refresh() override;

private:
    std::vector<engine::GameObject*> dots_;
    std::vector<std::vector<size_t>> lights_;  // for each rule of DotRules, the dots it lights
    std::vector<bool> lit_;
};
