#pragma once
#include <cstdint>

#include "game/config/RoleConfig.h"
#include "game/config/StateType.h"

// What a character needs to open a place or a feature: a realm and a level. The screens refuse
// with the realm's message first, then the level's; the home card and the simulator read the same.
struct Gate {
    StateType realm = StateType::无;  // 无 when the level alone opens it
    int32_t grade = 0;

    bool RealmReached(const RoleConfig& role) const { return role.stateConfig.type >= realm; }
    bool GradeReached(const RoleConfig& role) const { return role.grade >= grade; }
    bool OpenTo(const RoleConfig& role) const { return OpenAt(role.stateConfig.type, role.grade); }
    // The same gate for a realm and level the character held, or may hold, at another moment.
    bool OpenAt(StateType atRealm, int32_t atGrade) const { return atRealm >= realm && atGrade >= grade; }
};
