#pragma once
#include <cstdint>

#include "game/config/EquipmentQuality.h"
#include "game/config/InUseFlag.h"
#include "game/config/NamedRecord.h"

// A weapon (reference record): a row of the weapon table that the gacha gives, and a stack of
// copies in the profile's bag, upgraded with spare copies and strengthened with stones.
class EquipmentConfig : public NamedRecord {
public:
    int32_t grade = 0;
    // Copies held; spare copies are spent by upgrades.
    int32_t amount = 0;
    int32_t value = 0;
    int32_t strengthgrade = 0;
    // Attack per strengthening level.
    int32_t strengthtemp = 0;
    int32_t maxstrengthgrade = 0;
    // Attack per upgrade level above 1.
    int32_t temp = 0;
    int32_t maxgrade = 0;
    // Attack at level 1.
    int32_t baseaggressivity = 0;
    int32_t sellgold = 0;
    EquipmentQuality quality = EquipmentQuality::拙劣;
    // True for the single weapon the character wears.
    InUseFlag isequip;

    // One level up, spending one copy.
    void UpGrade();
    // One strengthening level up.
    void Strength();
    int32_t GetAggressivity() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        NamedRecord::Fields(visit, self);
        visit("grade", self.grade);
        visit("amount", self.amount);
        visit("value", self.value);
        visit("strengthgrade", self.strengthgrade);
        visit("strengthtemp", self.strengthtemp);
        visit("maxstrengthgrade", self.maxstrengthgrade);
        visit("temp", self.temp);
        visit("maxgrade", self.maxgrade);
        visit("baseaggressivity", self.baseaggressivity);
        visit("sellgold", self.sellgold);
        visit("quality", self.quality);
        visit("isequip", self.isequip);
    }
};
