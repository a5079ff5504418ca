#pragma once
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "game/prefab/ChallengePrefab.h"
#include "game/prefab/MapPrefab.h"
#include "scene/ScreenContext.h"

// The guides' part of the screens: the lines of the map and boss rows, the guides that write
// them, and the stage's advice. The combat screens' rows build their parts through it; the boot
// adds the guides once every screen is built.
class GuideScreens {
public:
    // A map row's labels in `area` of its card: the name, the enemies' life, a kill's pay and the
    // verdict, with the 推荐 seal at the name's right.
    static void MapRow(engine::GameObject& card, engine::Rect area, MapPrefab& entry);
    // A boss row's labels in `area` of its card: the name and life, the reward and the verdict.
    static void BossRow(engine::GameObject& card, engine::Rect area, ChallengePrefab& entry);
    // A red dot at the button's top right corner, hidden until a rule lights it.
    static engine::GameObject& Dot(engine::GameObject& button);
    // The guides on the map and boss panels, the advice and the moments on the stage, the welcome
    // back on the home card and the red dots.
    static void Build(const ScreenContext& context);
};
