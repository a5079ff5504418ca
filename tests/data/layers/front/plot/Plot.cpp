#include "front/headless/Driver.h"
#include "../../game/panel/Panel.h"
