#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/InUseFlag.h"
#include "game/config/NamedRecord.h"
#include "game/config/SpiritType.h"

// A spirit, a companion pet (reference record): a row of the spirit table that the gacha gives
// by grade letter, and one spirit of the profile's list; the one fighting along gains experience
// with the character and adds its attack.
class SpiritConfig : public NamedRecord {
public:
    int32_t grade = 0;
    int32_t aggressivity = 0;
    // Experience gathered towards the next level, and what the next level needs.
    int64_t nowep = 0;
    int64_t ep = 0;
    // Aptitude: attack per level above 1, rolled in [minqualification, maxqualification].
    int32_t qualification = 0;
    int32_t minqualification = 0;
    int32_t maxqualification = 0;
    // Attack at level 1.
    int32_t baseaggressivity = 0;
    int32_t maxgrade = 0;
    // Gold received when the spirit is sold.
    int32_t sellgold = 0;
    SpiritType type = SpiritType::E;
    // True for the single spirit fighting along.
    InUseFlag isequip;

    SpiritConfig() = default;
    // Written out because the arguments leave the field order: maxgrade comes before
    // baseaggressivity, and nowep and ep are 32-bit arguments widened with their sign.
    SpiritConfig(std::optional<std::string> id_, std::optional<std::string> name_,
                 std::optional<std::string> introduce_, int32_t grade_, int32_t aggressivity_, int32_t nowep_,
                 int32_t ep_, int32_t qualifications, int32_t minqualifications, int32_t maxqualifications,
                 int32_t maxgrade_, int32_t baseaggressivity_, int32_t sellgold_, SpiritType spiritType);

    // Experience and level-ups by the character's rule, on the spirit's own level and cap.
    void AddEp(int64_t amount);
    // Re-rolls the aptitude, both bounds included.
    void UpdateQualification();
    int32_t GetAggressivity() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        NamedRecord::Fields(visit, self);
        visit("grade", self.grade);
        visit("aggressivity", self.aggressivity);
        visit("nowep", self.nowep);
        visit("ep", self.ep);
        visit("qualification", self.qualification);
        visit("minqualification", self.minqualification);
        visit("maxqualification", self.maxqualification);
        visit("baseaggressivity", self.baseaggressivity);
        visit("maxgrade", self.maxgrade);
        visit("sellgold", self.sellgold);
        visit("type", self.type);
        visit("isequip", self.isequip);
    }
};
