#pragma once
#include "game/tool/tablecheck/TableDomain.h"

// The tables of what diamonds buy: a shop of each kind with odds for every level, odds rows that
// draw only classes with items, and a spirit shop worth its price beside the spirit list. Rules
// across tables live here. TablesCheck runs it.
class EconomyCheck : public TableDomain {
public:
    using TableDomain::TableDomain;

    void Shops();
    void Odds();
    // Odds never worse at a higher shop level, and texts that show the shares.
    void OddsRise();
    void SpiritPurchase();
};
