/*
 * Composes the battle scene out of polygons, gradients and plates, and wires the pieces into the
 * behaviours that drive them. Backdrop makes the BattleStage that BossFight later fills in, while
 * Actors equips one battle panel and ends by attaching its StageMotion. The positions of both
 * fights come from the same Columns, so plates and figures line up between them. Shapes are given
 * in the coordinates of their own parent, with y growing downwards, which is why heights are
 * subtracted from a floor or a foot.
 */
#include "scene/Stage.h"

#include <algorithm>

#include <vector>

#include "engine/Gradient.h"
#include "engine/Image.h"
#include "scene/LayoutCursor.h"
#include "scene/StageMotion.h"
#include "scene/StageShapes.h"
#include "scene/Widgets.h"

namespace {

constexpr float kWidth = Theme::kCanvasWidth;
constexpr float kHeight = Theme::kBattleAreaHeight;

// A ridge's outline across a landscape of that size, its heights grown by `relief`, closed along
// the landscape's foot.
std::vector<engine::Point> RidgePoints(const StageShapes::Ridge& heights, const engine::Rect& box, float relief) {
    std::vector<engine::Point> points;
    // Heights are spread evenly from edge to edge, one gap fewer than there are heights: five over
    // a width of 400 stand at 0, 100, 200, 300 and 400. At least two are needed, or this divides
    // by zero.
    const float step = box.w / static_cast<float>(heights.size() - 1);
    for (size_t i = 0; i < heights.size(); ++i)
        points.push_back({step * static_cast<float>(i), box.h - heights[i] * relief});
    // Right foot, then left foot: the outline runs left to right, so this order closes it without
    // crossing itself.
    points.push_back({box.w, box.h});
    points.push_back({0, box.h});
    return points;
}

// A bank of mist between two edges: along the upper one, back along the lower one.
std::vector<engine::Point> BankPoints(const StageShapes::Ridge& low, const StageShapes::Ridge& high,
                                      const engine::Rect& box, float relief) {
    std::vector<engine::Point> points;
    // One step serves both edges, so the two ridges must have equally many heights.
    const float step = box.w / static_cast<float>(low.size() - 1);
    for (size_t i = 0; i < high.size(); ++i) points.push_back({step * static_cast<float>(i), box.h - high[i] * relief});
    // The index is unsigned, so it is tested before it is decremented: three heights are visited
    // as 2, 1, 0 and the loop ends without wrapping below zero.
    for (size_t i = low.size(); i-- > 0;) points.push_back({step * static_cast<float>(i), box.h - low[i] * relief});
    return points;
}

// The rows and spacings repeat what Actors lays out inside the plates; a row added there needs its
// height added here, or it will not fit.
constexpr float kHeroPlateHeight =
    LayoutCursor::StackHeight({Theme::kNamePlateHeight, Theme::kRhythmGaugeHeight}, Theme::kGapLine, Theme::kGap);
constexpr float kEnemyPlateHeight =
    LayoutCursor::StackHeight({Theme::kNamePlateHeight, Theme::kGaugeHeight}, Theme::kGapLine, Theme::kGap);

// The two columns of the stage, where the plates stand, and the report under the plates: from the
// stage's left edge, the hero standing under its translucent plate, to the enemy's figure.
struct StageColumns {
    engine::Rect hero, report, enemy;
};

StageColumns Columns() {
    LayoutCursor area(LayoutCursor::Inset({0, 0, kWidth, kHeight}, Theme::kMargin, 0));
    // The title's strip is skipped before the columns are cut, so both start beneath it.
    area.SkipTop(Theme::kBattleTitleHeight + Theme::kGap);
    const engine::Rect hero = area.Left(Theme::kStageColumnWidth);
    const engine::Rect enemy = area.Right(Theme::kStageColumnWidth);
    // The taller of the two plates decides, so that the report clears both and keeps one top edge.
    const float top = hero.y + std::max(kHeroPlateHeight, kEnemyPlateHeight) + Theme::kGapLine;
    // kReportRight is a position, not a width, hence the subtraction: a hero column starting at 20
    // and a right edge at 300 would give a report 280 wide.
    return {hero, {hero.x, top, Theme::kReportRight - hero.x, Theme::kStageFloor - top}, enemy};
}

// Where a fighter stands: at the outer side of its column, clear of the report.
engine::Rect SideFigureBox(const engine::Rect& column, bool right) {
    // For a column at 300 that is 100 wide, a figure 40 wide stands at 360 on the right side and
    // at 300 on the left.
    const float w = StageShapes::kFigureWidth;
    return {right ? column.x + column.w - w : column.x, Theme::kStageFloor - StageShapes::kFigureHeight, w,
            StageShapes::kFigureHeight};
}

// Where a figure of the column stands: centred in it, its feet on the floor (the stage's, unless given).
engine::Rect FigureBox(const engine::Rect& column, float scale = 1, float floor = Theme::kStageFloor) {
    // Scaling grows the figure upwards and to both sides, because its top is computed back from
    // the floor: at twice the size the feet stay where they were.
    const float w = StageShapes::kFigureWidth * scale, h = StageShapes::kFigureHeight * scale;
    return {column.x + (column.w - w) / 2, floor - h, w, h};
}

}  // namespace

BattleStage& Stage::Backdrop(engine::GameObject& area) {
    auto& stage = area.AddComponent<BattleStage>();
    // A braced list is evaluated from left to right, so the landscapes become children of the area
    // in this same order, ahead of the hint.
    stage.landscapes = {&Landscape(area, "landscape_human", Theme::kHumanRealm, false),
                        &Landscape(area, "landscape_spirit", Theme::kSpiritRealm, false),
                        &Landscape(area, "landscape_fairy", Theme::kFairyRealm, false),
                        &Landscape(area, "landscape_tower", Theme::kTowerLandscape, true)};
    engine::GameObject& hint =
        Plate(area, "battle_hint",
              LayoutCursor::Centre({0, 0, kWidth, kHeight}, Theme::kWideButtonWidth + 2 * Theme::kMargin,
                                   Theme::kButtonHeight));
    Widgets::Style(hint.AddComponent<engine::Text>(), Theme::kValueText);
    hint.GetComponent<engine::Text>()->text = "选择地图，开始历练";
    stage.battle_hint = &hint;
    return stage;
}

// Wires one panel for its whole life: the labels and gauges go into the panel and its strikeView,
// the name label and the band into the enemy's figure. The steps run from figures to plates to
// report, and StageMotion comes last because it needs what they made.
void Stage::Actors(engine::GameObject& panelObject, BattlePanel& panel, EnemyFigure::Band band,
                   const engine::Text* coins) {
    const StageColumns columns = Columns();
    panel.level_Txt = &Widgets::Label(panelObject, "level_Txt", {0, Theme::kGapLine, kWidth, Theme::kBattleTitleHeight},
                                      "", Theme::kTitleText);

    engine::GameObject& heroFigure = Hero(panelObject, SideFigureBox(columns.hero, false));
    // StageMotion::Build finds this plate by its name, so the name has to stay the same in both
    // places.
    engine::GameObject& heroPlate =
        Plate(panelObject, "hero_plate", {columns.hero.x, columns.hero.y, columns.hero.w, kHeroPlateHeight});
    LayoutCursor hero(LayoutCursor::Inset(LayoutCursor::Bounds(heroPlate), Theme::kGapLine, Theme::kGap),
                      Theme::kGapLine);
    panel.strikeView.hero_name_Txt =
        &Widgets::Label(heroPlate, "hero_name_Txt", hero.Top(Theme::kNamePlateHeight), "", Theme::kNameText);
    panel.strikeView.rhythm_scrollbar =
        &Widgets::Gauge(heroPlate, "rhythm_scrollbar", hero.Top(Theme::kRhythmGaugeHeight), Theme::kJade);
    // The gauge starts empty.
    panel.strikeView.rhythm_scrollbar->size = 0;

    EnemyFigure& enemyFigure = Enemy(panelObject, SideFigureBox(columns.enemy, true));
    engine::GameObject& enemyPlate =
        Plate(panelObject, "enemy_plate", {columns.enemy.x, columns.enemy.y, columns.enemy.w, kEnemyPlateHeight});
    LayoutCursor enemy(LayoutCursor::Inset(LayoutCursor::Bounds(enemyPlate), Theme::kGapLine, Theme::kGap),
                       Theme::kGapLine);
    panel.enemy_name_Txt =
        &Widgets::Label(enemyPlate, "enemy_name_Txt", enemy.Top(Theme::kNamePlateHeight), "", Theme::kNameText);
    panel.enemy_name_Txt->fitDownTo = Theme::kTextSmall;
    enemyFigure.name_Txt = panel.enemy_name_Txt;
    // The band is taken by value and moved on, so it must not be used below this line.
    enemyFigure.band = std::move(band);
    panel.hp_scrollbar = &Widgets::Gauge(enemyPlate, "hp_scrollbar", enemy.Top(Theme::kGaugeHeight), Theme::kCinnabar);
    // The enemy's life, as long as its numbers grow, along the stage's foot under the report and the
    // enemy; its plate reaches out to the enemy column's edge, as the plate above it does.
    const float hpLeft = columns.hero.x + Theme::kFigureColumnWidth + Theme::kGap,
                hpRight = columns.enemy.x + columns.enemy.w - Theme::kLifePlate.padding;
    // A child of the panel, not of the enemy's plate, since its rectangle is in the panel's
    // coordinates and lies far below that plate.
    panel.enemy_hp_Txt = &Widgets::Label(panelObject, "enemy_hp_Txt",
                                         {hpLeft, Theme::kStageFloor, hpRight - hpLeft, kHeight - Theme::kStageFloor},
                                         "", Theme::kSmallText.Right());
    panel.enemy_hp_Txt->plate = Theme::kLifePlate;

    // The damage rises over the enemy, clear of the report: a long number shrinks to stay there.
    const engine::Rect figure = SideFigureBox(columns.enemy, true);
    // Starts a third of the way down the figure: for one 90 high with its top at 100, the label's
    // top is at 130.
    engine::Text& damage =
        Widgets::Label(panelObject, "damage_Txt", {figure.x, figure.y + figure.h / 3, figure.w, Theme::kDamageHeight},
                       "", Theme::kDamageText);
    damage.outline = Theme::kDamageOutline;
    damage.fitDownTo = Theme::kTextSmall;
    // Hidden from the outset, so no empty damage label stands over the enemy; the strike view
    // holds the pointer to it.
    damage.gameObject().SetActive(false);
    panel.strikeView.damage_Txt = &damage;

    engine::GameObject& report =
        Plate(panelObject, "report_plate",
              {columns.report.x, columns.report.y, columns.report.w, Theme::kStageFloor - columns.report.y});
    panel.fight_Txt = &Widgets::Label(
        report, "fight_Txt", LayoutCursor::Inset(LayoutCursor::Bounds(report), Theme::kGapLine, Theme::kGapLine), "",
        Theme::kReportText);
    // Each of the report's lines stays whole, and every part of it reads on its plate.
    panel.fight_Txt->fitDownTo = Theme::kReportSmallest;
    panel.fight_Txt->legibleRuns = Theme::kReportGround;
    // The report's text is a child of the plate, so switching the plate off hides both.
    report.SetActive(false);
    panel.strikeView.report_plate = &report;
    // Must stay last: it looks up the hero's plate and reads the enemy figure's rectangle to place
    // the ward.
    StageMotion::Build(panelObject, panel, heroFigure, enemyFigure, coins);
}

// Everything is built under one landscape root that covers the stage, so showing or hiding the
// fight takes a single switch. The stage must be the one Backdrop returned for this area; it
// receives the root, both labels and the colours of the outcome.
void Stage::BossFight(engine::GameObject& area, BattleStage& stage) {
    engine::GameObject& root = Landscape(area, "boss_root", Theme::kBossLandscape, false);
    const StageColumns columns = Columns();
    Widgets::Label(root, "boss_title_Txt", {0, Theme::kGapLine, kWidth, Theme::kBattleTitleHeight}, "首领挑战",
                   Theme::kTitleText);
    Hero(root, FigureBox(columns.hero));
    // The scale goes in twice, once to size the rectangle and once for the figure itself; the two
    // have to agree or the boss will not match its box.
    EnemyFigure& boss = Enemy(root, FigureBox(columns.enemy, Theme::kBossScale), Theme::kBossScale);
    boss.aura = true;
    boss.auraColor = Theme::kBossAura;
    engine::GameObject& plate =
        Plate(root, "boss_plate", {columns.enemy.x, columns.enemy.y, columns.enemy.w, Theme::kNamePlateHeight});
    stage.boss_name_Txt = &Widgets::Label(plate, "boss_name_Txt", LayoutCursor::Bounds(plate), "", Theme::kNameText);
    // The figure and the stage share one label, so a name set through the stage is the one the
    // figure sees.
    boss.name_Txt = stage.boss_name_Txt;
    // The outcome stands over the hero, facing the boss's name, clear of the rewards' messages
    // that rise up the middle of the stage at the same moment.
    engine::GameObject& result =
        Plate(root, "boss_result", {columns.hero.x, columns.hero.y, columns.hero.w, Theme::kNamePlateHeight});
    stage.boss_result_Txt =
        &Widgets::Label(result, "boss_result_Txt", LayoutCursor::Bounds(result), "", Theme::kTitleText);
    stage.wonColor = Theme::kGold;
    stage.lostColor = Theme::kCinnabarBright;
    // Hidden after its children are in place; boss_root is how the stage reaches it again.
    root.SetActive(false);
    stage.boss_root = &root;
}

// Works in its own bounds, so it can fill any rectangle. The relief stretches the ridges and the
// mist alone: at 2 a height of 30 rises 60 above the foot, while the pagoda keeps its size.
engine::GameObject& Stage::Landscape(engine::GameObject& parent, std::string name, const Theme::Landscape& look,
                                     bool pagoda, engine::Rect rect, float relief) {
    engine::GameObject& land = parent.CreateChild(std::move(name));
    land.rect = rect;
    const engine::Rect box = LayoutCursor::Bounds(land);
    auto& sky = land.AddComponent<engine::Gradient>();
    sky.top = look.skyTop;
    sky.bottom = look.skyFoot;
    // The layers are created from far to near, each as a later sibling; inserting one elsewhere
    // changes its depth.
    Shape(land, "far_ridge", box, RidgePoints(StageShapes::kFarRidge, box, relief), look.far);
    // Made between the far and the middle ridge, to stand behind the latter, centred with its base
    // on the landscape's foot.
    if (pagoda)
        Shape(land, "pagoda",
              {(box.w - StageShapes::kPagodaWidth) / 2, box.h - StageShapes::kPagodaHeight, StageShapes::kPagodaWidth,
               StageShapes::kPagodaHeight},
              StageShapes::kPagoda, Theme::kPagoda);
    Shape(land, "middle_ridge", box, RidgePoints(StageShapes::kMiddleRidge, box, relief), look.middle);
    Shape(land, "mist", box, BankPoints(StageShapes::kMistLow, StageShapes::kMistHigh, box, relief), look.mist);
    Shape(land, "near_ridge", box, RidgePoints(StageShapes::kNearRidge, box, relief), look.near);
    return land;
}

engine::Polygon& Stage::Shape(engine::GameObject& parent, std::string name, engine::Rect rect,
                              std::span<const engine::Point> points, engine::Color color) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.rect = rect;
    auto& polygon = object.AddComponent<engine::Polygon>();
    // The points are copied, so a caller may pass a temporary list, as Landscape does with its
    // ridges, or a constant table.
    polygon.points.assign(points.begin(), points.end());
    polygon.color = color;
    return polygon;
}

void Stage::StandingHero(engine::GameObject& parent, engine::Rect column, float floor) {
    // The scale is spelled out only to reach the floor parameter after it.
    Hero(parent, FigureBox(column, 1, floor));
}

engine::GameObject& Stage::Hero(engine::GameObject& parent, engine::Rect rect) {
    engine::Polygon& body = Shape(parent, "hero_figure", rect, StageShapes::kHeroBody, Theme::kHeroRobe);
    // The blade is a child of the body and shares its bounds, so moving the body, as StageMotion
    // does, carries the blade along.
    Shape(body.gameObject(), "hero_blade", LayoutCursor::Bounds(body.gameObject()), StageShapes::kHeroBlade,
          Theme::kHeroBlade);
    return body.gameObject();
}

// The rectangle is taken as it is and not multiplied by the scale; callers size it with FigureBox
// or SideFigureBox.
EnemyFigure& Stage::Enemy(engine::GameObject& parent, engine::Rect rect, float scale) {
    engine::GameObject& object = parent.CreateChild("enemy_figure");
    object.rect = rect;
    auto& figure = object.AddComponent<EnemyFigure>();
    figure.scale = scale;
    return figure;
}

engine::GameObject& Stage::Plate(engine::GameObject& parent, std::string name, engine::Rect rect) {
    engine::GameObject& plate = Widgets::Box(parent, std::move(name), rect, Theme::kPlate);
    // Relies on Widgets::Box having given the object an Image.
    plate.GetComponent<engine::Image>()->cornerRadius = Theme::kPlateCorner;
    return plate;
}
