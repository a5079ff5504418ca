/*
 * Asks for the network date first, so the answer can arrive while the tables are checked and the
 * screens are built. Run then plays the first frame with that date in force.
 */
#include "scene/GameStart.h"

#include "engine/Application.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/NetDateMoment.h"
#include "game/tool/TablesCheck.h"
#include "scene/BagScreens.h"
#include "scene/CombatScreens.h"
#include "scene/AffordScreens.h"
#include "scene/GuideScreens.h"
#include "scene/MainScreens.h"
#include "scene/RoleScreens.h"
#include "scene/ScreenContext.h"
#include "scene/SectScreens.h"
#include "scene/ServiceScreens.h"
#include "scene/SettingsScreen.h"
#include "scene/ShopScreens.h"
#include "scene/SpiritScreens.h"

GameStart::GameStart(engine::Scene& scene) : scene_(scene), date_(NetDateRequest::Ask()) {
    // Both resets come before the check and the builders, so that these work on fresh tables and a
    // fresh profile.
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
    // Needs the screens above: it finds the map, boss, shop and start panels, the home card and
    // the dotted buttons by name.
    GuideScreens::Build(context);
    AffordScreens::Build(context);
    SettingsScreen::Build(context);
    MarkNavigation(context);
    BuildMessagePool(context);
    engine::Application::SetScene(&scene);
}

void GameStart::Run() {
    // The profile's stamp and the advert manager's log line read the start's one network date.
    const NetDateMoment start(date_->answer());
    scene_.Tick(0);
}
