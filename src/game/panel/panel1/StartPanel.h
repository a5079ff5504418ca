#pragma once
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

// The start screen: covers the game until the player taps its start button, then goes away
// for good. A returning player sees the character's name, level and realm above the button. The
// scene builds it over everything else.
class StartPanel : public engine::Behaviour {
public:
    void Start() override;

    engine::Button* start_Btn = nullptr;           // set by the scene
    engine::GameObject* returning_root = nullptr;  // the returning player's card, hidden for a new game
    engine::Text* returning_name_Txt = nullptr;
    engine::Text* returning_Txt = nullptr;  // level and realm

private:
    void ShowReturningPlayer();
};
