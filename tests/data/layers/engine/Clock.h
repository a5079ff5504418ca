#pragma once
#include "game/config/RoleConfig.h"
#include "engine/Time.h"
