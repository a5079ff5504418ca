#pragma once
#include <cstdint>

#include "game/config/InUseFlag.h"
#include "game/config/NamedRecord.h"
#include "game/config/SkillQuality.h"
#include "game/config/SkillType.h"

// A combat technique (reference record): a row of the technique table that the gacha gives by
// tier, and a stack in the profile's bag, trained with spare copies and raised in stars.
class SkillConfig : public NamedRecord {
public:
    int32_t value = 0;
    // Proficiency level, from 1.
    int32_t skilled = 0;
    // Attack per proficiency level above 1.
    int32_t temp = 0;
    // Copies held; spare copies are spent by proficiency upgrades.
    int32_t amount = 0;
    int32_t maxskilled = 0;
    // Attack at proficiency 1.
    int32_t baseaggressivity = 0;
    int32_t sellgold = 0;
    SkillType type = SkillType::一阶;
    SkillQuality quality = SkillQuality::一星;
    // True for the single technique in use.
    InUseFlag isepuipment;

    // One proficiency level up, spending one copy.
    void UpGrade();
    // One star up.
    void UpStar();
    // Base, proficiency and 1000 per star above the first.
    int32_t GetAggressivity() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        NamedRecord::Fields(visit, self);
        visit("value", self.value);
        visit("skilled", self.skilled);
        visit("temp", self.temp);
        visit("amount", self.amount);
        visit("maxskilled", self.maxskilled);
        visit("baseaggressivity", self.baseaggressivity);
        visit("sellgold", self.sellgold);
        visit("type", self.type);
        visit("quality", self.quality);
        visit("isepuipment", self.isepuipment);
    }
};
