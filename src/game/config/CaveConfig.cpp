#include "game/config/CaveConfig.h"

CaveConfig::CaveConfig(int32_t grade, int32_t gold, int32_t baseacc, int32_t temp, int32_t maxgrade)
    : grade(grade), gold(gold), baseacc(baseacc), temp(temp), maxgrade(maxgrade) {}

void CaveConfig::Open() {
    const int32_t g = grade;
    grade = g + 1;
    gold = g * g + 100;
}

int32_t CaveConfig::GetAcc() const { return baseacc + temp * (grade - 1); }
