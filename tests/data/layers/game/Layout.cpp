#include "game/Layout.h"
#include "../scene/Theme.h"
#include "panel/Panel.h"
