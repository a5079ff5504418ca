#pragma once
#include "game/tool/tablecheck/TableDomain.h"

// The tables a character climbs through: realms, soul stages and constitutions one of each,
// maps, tower floors and bosses that grow tougher, and the character and sect a new game starts
// with. TablesCheck runs it.
class ProgressionCheck : public TableDomain {
public:
    using TableDomain::TableDomain;

    void Realms();
    void Souls();
    void Constitutions();
    void Maps();
    // Maps pay more as their enemies toughen, across the worlds.
    void MapPay();
    void Tower();
    void Bosses();
    void Character();
    void Sect();
};
