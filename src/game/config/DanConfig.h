#pragma once
#include "game/config/ItemStack.h"

// A kind of pill (reference record): a row of the pill table that the sect refines, and a stack
// of pills in the profile's pill list, found by name by the panels that consume it.
class DanConfig : public ItemStack {};
