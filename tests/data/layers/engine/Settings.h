#pragma once
#include <string>
#include <game/config/UserConfig.h>
#include <engine/Time.h>
