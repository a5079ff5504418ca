#include "game/config/EquipmentConfig.h"

#include <utility>

EquipmentConfig::EquipmentConfig(std::optional<std::string> id, std::optional<std::string> name,
                                 std::optional<std::string> introduce, int32_t grade, int32_t amount, int32_t value,
                                 int32_t strengthgrade, int32_t strengthtemp, int32_t maxstrengthgrade, int32_t temp,
                                 int32_t maxgrade, int32_t baseaggressivity, int32_t sellgold,
                                 EquipmentQuality equipmentQuality)
    : id(std::move(id)),
      name(std::move(name)),
      introduce(std::move(introduce)),
      grade(grade),
      amount(amount),
      value(value),
      strengthgrade(strengthgrade),
      strengthtemp(strengthtemp),
      maxstrengthgrade(maxstrengthgrade),
      temp(temp),
      maxgrade(maxgrade),
      baseaggressivity(baseaggressivity),
      sellgold(sellgold),
      quality(equipmentQuality) {}

EquipmentConfig::EquipmentConfig(const EquipmentConfig& equipment)
    : id(equipment.id),
      name(equipment.name),
      introduce(equipment.introduce),
      grade(equipment.grade),
      amount(equipment.amount),
      value(equipment.value),
      strengthgrade(equipment.strengthgrade),
      strengthtemp(equipment.strengthtemp),
      maxstrengthgrade(equipment.maxstrengthgrade),
      temp(equipment.temp),
      maxgrade(equipment.maxgrade),
      baseaggressivity(equipment.baseaggressivity),
      sellgold(equipment.sellgold),
      quality(equipment.quality) {}

void EquipmentConfig::UpGrade() {
    grade = grade + 1;
    amount = amount - 1;
}

void EquipmentConfig::Strength() { strengthgrade = strengthgrade + 1; }

int32_t EquipmentConfig::GetAggressivity() const {
    return baseaggressivity + temp * (grade - 1) + strengthgrade * strengthtemp;
}
