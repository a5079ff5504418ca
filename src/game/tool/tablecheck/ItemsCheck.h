#pragma once
#include "game/tool/tablecheck/TableDomain.h"

// The tables of things a player holds: weapons, techniques, spirits and artefacts within their
// bounds and found by their keys, and the stones and pills found by name. TablesCheck runs it.
class ItemsCheck : public TableDomain {
public:
    using TableDomain::TableDomain;

    void Weapons();
    void Techniques();
    void Spirits();
    void Artefacts();
    void Props();
    void Pills();
};
