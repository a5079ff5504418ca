#include "scene/Screen.h"
#include "game/panel/BasePanel.h"
#include "engine/GameObject.h"
