#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/EquipmentQuality.h"
#include "game/config/NamedRecord.h"

// A magic artefact (reference record): every artefact of the table sits in the profile's list,
// locked until the sect reaches `unlockgrade`, levelled with gold and re-rolled with stones.
class MagicConfig : public NamedRecord {
public:
    int32_t grade = 0;
    // Attack at level 1.
    int32_t baseaggressivity = 0;
    // Gold price of the next level.
    int32_t gold = 0;
    int32_t maxgrade = 0;
    // Sect level from which the artefact can be used.
    int32_t unlockgrade = 0;
    // A re-roll of `grow` lands in [minrange, maxrange).
    int32_t minrange = 0;
    int32_t maxrange = 0;
    EquipmentQuality quality = EquipmentQuality::拙劣;
    // True for the single artefact in use.
    bool isequip = false;
    // Attack added per level above 1.
    int32_t grow = 0;

    MagicConfig() = default;
    // Written out because the arguments leave the field order: `grow`, the last field, is the
    // fifth argument.
    MagicConfig(std::optional<std::string> id_, std::optional<std::string> name_, std::optional<std::string> introduce_,
                int32_t grade_, int32_t grow_, int32_t baseaggressivity_, int32_t gold_, int32_t maxgrade_,
                int32_t unlockgrade_, int32_t minrange_, int32_t maxrange_, EquipmentQuality quality_);
    MagicConfig(const MagicConfig&) = delete;
    MagicConfig& operator=(const MagicConfig&) = delete;

    // One level up; the next level costs g·g·10 + 100 gold, g the level before.
    void UpGrade();
    // Re-rolls `grow` in [minrange, maxrange).
    void Wash();
    int32_t GetAggressivity() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        NamedRecord::Fields(visit, self);
        visit("grade", self.grade);
        visit("baseaggressivity", self.baseaggressivity);
        visit("gold", self.gold);
        visit("maxgrade", self.maxgrade);
        visit("unlockgrade", self.unlockgrade);
        visit("minrange", self.minrange);
        visit("maxrange", self.maxrange);
        visit("quality", self.quality);
        visit("isequip", self.isequip);
        visit("grow", self.grow);
    }
};
