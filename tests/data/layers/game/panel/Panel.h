#pragma once
#include "../config/Role.h"
#include "scene/Screen.h"
