#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

// A caption standing where results will show while they are all still empty, such as the device
// tool's hint before any of its buttons is tapped; the results' first text takes its place. It
// only shows or hides its caption, never writes a text. The device tool's card carries one.
class BlankCaption : public engine::Behaviour {
public:
    // Shows `caption` while every one of `results` reads empty.
    void Watch(engine::GameObject& caption, std::vector<const engine::Text*> results);

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    engine::GameObject* caption_ = nullptr;
    std::vector<const engine::Text*> results_;
};
