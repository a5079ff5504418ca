#include "scene/GameBoot.h"

#include "engine/Application.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/NetDateMoment.h"
#include "game/tool/TablesCheck.h"
#include "scene/BagScreens.h"
#include "scene/CombatScreens.h"
#include "scene/GuideScreens.h"
#include "scene/MainScreens.h"
#include "scene/RoleScreens.h"
#include "scene/ScreenContext.h"
#include "scene/SectScreens.h"
#include "scene/ServiceScreens.h"
#include "scene/SettingsScreen.h"
#include "scene/ShopScreens.h"
#include "scene/SpiritScreens.h"

void BootGame(engine::Scene& scene) {
    // The profile's stamp and the advert manager's log line read one network date between them.
    const NetDateMoment start;
    JsonManager::Reset();
    UserConfig::Reset();
    TablesCheck::Require(JsonManager::Instance());
    const ScreenContext context = BuildFrame(scene.root());
    BuildMainScreens(context);
    BuildCombatScreens(context);
    BuildRoleScreens(context);
    BuildBagScreens(context);
    BuildShopScreens(context);
    BuildSpiritScreens(context);
    BuildServiceScreens(context);
    BuildSectScreens(context);
    GuideScreens::Build(context);
    SettingsScreen::Build(context);
    MarkNavigation(context);
    BuildMessagePool(context);
    engine::Application::SetScene(&scene);
    scene.Tick(0);
}
