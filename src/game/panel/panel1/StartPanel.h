#pragma once
#include "engine/Behaviour.h"
#include "engine/Button.h"

// The start screen: covers the game until the player taps its start button, then goes away
// for good. The scene builds it over everything else.
class StartPanel : public engine::Behaviour {
public:
    void Start() override;

    engine::Button* start_Btn = nullptr;  // set by the scene
};
