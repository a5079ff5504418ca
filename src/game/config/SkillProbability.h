#pragma once
#include "game/config/ProbabilityRow.h"

// The technique shop's odds at one shop level (value record): nine thresholds; the drawn
// SkillType is the index of the first threshold above the roll. The game tables list them; the
// shop draws with them.
struct SkillProbability : ProbabilityRow {};
