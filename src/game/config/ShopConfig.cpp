/*
 * Moves a shop to its next level.
 */
#include "game/config/ShopConfig.h"

void ShopConfig::UpGrade() {
    const int32_t g = grade;
    grade = g + 1;
    nowep = 0;
    // g = 2 gives a target of 192.
    maxep = g * g * 23 + 100;
}
