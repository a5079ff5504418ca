#pragma once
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
    void AddDot(std::string path, engine::GameObject& dot) { dots_.emplace_back(std::move(path), &dot); }

protected:
    void Refresh() override;

private:
    std::vector<std::pair<std::string, engine::GameObject*>> dots_;
};
