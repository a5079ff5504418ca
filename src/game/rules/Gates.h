#pragma once
#include "game/config/StateType.h"
#include "game/rules/Gate.h"

// Every gate of the game, in the order a character reaches them: the navigation bar's sect, the
// map screen's tower, bosses and higher worlds. Screens, the home card and the simulator read them.
class Gates {
public:
    Gates() = delete;

    static constexpr Gate SECT{StateType::无, 10};
    static constexpr Gate TOWER{StateType::无, 50};
    static constexpr Gate BOSSES{StateType::无, 100};
    static constexpr Gate SPIRIT_MAPS{StateType::化神初期, 150};
    static constexpr Gate FAIRYLAND_MAPS{StateType::大乘初期, 200};
};
