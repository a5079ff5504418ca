#pragma once
#include "front/headless/simulate/SpendPolicy.h"

// The `casual` policy: the careful player's choices, made in two visits of five minutes a day,
// morning and evening, each opening with the offline reward; the game is closed in between. Its
// pacing shows what the game gives a player who only looks in.
class CasualPolicy : public SpendPolicy {
public:
    bool Playing(double seconds) const override;
};
