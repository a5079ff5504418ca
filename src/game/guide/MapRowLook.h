#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

// The guide's part of a map row, under the map's name: what its enemies have and pay, the
// verdict against the character's damage, the seal of the recommended map and the card that
// shows the map being fought. The map row's template builds it; the map guide writes it.
class MapRowLook : public engine::Behaviour {
public:
    engine::Text* range_Txt = nullptr;
    engine::Text* pay_Txt = nullptr;
    engine::Text* verdict_Txt = nullptr;
    engine::GameObject* seal = nullptr;
};
