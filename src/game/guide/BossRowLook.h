#pragma once
#include "engine/Behaviour.h"
#include "engine/Text.h"

// The guide's part of a boss row: what beating the boss pays and whether the character's damage
// beats it now. The boss row's template builds it; the boss guide writes it.
class BossRowLook : public engine::Behaviour {
public:
    engine::Text* reward_Txt = nullptr;
    engine::Text* verdict_Txt = nullptr;
};
