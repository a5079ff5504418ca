#pragma once
#include "game/config/Role.h"
#include "engine/Sha1.h"
