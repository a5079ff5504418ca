#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/SkillQuality.h"
#include "game/config/SkillType.h"

// A combat technique (reference record): a row of the technique table that the gacha gives by
// tier, and a stack in the profile's bag, trained with spare copies and raised in stars.
class SkillConfig {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> introduce;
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
    bool isepuipment = false;

    SkillConfig() = default;
    SkillConfig(std::optional<std::string> id, std::optional<std::string> name, std::optional<std::string> introduce,
                int32_t value, int32_t skilled, int32_t temp, int32_t amount, int32_t maxskilled,
                int32_t baseaggressivity, int32_t sellgold, SkillType type, SkillQuality quality);
    // A new, independent technique with every field of `skillConfig` but `isepuipment`: a copy
    // is not in use.
    explicit SkillConfig(const SkillConfig& skillConfig);
    SkillConfig& operator=(const SkillConfig&) = delete;

    // One proficiency level up, spending one copy.
    void UpGrade();
    // One star up.
    void UpStar();
    // Base, proficiency and 1000 per star above the first.
    int32_t GetAggressivity() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("name", self.name);
        visit("introduce", self.introduce);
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
