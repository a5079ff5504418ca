/*
 * Each turn reads the character's state once and re-chooses the map.
 */
#include "front/headless/simulate/IdlePolicy.h"

void IdlePolicy::Act(PlayerHands& hands) {
    const auto info = hands.Look();
    map_.Go(hands, *info, hands.Attack());
}
