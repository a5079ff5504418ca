#pragma once
#include "game/config/ItemStack.h"

// A prop, a material item (reference record): a row of the sect shop's goods, and a stack in the
// profile's prop list, found by name by the actions that spend stones.
class PropConfig : public ItemStack {};
