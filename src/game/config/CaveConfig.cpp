#include "game/config/CaveConfig.h"

void CaveConfig::Open() {
    const int32_t g = grade;
    grade = g + 1;
    gold = g * g + 100;
}

int32_t CaveConfig::GetAcc() const { return baseacc + temp * (grade - 1); }
