#include "service/GiftStore.h"
#include "game/config/UserConfig.h"
#include "game/gift/Signature.h"
#include "engine/Sha1.h"
