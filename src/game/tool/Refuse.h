#pragma once
#include <string>

#include "game/manager/PoolManager.h"

// Turns the player's action down: shows `text`, the reason, as a floating message, and the
// action goes no further. Every panel and list entry refuses through it: `return Refuse(text);`.
inline void Refuse(const std::string& text) { PoolManager::Instance()->OutMsg(text); }

// The same for a check that answers whether the action may go on: `return allowed || Refused(text);`.
inline bool Refused(const std::string& text) {
    Refuse(text);
    return false;
}
