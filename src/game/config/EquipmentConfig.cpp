#include "game/config/EquipmentConfig.h"

void EquipmentConfig::UpGrade() {
    grade = grade + 1;
    amount = amount - 1;
}

void EquipmentConfig::Strength() { strengthgrade = strengthgrade + 1; }

// Level 1 adds nothing: base 10, temp 5, grade 3, two strengthenings of 4 give 10 + 10 + 8 = 28.
int32_t EquipmentConfig::GetAggressivity() const {
    return baseaggressivity + temp * (grade - 1) + strengthgrade * strengthtemp;
}
