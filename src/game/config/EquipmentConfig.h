#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/EquipmentQuality.h"

// A weapon (reference record): a row of the weapon table that the gacha gives, and a stack of
// copies in the profile's bag, upgraded with spare copies and strengthened with stones.
class EquipmentConfig {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> introduce;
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
    bool isequip = false;

    EquipmentConfig() = default;
    EquipmentConfig(std::optional<std::string> id, std::optional<std::string> name,
                    std::optional<std::string> introduce, int32_t grade, int32_t amount, int32_t value,
                    int32_t strengthgrade, int32_t strengthtemp, int32_t maxstrengthgrade, int32_t temp,
                    int32_t maxgrade, int32_t baseaggressivity, int32_t sellgold, EquipmentQuality equipmentQuality);
    // A new, independent weapon with every field of `equipment` but `isequip`: a copy is not worn.
    explicit EquipmentConfig(const EquipmentConfig& equipment);
    EquipmentConfig& operator=(const EquipmentConfig&) = delete;

    // One level up, spending one copy.
    void UpGrade();
    // One strengthening level up.
    void Strength();
    int32_t GetAggressivity() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("name", self.name);
        visit("introduce", self.introduce);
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
