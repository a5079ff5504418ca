#include "service/GiftStore.h"
#include "game/config/UserConfig.h"
#include "engine/Sha1.h"
