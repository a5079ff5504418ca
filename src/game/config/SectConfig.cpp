/*
 * Raises the sect's level and derives its bonus.
 */
#include "game/config/SectConfig.h"

void SectConfig::UpGrade() {
    const int32_t g = grade;
    grade = g + 1;
    // g = 4 gives 436.
    gold = g * g * 21 + 100;
}

int32_t SectConfig::GetValue() const { return grade * temp; }
