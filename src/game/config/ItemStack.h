#pragma once
#include <cstdint>

#include "game/config/NamedRecord.h"
#include "game/config/NotAssignable.h"

// A stack of a countable kind (reference record), the one shape of a pill kind (DanConfig) and
// of a prop (PropConfig): a table row with its price and sect level, and the profile's stack.
class ItemStack : public NamedRecord {
public:
    // Number held, in the profile.
    int32_t amount = 0;
    // Gold price: of refining one pill, of one prop in the sect shop.
    int32_t gold = 0;
    // Sect level needed to refine or to buy it.
    int32_t grade = 0;

    [[no_unique_address]] NotAssignable notAssignable;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        NamedRecord::Fields(visit, self);
        visit("amount", self.amount);
        visit("gold", self.gold);
        visit("grade", self.grade);
    }
};
