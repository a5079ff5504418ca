#pragma once
#include <span>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Polygon.h"
#include "engine/Rect.h"
#include "game/panel/panel1/BattlePanel.h"
#include "game/panel/panel1/BattleStage.h"
#include "scene/EnemyFigure.h"
#include "scene/Theme.h"

// Builds the battle stage from shapes: the landscapes of the worlds and the tower behind the
// battle panels, each battle panel's hero and enemy with their plates, gauges, rising damage and
// report, and the boss fight shown over them. The combat screens' builder uses it.
class Stage {
public:
    // The landscapes and the hint, as the battle area's first children, and the stage behaviour
    // that switches them; its panels and boss fight are wired by the calls below.
    static BattleStage& Backdrop(engine::GameObject& area);
    // A battle panel's look on the stage, wired into the panel and its strike view, and its motion;
    // its enemy's colours follow `band`, a kill's coins fly to `coins`.
    static void Actors(engine::GameObject& panelObject, BattlePanel& panel, EnemyFigure::Band band,
                       const engine::Text* coins);
    // The boss fight over everything on the stage, hidden until a challenge shows it.
    static void BossFight(engine::GameObject& area, BattleStage& stage);
    // A landscape filling `rect` of its parent (the stage's own, unless given), its ridges `relief`
    // times as high as the stage's: the title screen stands its name over one.
    static engine::GameObject& Landscape(engine::GameObject& parent, std::string name, const Theme::Landscape& look,
                                         bool pagoda,
                                         engine::Rect rect = {0, 0, Theme::kCanvasWidth, Theme::kBattleAreaHeight},
                                         float relief = 1);
    // The hero centred in the column, its feet on the floor: the home card shows it.
    static void StandingHero(engine::GameObject& parent, engine::Rect column, float floor);
    // A rounded translucent plate that keeps its labels legible over a landscape.
    static engine::GameObject& Plate(engine::GameObject& parent, std::string name, engine::Rect rect);

private:
    static engine::Polygon& Shape(engine::GameObject& parent, std::string name, engine::Rect rect,
                                  std::span<const engine::Point> points, engine::Color color);
    static engine::GameObject& Hero(engine::GameObject& parent, engine::Rect rect);
    static EnemyFigure& Enemy(engine::GameObject& parent, engine::Rect rect, float scale = 1);
};
