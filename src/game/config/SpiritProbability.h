#pragma once
#include "game/config/ProbabilityRowOfTen.h"

// The spirit shop's odds at one shop level (value record); the drawn SpiritType is the index of
// the first threshold above the roll. The game tables list them; the shop draws with them.
struct SpiritProbability : ProbabilityRowOfTen {};
